// What a save holds of every creature and building.
#pragma once

struct BaseObjectData {
    bool alive = true;
    int health = 100;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("alive", alive);
        pFields("health", health);
    }
};
