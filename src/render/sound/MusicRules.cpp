/*
 * Builds the list that ties each clip name to a test on the counters. Most tests ask whether a
 * counter lies in a tier, and the tiers of one counter do not overlap, so at most one layer of
 * each such group is wanted at a time. Layers of different groups sound together: an elf village
 * with 25 buildings and a best upgrade level of 3 wants "m_village_elf_size_med" and
 * "m_village_elf_adv_int".
 */
#include "render/sound/MusicRules.h"

namespace {

/// A named stretch of a counter, from above `min` up to and including `max`.
struct Tier {
    const char* name;
    int min;
    int max;

    // The lower bound is left out so that adjoining tiers can share a number: 5 kingdoms are
    // "small", 6 are "med". It also means that 0 is in no tier, and a race with no buildings in
    // view stays silent.
    bool holds(int pValue) const { return pValue > min && pValue <= max; }
};

// Stands in for an open end; a larger value would fall in no tier.
constexpr int NO_LIMIT = 99999;
constexpr Tier WORLD_SIZES[] = {{"small", 0, 5}, {"med", 5, 10}, {"large", 10, NO_LIMIT}};
// Compared with the highest upgrade level in view. A village whose buildings are all at level 0
// has a size layer, but none of these.
constexpr Tier ADVANCEMENTS[] = {{"basic", 0, 2}, {"int", 2, 4}, {"adv", 4, 5}};
constexpr Tier RACE_SIZES[] = {{"small", 0, 20}, {"med", 20, 50}, {"large", 50, 150}, {"huge", 150, NO_LIMIT}};

using Rules = std::vector<MusicRule>;

void addGodLayers(Rules& pRules) {
    // Although this is always true, `shouldPlay` still asks for the zoomed-out view first.
    pRules.push_back({"m_god_base", true, [](const MusicCounters&) { return true; }});
    pRules.push_back(
        {"m_god_race_elf", true, [](const MusicCounters& c) { return c.of(MusicRace::Elf).kingdom_exists; }});
    pRules.push_back(
        {"m_god_race_orc", true, [](const MusicCounters& c) { return c.of(MusicRace::Orc).kingdom_exists; }});
    for (const Tier& tier : WORLD_SIZES) {
        pRules.push_back({fmt::format("m_god_worldsize_{}", tier.name), true,
                          [tier](const MusicCounters& c) { return tier.holds(c.world_size); }});
    }
}

void addEnvironmentLayer(Rules& pRules, const char* pName, MusicBiome pBiome) {
    // The first check is needed because `leadingBiome` names a biome even when all counts are 0.
    // Ties go to one biome, so two environment layers are never wanted together.
    pRules.push_back({fmt::format("m_village_env_{}", pName), false,
                      [pBiome](const MusicCounters& c) { return c.of(pBiome) > 0 && c.leadingBiome() == pBiome; }});
}

void addVillageLayers(Rules& pRules, const char* pName, MusicRace pRace) {
    for (const Tier& tier : ADVANCEMENTS) {
        // The test is called long after this function has returned, so it holds copies of the tier
        // and the race.
        pRules.push_back({fmt::format("m_village_{}_adv_{}", pName, tier.name), false,
                          [=](const MusicCounters& c) { return tier.holds(c.of(pRace).advancements); }});
    }
    for (const Tier& tier : RACE_SIZES) {
        pRules.push_back({fmt::format("m_village_{}_size_{}", pName, tier.name), false,
                          [=](const MusicCounters& c) { return tier.holds(c.of(pRace).buildings); }});
    }
}

Rules makeRules() {
    Rules rules;
    addGodLayers(rules);
    addEnvironmentLayer(rules, "desert", MusicBiome::Desert);
    addEnvironmentLayer(rules, "forest", MusicBiome::Forest);
    addEnvironmentLayer(rules, "grassland", MusicBiome::Grassland);
    addEnvironmentLayer(rules, "mountain", MusicBiome::Mountain);
    addEnvironmentLayer(rules, "snow", MusicBiome::Snow);
    addEnvironmentLayer(rules, "tropical", MusicBiome::Tropical);
    addVillageLayers(rules, "elf", MusicRace::Elf);
    addVillageLayers(rules, "orc", MusicRace::Orc);
    addVillageLayers(rules, "dwarf", MusicRace::Dwarf);
    addVillageLayers(rules, "human", MusicRace::Human);
    return rules;
}

} // namespace

const std::vector<MusicRule>& musicRules() {
    // Built on the first call and never changed after it. Adding or removing rules later could
    // move them in memory and break the references that the layers hold.
    static const Rules rules = makeRules();
    return rules;
}
