// The city names over the map. While they are shown every city has a label; where two crowd each other on screen the
// capital, or else the larger city, keeps its own. Labels are pooled, never freed, and drawn under the interface.
#pragma once

#include "platform/widgets/Canvas.h"

#include <vector>

class City;
class MapText;

class MapNamesManager {
public:
    static inline MapNamesManager* instance = nullptr;

    MapNamesManager();
    ~MapNamesManager();

    /// The labels must be rebuilt. Harmless before the manager exists.
    static void setDirty();

    /// After the cities' step, and whenever the camera has moved.
    void checkUpdate();
    /// Rebuilds the labels: one for each city, written, placed and thinned out.
    void update();
    void showTextFor(City& pCity);
    void updateAllTexts();
    /// Where two labels overlap, hides one of them.
    void updatePositions();
    /// Unbinds and pools every label: the names are hidden, or the world is being emptied.
    void clear();
    /// Unbinds and pools this one.
    void remove(MapText& pText);

    /// Over the world, under the interface.
    void draw();

    bool isShown() const { return shown; }

    /// Bound to a city, in the order of binding.
    std::vector<MapText*> active;
    /// Reused from the back.
    std::vector<MapText*> removed;
    /// Owns every label, bound or pooled.
    Canvas canvas;
    bool dirty = false;

private:
    void hideCrowded(MapText& pFirst, MapText& pSecond) const;

    bool shown = false;
};
