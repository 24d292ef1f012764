// One city's name over the map: its name and population in its kingdom's colour, on a plate sized to the text, with a
// crown beside a capital's. `MapNamesManager` binds it to a city, places it and pools it when the city is gone.
#pragma once

#include "platform/core/Handle.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Label.h"

#include <string>

class City;
class Canvas;
class MapNamesManager;

class MapText : public Widget {
public:
    explicit MapText(MapNamesManager& pManager);

    /// Shown after the last overlap pass. Hiding restarts the pop-up.
    void setShowing(bool pVal);
    /// Pops it up a little further, and writes the city's name, population, colour and place.
    void updateText();
    /// Called by its city in every step: asks for a rebuild when the city looks different from what is written.
    void updateFromCity();
    /// Its city is gone: back to the pool.
    void destroy();

    /// Of a point of the world, from the middle of the canvas, in the canvas's units.
    static Vec2 transformPosition(Vec2 pWorld, const Canvas& pCanvas);

    /// The label's width and depth scale, and the cap of `tweenScale`.
    float maxScale = 0.5f;
    MapNamesManager& manager;
    /// Nothing while pooled.
    Handle<City> city;
    bool showing = false;
    int lastPopulation = 0;
    float lastPositionX = 0;
    float lastPositionY = 0;
    /// How far the pop-up has come, from 0 to `maxScale`.
    float tweenScale = 0;

    ImageView& backgroundRect;
    Label& text;
    Widget& capitalContainer;

private:
    /// The name and the population, made into a text only when one of them has changed: while names are shown the
    /// labels are rebuilt in nearly every step.
    void write(const std::string& pName);
    /// The kingdom's colour, on a plate that it can be read on.
    void showInColor(Color pColor);

    std::string writtenName;
    /// No city has so few, so that the first text is always written.
    int writtenPopulation = -1;
};
