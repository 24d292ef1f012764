// The traits by name, and a set of them that is quick enough to be asked at every step.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

/// Spelt as the ids, and in the order of the trait table, which holds their values. Saves hold ids, not these numbers.
enum class Trait : uint8_t {
    boat,
    energized,
    vermin,
    ratKing,
    rat,
    healing_aura,
    savage,
    miner,
    veteran,
    wise,
    strong_minded,
    peaceful,
    zombie,
    infected,
    plague,
    blessed,
    cursed,
    madness,
    immortal,
    crippled,
    eyepatch,
    tough,
    strong,
    weak,
    stupid,
    genius,
    regeneration,
    ugly,
    fat,
    attractive,
    fast,
    slow,
    gluttonous,
    burning_feet,
    acid_blood,
    acid_proof,
    fire_blood,
    fire_proof,
    cold_aura,
    bomberman,
    pyromaniac,
    eagle_eyed,
    short_sighted,
    lucky,
    unlucky,
    immune,
    agile,
    deceitful,
    bloodlust,
    pacifist,
    ambitious,
    content,
    honest,
    paranoid,
    greedy,
    weightless,
};

class TraitSet {
public:
    constexpr TraitSet() = default;
    constexpr TraitSet(std::initializer_list<Trait> pTraits) {
        for (const Trait trait : pTraits) add(trait);
    }

    constexpr bool has(Trait pTrait) const { return (bits & bit(pTrait)) != 0; }
    constexpr bool hasAny(TraitSet pOthers) const { return (bits & pOthers.bits) != 0; }
    constexpr int countShared(TraitSet pOthers) const { return std::popcount(bits & pOthers.bits); }
    constexpr void add(Trait pTrait) { bits |= bit(pTrait); }
    constexpr void remove(Trait pTrait) { bits &= ~bit(pTrait); }
    constexpr void clear() { bits = 0; }

    bool operator==(const TraitSet&) const = default;

private:
    static constexpr uint64_t bit(Trait pTrait) { return uint64_t{1} << static_cast<int>(pTrait); }

    uint64_t bits = 0;
};
