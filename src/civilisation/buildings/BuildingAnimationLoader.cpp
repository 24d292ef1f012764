/*
 * Groups the sprites of one sheet by the part of their name before '#', and keeps a second index
 * by full name. `loadBuildings` must run before the lookups, and just once, since a second run
 * would append every frame again.
 */
#include "civilisation/buildings/BuildingAnimationLoader.h"

#include "platform/core/StringMap.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"

namespace BuildingAnimationLoader {

namespace {

StringMap<BuildingAnimationData> dict;
StringMap<const Sprite*> dict_sprites;

} // namespace

void loadBuildings() {
    for (const Sprite* sprite : Resources::sheet("constructions/constructionsXMAS")) {
        const std::string& name = sprite->name;
        dict_sprites[name] = sprite;
        const size_t idEnd = name.find('#');
        BuildingAnimationData& graphic = dict[name.substr(0, idEnd)];
        // The first sprite of a graphic decides for all. A name without '#' is its own id and
        // counts as not animated.
        if (graphic.frames.empty()) graphic.animated = name.find('@', idEnd) != std::string::npos;
        graphic.frames.push_back(sprite);
    }
}

const BuildingAnimationData& getAnim(std::string_view pID) {
    // Static, so that the returned reference outlives the call.
    static const BuildingAnimationData NOTHING;
    const auto found = dict.find(pID);
    if (found != dict.end()) return found->second;
    Resources::noteMissing(pID);
    return NOTHING;
}

const Sprite* getSprite(std::string_view pName) {
    const auto found = dict_sprites.find(pName);
    return found == dict_sprites.end() ? nullptr : found->second;
}

} // namespace BuildingAnimationLoader
