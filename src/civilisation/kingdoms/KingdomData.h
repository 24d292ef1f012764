// What a save holds of a kingdom.
#pragma once

#include <string>
#include <vector>

enum class KingdomEventState { Idle, NewAttack, Wait };

constexpr KingdomEventState lastValue(KingdomEventState) {
    return KingdomEventState::Wait;
}

struct KingdomData {
    std::string id;
    std::string name;
    std::string kingID;
    std::string capitalID;
    std::string raceID;
    /// -1 until chosen, as is `colorID`.
    int bannerSeed = -1;
    int age = 0;
    /// Rebellions wait for this to run out.
    float timerLoyalty = 100;
    int colorID = -1;
    KingdomEventState eventState = KingdomEventState::Idle;

    /// No civilisation, but one of the fixed sides that creatures are born into.
    bool hidden = false;
    bool nature = false;
    bool monsters = false;
    bool nomads = false;
    bool mad = false;

    int deaths = 0;
    int born = 0;
    std::vector<std::string> saved_allies;
    std::vector<std::string> saved_enemies;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("id", id);
        pFields("name", name);
        pFields("kingID", kingID);
        pFields("capitalID", capitalID);
        pFields("raceID", raceID);
        pFields("bannerSeed", bannerSeed);
        pFields("age", age);
        pFields("timerLoyalty", timerLoyalty);
        pFields("colorID", colorID);
        pFields("eventState", eventState);
        pFields("hidden", hidden);
        pFields("nature", nature);
        pFields("monsters", monsters);
        pFields("nomads", nomads);
        pFields("mad", mad);
        pFields("deaths", deaths);
        pFields("born", born);
        pFields("saved_allies", saved_allies);
        pFields("saved_enemies", saved_enemies);
    }
};
