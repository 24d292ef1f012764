/*
 * Scatters things over finished terrain by drawing random tiles and testing each one. The number
 * of draws follows from the map's size, and a draw that fails is not repeated, so the densities
 * are upper limits. Tile types must be final before this runs, since they decide what may grow
 * where.
 */
#include "world/generation/Nature.h"

#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/processes/TreeGrowth.h"

namespace {

// The map gets one try for so many of its tiles.
constexpr int TILES_PER_TREE = 2;
constexpr int TILES_PER_FLOWER = 20;
constexpr int TILES_PER_BEEHIVE = 8000;

constexpr float BARE_MEADOW_CHANCE = 0.1f;

struct Resource {
    std::string_view name;
    int tilesPerTry;
    bool hasSizes = true;
};
constexpr Resource RESOURCES[] = {
    {.name = "stone", .tilesPerTry = 1000},
    {.name = "gold", .tilesPerTry = 4000},
    {.name = "ore_deposit", .tilesPerTry = 2000},
    {.name = "fruit_bush", .tilesPerTry = 4000, .hasSizes = false},
};

template <class Action>
void onRandomTiles(int pTilesPerTry, const Action& pAction) {
    // Whole division: 40000 tiles at 8000 per try give 5 tries, and a map of fewer than 8000 gives
    // none. The same tile may be drawn more than once.
    const int tries = countOf(world().tilesList) / pTilesPerTry;
    for (int i = 0; i < tries; ++i) pAction(ListExtensions::GetRandom(world().tilesList));
}

// An id that the library doesn't know is passed over. The build check lets the world refuse a tile
// that doesn't suit the building.
void placeIfItFits(std::string_view pTemplateID, WorldTile& pTile) {
    const BuildingAsset* building = BuildingLibrary::get(pTemplateID);
    if (building) world().addBuilding(*building, pTile, nullptr, /*pCheckForBuild=*/true);
}

void plantTrees() {
    onRandomTiles(TILES_PER_TREE, [](WorldTile& pTile) {
        // The zone is asked again at every try, not once for the whole run.
        if (pTile.Type().ground && isThinlyWooded(*pTile.zone)) world().tryGrowTree(pTile, /*pOnStart=*/true);
    });
}

void sowFlowers() {
    onRandomTiles(TILES_PER_FLOWER, [](WorldTile& pTile) {
        // The type is tested first because flowersType is dereferenced below. One suitable draw in
        // ten is left bare.
        if (!pTile.Type().canGrowFlowers || Toolbox::randomChance(BARE_MEADOW_CHANCE)) return;
        world().terraformTile2(pTile, *pTile.Type().flowersType, *TerraformPreset::nothing);
    });
}

// With an even coin, half of the results are "_s", a quarter "_m" and a quarter have no suffix,
// which selects the template with the plain name.
const char* randomSizeSuffix() {
    if (Toolbox::randomBool()) return "_s";
    return Toolbox::randomBool() ? "_m" : "";
}

void spawnResource(const Resource& pResource) {
    onRandomTiles(pResource.tilesPerTry, [&](WorldTile& pTile) {
        if (!pTile.Type().ground) return;
        placeIfItFits(std::string(pResource.name) + (pResource.hasSizes ? randomSizeSuffix() : ""), pTile);
    });
}

void spawnBeehvies() {
    onRandomTiles(TILES_PER_BEEHIVE, [](WorldTile& pTile) {
        if (pTile.Type().grass) placeIfItFits("beehive", pTile);
    });
}

} // namespace

void scatterNature() {
    plantTrees();
    sowFlowers();
    for (const Resource& resource : RESOURCES) spawnResource(resource);
    spawnBeehvies();
}
