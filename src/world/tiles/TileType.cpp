/*
 * Owns the table of tile types and finds them by name or by height. Init fills the table, indexes
 * it by name, turns the names of related types into pointers and builds two height lists, one for
 * making worlds and one for play. SetListTo chooses which of the two GetTypeByDepth reads, for all
 * callers alike.
 */
#include "world/tiles/TileType.h"

#include "platform/core/Log.h"
#include "platform/core/StringMap.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "world/ListExtensions.h"
#include "world/Toolbox.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileTypeTable.h"

#include <algorithm>
#include <array>
#include <cassert>

std::vector<const TileType*> TileType::list_gameplay;
std::vector<const TileType*> TileType::list_generator;

namespace {

/// The type of each height.
using DepthList = std::array<const TileType*, TileType::MAX_HEIGHT + 1>;

// The dictionary, the lists and the links between types point into this vector, so it must not
// grow or be reordered after Init.
std::vector<TileType> types;
StringMap<const TileType*> dict;
DepthList depthListGenerator;
DepthList depthListGameplay;
const DepthList* depthList = &depthListGenerator;

/// A later type takes over from an earlier one at its `heightMin`; the first also has the heights below its own.
DepthList makeDepthList(const std::vector<const TileType*>& pTypes) {
    DepthList depths{};
    for (const TileType* type : pTypes) {
        if (type->heightMin == -1) continue;
        // The first type fills every height, as the front is still null. If it starts at 30 and
        // the next at 100, heights 0 to 99 give the first and 100 upwards the second. Types have
        // to come in rising order, or a lower one listed later would overwrite those above it.
        std::fill(depths.begin() + (depths.front() ? type->heightMin : 0), depths.end(), type);
    }
    return depths;
}

void resolveLinks(TileType& pType) {
    pType.increaseTo = TileType::getGen(pType.increaseToID);
    pType.decreaseTo = TileType::getGen(pType.decreaseToID);
    pType.freezeTo = TileType::getGen(pType.freezeToID);
    pType.creepType = TileType::getGen(pType.creepID);
    pType.flowersType = TileType::getGen(pType.flowersTypeID);
    pType.fillToWaterType = TileType::getGen(pType.fillToWater);
    pType.growToType = TileType::getGen(pType.growTo);
}

/// The sprites of a type are named "grass_0", "grass_1" and so on.
void countVariations() {
    constexpr size_t SUFFIX_LENGTH = 2;
    const SpriteList sprites = Resources::sheet("tilemap/tiles");
    for (TileType& type : types) {
        const auto count = std::count_if(sprites.begin(), sprites.end(), [&](const Sprite* pSprite) {
            // The exact length keeps longer names out: for "grass", "grass_0" counts, but
            // "grass_10" does not.
            return pSprite->name.size() == type.name.size() + SUFFIX_LENGTH && pSprite->name.starts_with(type.name);
        });
        // A type without sprites still has one variation.
        type.variations = std::max(1, static_cast<int>(count));
    }
}

} // namespace

void TileType::Init() {
    // A second call would move the table away from under the pointers already handed out.
    if (!types.empty()) return;
    types = makeTileTypeTable();
    assert(countOf(types) == COUNT);
    for (const TileType& type : types) {
        list_gameplay.push_back(&type);
        dict[type.name] = &type;
    }
    // Needs the complete dictionary, since a type may name one that stands later in the table.
    for (TileType& type : types) resolveLinks(type);
    // In rising height, as makeDepthList needs. Each name must exist in the table, because a null
    // entry would be dereferenced there.
    for (const char* name :
         {"deep_ocean", "close_ocean", "shallow_waters", "sand", "grass", "forest", "hills", "mountains"}) {
        list_generator.push_back(get(name));
    }
    depthListGenerator = makeDepthList(list_generator);
    depthListGameplay = makeDepthList(list_gameplay);
    countVariations();
    TileTypeShortcut::init();
}

const TileType* TileType::get(std::string_view pName) {
    const TileType* type = getGen(pName);
    if (!type) Log::info("NO TILE {}", pName);
    return type;
}

// Quiet about unknown names, unlike get, so that a type may leave a link unset.
const TileType* TileType::getGen(std::string_view pName) {
    const auto found = dict.find(pName);
    return found == dict.end() ? nullptr : found->second;
}

void TileType::SetListTo(std::string_view pList) {
    // An unknown name leaves the current list in force.
    if (pList == "generator") depthList = &depthListGenerator;
    if (pList == "gameplay") depthList = &depthListGameplay;
}

const TileType* TileType::GetTypeByDepth(int pHeight) {
    // Heights beyond the range take the type at its nearest end, so -5 reads height 0.
    return (*depthList)[std::clamp(pHeight, 0, MAX_HEIGHT)];
}

const TileType* TileType::getRandomTileType(const TileType* pExclude) {
    namespace Types = TileTypeShortcut;
    static std::vector<const TileType*> choices;
    // Filled afresh at each call, because the exclusion below takes an entry out. Soil stands
    // twice among the nine, which doubles its weight.
    choices = {Types::deep_ocean,  Types::close_ocean, Types::shallow_waters, Types::sand,     Types::soil,
               Types::forest_soil, Types::soil,        Types::hills,          Types::mountains};
    removeFirst(choices, pExclude);
    return Toolbox::getRandom(choices);
}
