// The developers' zone labels: while `Config::showZonesInfo` is set, each zone shows its fire, water and ground
// counts over its middle. The labels are made for a grid of zones, and made again for a new one.
#pragma once

#include "devtools/WorldTexts.h"

#include <vector>

class ZonesInfo {
public:
    void update();
    void draw();
    /// The zones are about to be replaced.
    void clear();
    const std::vector<WorldText*>& zoneLabels() const { return labels; }

private:
    void makeLabels();

    WorldTexts texts;
    /// By zone, in the zone grid's order.
    std::vector<WorldText*> labels;
    bool initiated = false;
};
