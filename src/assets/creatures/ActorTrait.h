// A trait: a named property of a creature that changes its stats and opinions, and may be born or inherited.
#pragma once

#include "assets/AssetLibrary.h"
#include "assets/BaseStats.h"
#include "assets/creatures/Trait.h"

enum class TraitGroup { Personality, Genetic, Other };
enum class TraitType { Positive, Negative, Other };

struct ActorTrait : Asset {
    /// An `inherit` that no draw passes.
    static constexpr float NEVER = -1;

    Trait kind{};
    TraitGroup group = TraitGroup::Other;
    TraitType type = TraitType::Other;
    /// Under "ui/Icons/".
    std::string icon;

    /// Percent chance that a new creature of a civilised race has it.
    float birth = 0;
    /// Percent chance that a child has it from a parent. A row that leaves it out gets ten times `birth`.
    float inherit = 0;
    /// A creature with one of these cannot gain this trait. It need not hold the other way round.
    std::vector<std::string> oppositeArr;
    /// The same, as a set.
    TraitSet opposites;

    BaseStats baseStats;
    int loyalty = 0;
    int aggression = 0;
    float honor = 0;
    float rationality = 0;
    float zeal = 0;
    float ambition = 0;
    float greed = 0;

    /// The change of opinion towards someone who shares the trait, and for each of its opposites that they have.
    int sameTraitMod = 0;
    int oppositeTraitMod = 0;
};

class ActorTraitLibrary : public AssetLibrary<ActorTrait> {
public:
    void init() override;
    ActorTrait& add(ActorTrait pTrait) override;

    using AssetLibrary::get;
    const ActorTrait& get(Trait pKind) const { return *list[static_cast<size_t>(pKind)]; }

    /// What a creature with the first traits thinks of one with the second.
    int checkTraitsMod(TraitSet pMain, TraitSet pTarget) const;

private:
    void defineTraits();
    void resolveOpposites();
};
