// The tables of the prefixes and suffixes that items may carry.
#pragma once

#include "assets/items/ItemAsset.h"

/// The prefix or suffix "0" stands for none.
class ItemPrefixLibrary : public ItemAssetLibrary {
public:
    void init() override;
};

class ItemSuffixLibrary : public ItemAssetLibrary {
public:
    void init() override;
};
