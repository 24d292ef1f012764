/*
 * Holds the creatures lifted by the magnet and moves them through three states driven by the left
 * button. Ownership moves with them: each is taken out of the world's list into `units` and given
 * back on the drop, so it is owned in one place at a time. A use of the power supplies the tile,
 * which is remembered so that updates without one can still place the carried creatures.
 */
#include "powers/use/PowerActionsModule.h"

#include "assets/creatures/ActorStats.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "platform/input/Input.h"
#include "powers/Brush.h"
#include "render/layers/PixelFlashEffects.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/tiles/WorldTile.h"

#include <algorithm>
#include <numbers>

namespace {

// Height and offset are drawn anew on each update, which makes the carried crowd jitter above the
// pointer.
constexpr float LOWEST_CARRY = 7;
constexpr float HIGHEST_CARRY = 14;
constexpr float CARRY_SPREAD = 3;
constexpr int FLASH_VALUE = 10;

/// Uniform over the unit disc.
Vec2 randomInsideUnitCircle() {
    const float angle = Toolbox::randomFloat(0, 2 * std::numbers::pi_v<float>);
    // The square root evens out the density. Half the radius encloses a quarter of the area, and a
    // draw of 0.25 gives exactly 0.5, so a quarter of the points land inside it. Without the root
    // they would crowd the centre.
    const float radius = std::sqrt(Toolbox::randomFloat(0, 1));
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

} // namespace

void PowerActionsModule::magnetAction(bool pFromUpdate, WorldTile* pTile) {
    // Updates matter only while carrying; starting and ending a carry otherwise needs a real use
    // of the power.
    if (pFromUpdate && magnetState != MagnetState::Carrying) return;
    if (pTile) {
        magnetLastPos = pTile;
        world().flashEffects->flashPixel(*pTile, FLASH_VALUE);
    }
    // Runs before the switch, so creatures picked up below are first placed on the next call.
    updatePickedUnits();

    switch (magnetState) {
    case MagnetState::Dropped:
        // A new press after a drop goes back to `Idle` first, and a further call with the button
        // held starts carrying.
        if (Input::isHeld(MouseButton::Left)) {
            dropPickedUnits();
            magnetState = MagnetState::Idle;
        }
        break;
    case MagnetState::Carrying:
        // Pickup comes before the release test, so creatures under the brush at the moment of
        // release are lifted and dropped again in one call.
        if (pTile) pickupUnits(*pTile);
        if (Input::wasReleased(MouseButton::Left)) {
            magnetState = MagnetState::Dropped;
            dropPickedUnits();
        }
        break;
    case MagnetState::Idle:
        if (Input::isHeld(MouseButton::Left)) magnetState = MagnetState::Carrying;
        break;
    }
}

void PowerActionsModule::updatePickedUnits() {
    if (!magnetLastPos) return;
    for (const auto& actor : units) {
        const float height = Toolbox::randomFloat(LOWEST_CARRY, HIGHEST_CARRY);
        const Vec2 offset = randomInsideUnitCircle() * CARRY_SPREAD;
        actor->zPosition.y = height;
        // The ground position leaves the height out; it is added to the picture alone. At y 40 and
        // height 10 the picture stands at y 50 with 40 as its depth.
        actor->currentPosition =
            Vec3(static_cast<float>(magnetLastPos->x) + offset.x, static_cast<float>(magnetLastPos->y) + offset.y, 0);
        // Nobody steps a carried creature, so its picture is placed here.
        actor->spriteRenderer.position = {actor->currentPosition.x, actor->currentPosition.y + height,
                                          actor->currentPosition.y};
        actor->_positionDirty = true;
    }
}

void PowerActionsModule::pickupUnits(WorldTile& pTile) {
    const BrushData& brush = Brush::get(Config::currentBrush);
    for (const BrushPixelData& pixel : brush.pos) {
        WorldTile* tile = world().GetTile(pTile.x + pixel.x, pTile.y + pixel.y);
        if (!tile) continue;
        // By index: the list is the tile's, and a creature that leaves the world's list stays on its tile.
        for (size_t i = 0; i < tile->units.size(); ++i) {
            Actor* actor = living(tile->units[i]);
            if (!actor || !actor->stats->canBeMovedByPowers) continue;
            if (Boat* boat = actor->getComponent<Boat>()) boat->updateBoatAnim();
            // Carried creatures can still be listed on their old tile. Without this test they
            // would be taken from the world's list a second time.
            if (!world().creaturesList.contains(*actor)) continue; // carried already
            actor->cancelEverything();
            units.push_back(world().creaturesList.take(*actor));
            actor->updateAnimation(true);
        }
    }
}

void PowerActionsModule::dropPickedUnits() {
    // In order, so that the creatures come back into the world's list as they were picked up.
    for (auto& actor : units) {
        // The reference is taken before the move, because `actor` is empty afterwards while the
        // creature itself stays where it is in memory.
        Actor& dropped = *actor;
        world().creaturesList.add(std::move(actor));
        const float height = dropped.zPosition.y;
        dropped._positionDirty = true;
        // The tile has to be found for the new position first, since `spawnOn` is given that tile.
        // The saved height is where the fall begins.
        dropped.findCurrentTile(false);
        dropped.spawnOn(*dropped.currentTile, height);
    }
    // The entries are empty pointers by now, and the loops that place and draw the carried would
    // dereference them.
    units.clear();
}

void PowerActionsModule::clear() {
    dropPickedUnits();
    magnetState = MagnetState::Idle;
    // The remembered tile belongs to the map being reset and must not be used after it.
    magnetLastPos = nullptr;
}

void PowerActionsModule::draw(SpriteBatch& pBatch) const {
    for (const auto& actor : units) actor->draw(pBatch);
}

// The caller becomes the owner. The pointer is moved out before the entry is erased, as erasing it
// first would destroy the creature.
std::unique_ptr<Actor> PowerActionsModule::release(const Actor& pActor) {
    const auto place =
        std::find_if(units.begin(), units.end(), [&](const auto& pEntry) { return pEntry.get() == &pActor; });
    if (place == units.end()) return nullptr;
    std::unique_ptr<Actor> actor = std::move(*place);
    units.erase(place);
    return actor;
}
