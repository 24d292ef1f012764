// The numbers that species, traits, items and buildings carry, and that living things sum into their current stats.
// Its JSON form keeps the fields in the order below.
#pragma once

struct BaseStats {
    int damage = 0;
    float speed = 0;
    int health = 0;
    /// Percent taken off ordinary hits.
    int armor = 0;
    int diplomacy = 0;
    /// Percent, as are `accuracy` and `crit`.
    float dodge = 0;
    float accuracy = 0;
    /// How many objects one attack can strike.
    int targets = 0;
    float crit = 0;
    float damageCritMod = 0;
    float range = 0;
    /// The body's radius.
    float size = 0;
    float areaOfEffect = 0;
    float attackSpeed = 0;
    float knockback = 0;
    float knockbackReduction = 0;

    // Percent modifiers of the values above.
    float mod_health = 0;
    float mod_damage = 0;
    float mod_armor = 0;
    float mod_crit = 0;
    float mod_diplomacy = 0;
    float mod_speed = 0;
    float mod_attackSpeed = 0;

    /// A species' sprite scale: neither summed nor cleared.
    float scale = 0;

    void addStats(const BaseStats& pOther);
    void clear() { *this = {.scale = scale}; }

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("damage", damage);
        pFields("speed", speed);
        pFields("health", health);
        pFields("armor", armor);
        pFields("diplomacy", diplomacy);
        pFields("dodge", dodge);
        pFields("accuracy", accuracy);
        pFields("targets", targets);
        pFields("crit", crit);
        pFields("damageCritMod", damageCritMod);
        pFields("range", range);
        pFields("size", size);
        pFields("areaOfEffect", areaOfEffect);
        pFields("attackSpeed", attackSpeed);
        pFields("knockback", knockback);
        pFields("knockbackReduction", knockbackReduction);
        pFields("mod_health", mod_health);
        pFields("mod_damage", mod_damage);
        pFields("mod_armor", mod_armor);
        pFields("mod_crit", mod_crit);
        pFields("mod_diplomacy", mod_diplomacy);
        pFields("mod_speed", mod_speed);
        pFields("mod_attackSpeed", mod_attackSpeed);
        pFields("scale", scale);
    }
};
