// A creature's numbers: its stats, its experience and its age.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/items/ItemTools.h"
#include "world/MapBox.h"

namespace {

constexpr int HIGHEST_LEVEL = ActorStatus::HIGHEST_LEVEL;
constexpr int HEALTH_A_LEVEL = 20;
constexpr float LOWEST_ACCURACY = 10;
/// At this attack speed there is no pause between attacks.
constexpr float HIGHEST_ATTACK_SPEED = 300;

constexpr int KING_EXPERIENCE_A_YEAR = 20;
constexpr int LEADER_EXPERIENCE_A_YEAR = 10;
constexpr int WISE_AFTER_AGE = 40;
constexpr float WISDOM_CHANCE = 0.3f;
constexpr float OLD_AGE_DEATH_CHANCE = 0.3f;

void addLevel(BaseStats& pStats, int pLevel) {
    // Level 1 adds nothing. At level 6 five levels are gained: 10 diplomacy, 2 damage, 1 armor, 5
    // crit, 5 attack speed and 100 health. Damage and armor use whole-number division, so they
    // rise only every second and third level.
    const int gained = pLevel - 1;
    pStats.diplomacy += 2 * gained;
    pStats.damage += gained / 2;
    pStats.armor += gained / 3;
    pStats.crit += static_cast<float>(gained);
    pStats.attackSpeed += static_cast<float>(gained);
    pStats.health += HEALTH_A_LEVEL * gained;
}

void addEquipment(BaseStats& pStats, const ActorEquipment& pEquipment) {
    for (const ActorEquipmentSlot* slot : pEquipment.slots()) {
        if (slot->data) pStats.addStats(ItemTools::calcItemValues(*slot->data).stats);
    }
}

void applyModifiers(BaseStats& pStats) {
    const auto modify = []<class Number>(Number& pValue, float pPercent) {
        // The percentage is cut towards zero before it is added: health 110 with a modifier of 15
        // gains 16, not 16.5, and becomes 126.
        pValue += static_cast<Number>(std::trunc(static_cast<float>(pValue) * pPercent / 100));
    };
    modify(pStats.health, pStats.mod_health);
    modify(pStats.damage, pStats.mod_damage);
    modify(pStats.armor, pStats.mod_armor);
    modify(pStats.crit, pStats.mod_crit);
    modify(pStats.diplomacy, pStats.mod_diplomacy);
    modify(pStats.speed, pStats.mod_speed);
    modify(pStats.attackSpeed, pStats.mod_attackSpeed);
}

void keepInRange(BaseStats& pStats) {
    pStats.health = std::max(pStats.health, 1);
    pStats.damage = std::max(pStats.damage, 1);
    pStats.speed = std::max(pStats.speed, 1.0f);
    pStats.armor = std::max(pStats.armor, 0);
    pStats.diplomacy = std::max(pStats.diplomacy, 0);
    pStats.dodge = std::max(pStats.dodge, 0.0f);
    pStats.crit = std::max(pStats.crit, 0.0f);
    pStats.accuracy = std::max(pStats.accuracy, LOWEST_ACCURACY);
    pStats.attackSpeed = std::clamp(pStats.attackSpeed, 0.0f, HIGHEST_ATTACK_SPEED);
}

} // namespace

// Rebuilds curStats from nothing, so calling it twice adds nothing twice. Flat values from
// species, weapon, traits, level and equipment are summed first, since the percentages in
// applyModifiers work on the total, and the limits come last because a modifier can push a value
// below them.
void Actor::updateStats() {
    // Cleared before the work, so that a mark set while it runs is kept for another pass.
    statsDirty = false;
    curStats.clear();
    curStats.addStats(stats->baseStats);
    if (stats->defaultWeaponAsset) curStats.addStats(stats->defaultWeaponAsset->baseStats);
    sumUpTraits();
    addLevel(curStats, data.level);
    if (equipment) addEquipment(curStats, *equipment);
    applyModifiers(curStats);
    keepInRange(curStats);

    // A lower maximum cuts current health, but a higher one does not heal; addExperience does that
    // itself.
    data.health = std::min(data.health, curStats.health);
    core.s_attackType = getWeaponAsset().attackType;
    // Attack speed 0 gives 300 / 100 = 3 seconds between attacks, 100 gives 200 / 200 = 1, and 300
    // gives none. The range set by keepInRange keeps the divisor at 100 or more.
    s_attackSpeed_seconds = (HIGHEST_ATTACK_SPEED - curStats.attackSpeed) / (curStats.attackSpeed + 100);
    s_crit_chance = curStats.crit / 100;
    // Needs the trait set that sumUpTraits has just rebuilt.
    checkMadness();
    updateBodyParts();
}

void Actor::sumUpTraits() {
    s_loyalty = stats->loyalty;
    s_traits.clear();
    for (const std::string& id : data.traits) {
        const ActorTrait* trait = AssetManager::traits.find(id);
        // An id without an asset is skipped but stays in data.traits.
        if (!trait) continue;
        curStats.addStats(trait->baseStats);
        s_loyalty += trait->loyalty;
        s_traits.add(trait->kind);
    }
    _trait_weightless = haveTrait(Trait::weightless);
    _trait_peaceful = haveTrait(Trait::peaceful);
    _trait_fire_resistant = haveTrait(Trait::fire_proof);
}

int Actor::getExpToLevelup() const {
    // Level 1 needs 100 points, level 5 needs 180.
    return 20 * data.level + 80;
}

// One call gains at most one level, and points beyond the need are dropped: at level 1 with 90
// points, 30 more lead to level 2 with 0.
void Actor::addExperience(int pAmount) {
    if (!stats->canLevelUp || data.level >= HIGHEST_LEVEL) return;
    const int needed = getExpToLevelup();
    data.experience += pAmount;
    if (data.experience < needed) return;

    ++data.level;
    // At the highest level the bar stays nearly full.
    data.experience = data.level == HIGHEST_LEVEL ? needed : 0;
    // Run at once instead of through statsDirty, because the full healing on the next line needs
    // the new maximum.
    updateStats();
    data.health = curStats.health;
}

void Actor::updateAge() {
    ++data.age;
    if (const City* home = city.get()) {
        // A king who also leads his home city earns both sums, 30 a year.
        if (home->kingdom && home->kingdom->king == this) addExperience(KING_EXPERIENCE_A_YEAR);
        if (home->leader == this) addExperience(LEADER_EXPERIENCE_A_YEAR);
    }
    // A species with maxAge 0 does not die of age here, and does not grow wise either.
    if (stats->maxAge == 0) return;

    if (data.age > WISE_AFTER_AGE && Toolbox::randomChance(WISDOM_CHANCE)) addTrait(Trait::wise);
    // Reaching maxAge is not the end but the start of a yearly draw. With a chance of 0.3, about a
    // third (0.7 * 0.7 * 0.7 = 0.343) are still alive after three such years.
    const bool isOld = data.age >= stats->maxAge && world().worldLaws->world_law_old_age.boolVal;
    if (isOld && !haveTrait(Trait::immortal) && Toolbox::randomChance(OLD_AGE_DEATH_CHANCE)) {
        killHimself(/*pDestroy=*/false, AttackType::Age);
    }
}
