/*
 * Keeps every law twice, as a field and as an entry of `list`, matched by name through `all`. In
 * `check` the list wins over the fields, in `save` the fields win over the list. Entries with
 * names that no law has stay in the list untouched.
 */
#include "civilisation/WorldLaws.h"

namespace {

PlayerOptionData* findIn(std::vector<PlayerOptionData>& pList, std::string_view pName) {
    for (PlayerOptionData& entry : pList) {
        if (entry.name == pName) return &entry;
    }
    return nullptr;
}

} // namespace

void WorldLaws::check() {
    *this = WorldLaws{.list = std::move(list)};
    // With only world_law_hunger listed, the other eight keep the defaults just restored, and
    // `save` then adds them to the list.
    for (PlayerOptionData* law : all()) {
        if (const PlayerOptionData* saved = findIn(list, law->name)) *law = *saved;
    }
    save();
}

void WorldLaws::save() {
    for (const PlayerOptionData* law : all()) {
        if (PlayerOptionData* entry = findIn(list, law->name)) {
            *entry = *law;
        } else {
            list.push_back(*law);
        }
    }
}

PlayerOptionData* WorldLaws::find(std::string_view pName) {
    for (PlayerOptionData* law : all()) {
        if (law->name == pName) return law;
    }
    return nullptr;
}

// A new law must be added here too, or `find`, `check` and `save` pass it over.
std::array<PlayerOptionData*, 9> WorldLaws::all() {
    return {&world_law_diplomacy,  &world_law_peaceful_monsters, &world_law_hunger,
            &world_law_grow_trees, &world_law_grow_grass,        &world_law_kingdom_expansion,
            &world_law_old_age,    &world_law_animals_spawn,     &world_law_rebellions};
}
