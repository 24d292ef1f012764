// A world's name, clock and counters. Saved with the world.
#pragma once

#include <string>

struct MapStats {
    static constexpr float MONTH_SECONDS = 3;
    static constexpr int MONTHS_IN_YEAR = 12;

    std::string name = "Vellmora";
    /// Both count from 0.
    int month = 0;
    int year = 0;
    /// Seconds into the month.
    float worldTime = 0;

    int deaths = 0;
    int deaths_age = 0;
    int deaths_hunger = 0;
    int deaths_eaten = 0;
    int deaths_plague = 0;
    int deaths_other = 0;
    int housesDestroyed = 0;
    /// Counted when the world is saved.
    int population = 0;

    /// Advances the clock. True when a new year begins.
    bool updateAge(float pElapsed) {
        worldTime += pElapsed;
        if (worldTime > MONTH_SECONDS) {
            worldTime = 0;
            ++month;
        }
        if (month < MONTHS_IN_YEAR) return false;
        month = 0;
        ++year;
        return true;
    }

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("name", name);
        pFields("month", month);
        pFields("year", year);
        pFields("worldTime", worldTime);
        pFields("deaths", deaths);
        pFields("deaths_age", deaths_age);
        pFields("deaths_hunger", deaths_hunger);
        pFields("deaths_eaten", deaths_eaten);
        pFields("deaths_plague", deaths_plague);
        pFields("deaths_other", deaths_other);
        pFields("housesDestroyed", housesDestroyed);
        pFields("population", population);
    }
};
