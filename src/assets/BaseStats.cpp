/*
 * Sums one set of stats into another, field by field. The `mod_` percentages are added up like the
 * rest and not applied here: 10 and 20 in `mod_health` make 30, and `health` stays untouched by
 * them.
 */
#include "assets/BaseStats.h"

// Nothing is clamped, so negative values lower the total. A new stat has to be added here by hand,
// or it is silently left out of every sum.
void BaseStats::addStats(const BaseStats& pOther) {
    damage += pOther.damage;
    speed += pOther.speed;
    health += pOther.health;
    armor += pOther.armor;
    diplomacy += pOther.diplomacy;
    dodge += pOther.dodge;
    accuracy += pOther.accuracy;
    targets += pOther.targets;
    crit += pOther.crit;
    damageCritMod += pOther.damageCritMod;
    range += pOther.range;
    size += pOther.size;
    areaOfEffect += pOther.areaOfEffect;
    attackSpeed += pOther.attackSpeed;
    knockback += pOther.knockback;
    knockbackReduction += pOther.knockbackReduction;
    mod_health += pOther.mod_health;
    mod_damage += pOther.mod_damage;
    mod_armor += pOther.mod_armor;
    mod_crit += pOther.mod_crit;
    mod_diplomacy += pOther.mod_diplomacy;
    mod_speed += pOther.mod_speed;
    mod_attackSpeed += pOther.mod_attackSpeed;
}
