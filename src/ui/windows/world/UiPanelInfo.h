// The world at a glance, in a corner of the game screen: the date, its people and beasts, the infected, the dead and
// the houses. It counts once a second of frame time, so that a large world costs little.
#pragma once

#include "platform/widgets/ImageView.h"

#include <string>

class Label;
class MapBox;

class UiPanelInfo : public ImageView {
public:
    struct Figures {
        std::string gameTime;
        int population = 0;
        int beasts = 0;
        int infected = 0;
        int deaths = 0;
        int buildings = 0;
    };

    UiPanelInfo();

    /// By its own rules, which are not those of the statistics lines: people and beasts only of species that count as
    /// creatures, and only the city buildings that still stand.
    static Figures count(const MapBox& pWorld);

    /// Seconds between counts.
    float interval = 1;

protected:
    void update(float pElapsed) override;

private:
    void refresh();

    Label& gameTime;
    Label& population;
    Label& beasts;
    Label& infected;
    Label& deaths;
    Label& buildings;
    /// The first count comes in the first frame.
    float timer = 0;
};
