// The rules of the present world that the player can switch. Whoever obeys one reads its field where it matters.
#pragma once

#include "persistence/PlayerOptionData.h"

#include <array>
#include <string_view>
#include <vector>

struct WorldLaws {
    PlayerOptionData world_law_diplomacy{"world_law_diplomacy"};
    PlayerOptionData world_law_peaceful_monsters{"world_law_peaceful_monsters", false};
    PlayerOptionData world_law_hunger{"world_law_hunger"};
    PlayerOptionData world_law_grow_trees{"world_law_grow_trees"};
    PlayerOptionData world_law_grow_grass{"world_law_grow_grass"};
    PlayerOptionData world_law_kingdom_expansion{"world_law_kingdom_expansion"};
    PlayerOptionData world_law_old_age{"world_law_old_age"};
    PlayerOptionData world_law_animals_spawn{"world_law_animals_spawn"};
    PlayerOptionData world_law_rebellions{"world_law_rebellions"};

    /// A save holds every law twice, and this is the copy that counts. Only `save` brings it up to date.
    std::vector<PlayerOptionData> list;

    /// For a new world: every law as it is by default.
    void init() {
        *this = {};
        save();
    }
    /// For laws just read from a save: each is what `list` says, or else its default.
    void check();
    /// Copies the laws into `list`, ready to be written.
    void save();

    /// Nothing for an unknown name.
    PlayerOptionData* find(std::string_view pName);
    std::array<PlayerOptionData*, 9> all();

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("world_law_diplomacy", world_law_diplomacy);
        pFields("world_law_peaceful_monsters", world_law_peaceful_monsters);
        pFields("world_law_hunger", world_law_hunger);
        pFields("world_law_grow_trees", world_law_grow_trees);
        pFields("world_law_grow_grass", world_law_grow_grass);
        pFields("world_law_kingdom_expansion", world_law_kingdom_expansion);
        pFields("world_law_old_age", world_law_old_age);
        pFields("world_law_animals_spawn", world_law_animals_spawn);
        pFields("world_law_rebellions", world_law_rebellions);
        pFields("list", list);
    }
};
