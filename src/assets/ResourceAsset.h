// The goods that creatures carry and cities store.
#pragma once

#include "assets/AssetLibrary.h"

#include <string>
#include <vector>

struct ResourceAsset : Asset {
    /// The position in the library's list, below `ResourceLibrary::COUNT`.
    int index = 0;
    /// "resource" or "food".
    std::string type = "resource";
    /// Under "ui/Icons/".
    std::string icon;
    /// Its weight among the finds of a mine.
    int mineRate = 0;
};

/// Windows list a city's stock in the order of this table.
class ResourceLibrary : public AssetLibrary<ResourceAsset> {
public:
    static constexpr int COUNT = 10;

    /// Every resource, `mineRate` times over.
    std::vector<const ResourceAsset*> poolMine;

    void init() override;
};
