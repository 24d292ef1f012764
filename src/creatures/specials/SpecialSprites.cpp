#include "creatures/specials/SpecialSprites.h"

#include <fmt/format.h>

#include <map>

namespace SpecialSprites {

SpriteList frames(std::string_view pSheet, std::string_view pName) {
    // A map's nodes stay where they are, so the lists handed out stay valid.
    static std::map<std::string, std::vector<const Sprite*>, std::less<>> cache;
    const std::string key = fmt::format("{}/{}", pSheet, pName);
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    std::vector<const Sprite*>& list = cache[key];
    for (int index = 0;; ++index) {
        const std::string path = fmt::format("{}_{}", key, index);
        if (!Resources::exists(path)) break;
        list.push_back(Resources::sprite(path));
    }
    // A still picture is a single frame under its own name.
    if (list.empty()) list.push_back(Resources::sprite(Resources::exists(key) ? key : key + "_0"));
    return list;
}

} // namespace SpecialSprites
