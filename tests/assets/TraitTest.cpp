/*
 * Checks that the Trait enumerators and the rows of the trait table agree, then samples the values
 * that the table works out: inheritance, opposites and the opinion that two sets of traits give.
 * The first test ties each enumerator to a row, which the lookups by enumerator in the later ones
 * rely on.
 */
#include "assets/AssetManager.h"
#include "assets/creatures/ActorTrait.h"
#include "support/LibrariesTest.h"

using AssetManager::traits;
using Traits = LibrariesTest;

TEST_F(Traits, EveryEnumeratorNamesItsOwnRow) {
// The id is made from the enumerator itself, so NAMED(rat) gives Trait::rat and "rat", and the two
// cannot drift apart in this list.
#define NAMED(id)                                                                                                      \
    { Trait::id, #id }
    // clang-format off
    const std::vector<std::pair<Trait, std::string>> enumerators = {
        NAMED(boat), NAMED(energized), NAMED(vermin), NAMED(ratKing), NAMED(rat), NAMED(healing_aura),
        NAMED(savage), NAMED(miner), NAMED(veteran), NAMED(wise), NAMED(strong_minded), NAMED(peaceful),
        NAMED(zombie), NAMED(infected), NAMED(plague), NAMED(blessed), NAMED(cursed), NAMED(madness),
        NAMED(immortal), NAMED(crippled), NAMED(eyepatch), NAMED(tough), NAMED(strong), NAMED(weak), NAMED(stupid),
        NAMED(genius), NAMED(regeneration), NAMED(ugly), NAMED(fat), NAMED(attractive), NAMED(fast), NAMED(slow),
        NAMED(gluttonous), NAMED(burning_feet), NAMED(acid_blood), NAMED(acid_proof), NAMED(fire_blood),
        NAMED(fire_proof), NAMED(cold_aura), NAMED(bomberman), NAMED(pyromaniac), NAMED(eagle_eyed),
        NAMED(short_sighted), NAMED(lucky), NAMED(unlucky), NAMED(immune), NAMED(agile), NAMED(deceitful),
        NAMED(bloodlust), NAMED(pacifist), NAMED(ambitious), NAMED(content), NAMED(honest), NAMED(paranoid),
        NAMED(greedy), NAMED(weightless)};
    // clang-format on
#undef NAMED
    // The lookups below start from this list, so the equal count is what reveals a row that the
    // list lacks. A new trait has to be added here too.
    ASSERT_EQ(traits.list.size(), enumerators.size());
    ASSERT_LE(traits.list.size(), 64u) << "a TraitSet has 64 bits";
    for (const auto& [kind, id] : enumerators) {
        // The row is reached by enumerator and then by id, since either lookup could go astray
        // alone.
        EXPECT_EQ(traits.get(kind).id, id);
        EXPECT_EQ(traits.get(id)->kind, kind);
    }
}

TEST_F(Traits, InheritanceFollowsBirthUnlessTheRowSetsIt) {
    EXPECT_EQ(traits.get(Trait::agile).inherit, 7.5f);
    EXPECT_EQ(traits.get(Trait::gluttonous).inherit, 50);
    EXPECT_EQ(traits.get(Trait::greedy).inherit, ActorTrait::NEVER);
    EXPECT_EQ(traits.get(Trait::zombie).inherit, 0);
}

TEST_F(Traits, OppositesMayGoOneWayOnly) {
    EXPECT_EQ(traits.get(Trait::plague).opposites, (TraitSet{Trait::immune, Trait::immortal}));
    // Plague names immortal but not the other way round, so opposites must not be made mutual when
    // the table is filled.
    EXPECT_FALSE(traits.get(Trait::immortal).opposites.has(Trait::plague));
}

TEST_F(Traits, OpinionSumsSharedAndOppositeTraits) {
    using enum Trait;
    EXPECT_EQ(traits.checkTraitsMod({strong}, {weak}), -10);
    EXPECT_EQ(traits.checkTraitsMod({stupid}, {stupid}), 30);
    // The order of the arguments matters: stupid against genius gives 0, while genius against
    // stupid gives -20.
    EXPECT_EQ(traits.checkTraitsMod({stupid}, {genius}), 0);
    EXPECT_EQ(traits.checkTraitsMod({genius}, {stupid}), -20);
    // Fat counts once for each opposite it meets, -10 for agile and -10 for weightless, and the
    // shared veteran adds 5, which makes -15.
    EXPECT_EQ(traits.checkTraitsMod({fat, veteran}, {agile, weightless, veteran}), -10 - 10 + 5);
}
