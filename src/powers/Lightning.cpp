// A bolt from the sky: a small blast, a flash of light, now and then a blessing, and the end of whatever flies above.
#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "creatures/specials/GodFinger.h"
#include "creatures/specials/Tornado.h"
#include "persistence/Achievements.h"
#include "powers/FallingPixels.h"
#include "powers/effects/StackEffects.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"

#include <array>

namespace {

/// How far a strike reaches the creatures that it may bless or split.
constexpr int BLESSING_RADIUS = 10;
constexpr float BLESSING_CHANCE = 0.2f;
/// How high above the strike a flier is still hit.
constexpr float SKY_REACH = 100;
constexpr float UFO_HIT = 10000;
constexpr float BOLT_DEPTH = -2;

constexpr int HOT_LAVA = 20;
constexpr float LAVA_BURST_CHANCE = 0.9f;
constexpr float RAIN_BURST_CHANCE = 0.8f;
constexpr Vec2 BURST_FORCE{0.2f, 1.4f};
constexpr Vec2 BURST_LIFT{0.5f, 1.6f};
constexpr float BURST_START_HEIGHT = 0.01f;
constexpr std::array<std::string_view, 3> AWAKENED_BUILDINGS{"volcano", "geyser", "geyserAcid"};
constexpr int AWAKENED_PIXELS = 10;
constexpr float AWAKENED_DISTANCE = 4;
constexpr float AWAKENED_HEIGHT = 1.9f;

// Force and lift are drawn separately on each call, so two bursts from one tile seldom fly alike.
void throwBurst(WorldTile& pTile, std::string_view pType) {
    const float force = Toolbox::randomFloat(BURST_FORCE.x, BURST_FORCE.y);
    const float lift = Toolbox::randomFloat(BURST_LIFT.x, BURST_LIFT.y);
    world().fallingPixels->spawnBurstPixel(pTile, pType, force, lift, true, BURST_START_HEIGHT, true);
}

/// At most one creature a strike is made immortal; a tornado that splits ends the round.
void checkLightningAction(Vec2i pPos, int pRadius) {
    bool blessed = false;
    for (CreatureWalk walk(world().creaturesList); Actor* each = walk.next();) {
        Actor& actor = *each;
        // The null check comes first because the distance is measured from the creature's tile.
        if (!actor.currentTile || Toolbox::DistVec2(actor.currentTile->pos(), pPos) > static_cast<float>(pRadius)) {
            continue;
        }
        if (actor.stats->isGodFinger) {
            if (GodFinger* finger = actor.getComponent<GodFinger>()) finger->lightAction();
        } else if (actor.stats->isTornado) {
            Tornado* tornado = actor.getComponent<Tornado>();
            if (tornado && tornado->split(true)) return;
        } else if (!actor.haveTrait(Trait::immortal) && !blessed && Toolbox::randomChance(BLESSING_CHANCE)) {
            actor.addTrait(Trait::immortal);
            actor.addTrait(Trait::energized);
            blessed = true;
        }
    }
}

void checkSantaHit(Vec2i pPos, int pRadius) {
    for (CreatureWalk walk(world().creaturesList); Actor* each = walk.next();) {
        Actor& actor = *each;
        if (!actor.isAlive()) continue;
        // Uses the place where the creature is drawn, not its tile, because a flier appears above
        // its ground. The reach is a column: a strike at y 50 with radius 5 hits from y 50 to 150,
        // and up to 5 to either side.
        const Vec3 seen = actor.spriteRenderer.position;
        const auto x = static_cast<float>(pPos.x);
        const auto y = static_cast<float>(pPos.y);
        if (std::abs(x - seen.x) > static_cast<float>(pRadius) || seen.y < y || seen.y > y + SKY_REACH) continue;
        if (actor.stats->isSanta) {
            actor.base_data.health = 0;
            Achievements::unlock("achievementMayday");
        } else if (actor.stats->isUFO) {
            actor.getHit(UFO_HIT, true, AttackType::Other, nullptr, true);
            actor.killHimself(false, AttackType::None, false, true);
        }
    }
}

} // namespace

void MapBox::spawnLightning(WorldTile& pTile, int pRadius) {
    damageWorld(pTile, pRadius, *TerraformPreset::lightning);
    Sfx::play("lightning");
    BaseEffect& bolt = stackEffects->get("lightning").spawnNew();
    bolt.prepare(Vec3(pTile.posV3()), 0, 1);
    // Depth follows y, so a bolt at y 50 gets z 48. This is set after prepare, so it is the
    // position that stands.
    bolt.spriteRenderer.position = {static_cast<float>(pTile.x), static_cast<float>(pTile.y),
                                    static_cast<float>(pTile.y) + BOLT_DEPTH};
    bolt.spriteRenderer.flipX = Toolbox::randomBool();
    // The blessing reach is fixed at 10 whatever the strike's radius, while the hit on fliers
    // below uses the radius passed in.
    checkLightningAction(pTile.pos(), BLESSING_RADIUS);
    checkSantaHit(pTile.pos(), pRadius);
}

void MapBox::applyLightningEffect(WorldTile& pTile) {
    // The heat must be above 20; lava at exactly 20 is left as it is.
    if (pTile.Type().lava && pTile.heat > HOT_LAVA) {
        Achievements::unlock("achievementLavaStrike");
        decreaseTile(pTile);
        if (Toolbox::randomChance(LAVA_BURST_CHANCE)) throwBurst(pTile, "lava");
    }
    // The type is asked for again, not kept from above, so this test sees the tile as decreaseTile
    // left it.
    if (pTile.Type().layerType == TileLayerType::Water) {
        removeWater(pTile);
        if (Toolbox::randomChance(RAIN_BURST_CHANCE)) throwBurst(pTile, "rain");
    }
    // Independent of the two cases above, so a building can erupt whatever its tile is made of.
    // Names are compared whole: "geyserAcid" needs its own entry and isn't covered by "geyser".
    if (const Building* building = pTile.building) {
        const std::string& name = building->stats->name;
        if (std::find(AWAKENED_BUILDINGS.begin(), AWAKENED_BUILDINGS.end(), name) != AWAKENED_BUILDINGS.end()) {
            pTile.building->spawnBurstSpecial(AWAKENED_PIXELS, AWAKENED_DISTANCE, AWAKENED_HEIGHT);
        }
    }
}
