#include "render/layers/UnitLayer.h"

#include "assets/civilisation/KingdomColors.h"
#include "assets/creatures/ActorStats.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "world/MapBox.h"

namespace {

constexpr float REPAINT_SECONDS = 0.1f;
constexpr Color32 DEAD_COLOR{0x39, 0x39, 0x39, 0xFF};

bool hasDot(const Actor& pActor) {
    return pActor.stats->hideOnMinimap && pActor.stats->color.a > 0 && !pActor.insideBuilding && pActor.currentTile;
}

/// The lines of memory that the choice of a dot reads of the creature itself. Its core's place is on one of them, so
/// the core is asked for later.
void prefetchForDot(const Actor& pActor) {
    __builtin_prefetch(&pActor.currentTile);
    __builtin_prefetch(&pActor.stats);
}

Color32 dotColor(const Actor& pActor) {
    // Its core rather than `isAlive`, whose pointer lies on a line that the dots need not read.
    if (!pActor.core.alive) return DEAD_COLOR;
    const bool showsKingdom = (pActor.stats->isBoat || pActor.stats->unit) && pActor.kingdom && pActor.kingdom->isCiv();
    return (showsKingdom ? pActor.kingdom->kingdomColor->colorBorderInside : pActor.stats->color).toBytes();
}

} // namespace

void UnitLayer::clear() {
    dottedTiles.clear();
    MapLayer::clear();
}

void UnitLayer::UpdateDirty(float pElapsed) {
    if (!countdownFires(timer, pElapsed, REPAINT_SECONDS)) return;

    for (const int tileID : dottedTiles) setPixel(tileID, Toolbox::clear);
    dottedTiles.clear();
    // A crowd is larger than the cache: the creatures some places ahead are asked for while this one is painted.
    constexpr size_t AHEAD = 16;
    constexpr size_t CORE_AHEAD = 8;
    const auto creatures = world().creaturesList.places();
    for (size_t i = 0; i < creatures.size(); ++i) {
        if (i + AHEAD < creatures.size() && creatures[i + AHEAD]) prefetchForDot(*creatures[i + AHEAD]);
        if (i + CORE_AHEAD < creatures.size() && creatures[i + CORE_AHEAD])
            __builtin_prefetch(&creatures[i + CORE_AHEAD]->core);
        if (!creatures[i]) continue;
        const Actor& actor = *creatures[i];
        if (!hasDot(actor)) continue;
        dottedTiles.push_back(actor.currentTile->data.tile_id);
        setPixel(*actor.currentTile, dotColor(actor));
    }
}
