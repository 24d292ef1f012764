// The trait table, in the order of `Trait`. Births are rolled in this order too, so of two opposites the earlier wins.
#include "assets/creatures/ActorTrait.h"

// A trait's `kind` is the length of the list when its row is added, and `get(Trait)` uses it as an
// index. A row put in, dropped or moved here without the same change in `Trait` makes names point
// at the wrong rows: with a new row at the top, `Trait::rat` would return `ratKing`. The 56 rows
// take bits 0 to 55 of the 64 in a `TraitSet`, which leaves room for eight more.
void ActorTraitLibrary::defineTraits() {
    // With `birth` and `inherit` both left at 0, `add` works out 0 * 10, so `inherit` stays 0.
    define("boat", [](ActorTrait& t) { t.icon = "iconBoat"; });
    define("energized", [](ActorTrait& t) {
        t.icon = "iconLightning";
        // The braces build a whole new `BaseStats`, so a field that is not named gets its default.
        // The named ones must stand in the order in which `BaseStats` declares them, or the row
        // does not compile.
        t.baseStats = {.speed = 10};
    });
    define("vermin", [](ActorTrait& t) { t.icon = "iconVermin"; });
    define("ratKing", [](ActorTrait& t) { t.icon = "iconRatKing"; });
    define("rat", [](ActorTrait& t) { t.icon = "iconRat"; });
    define("healing_aura", [](ActorTrait& t) { t.icon = "iconHealingAura"; });
    define("savage", [](ActorTrait& t) {
        t.icon = "iconSavage";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        // With no `inherit` in the row, `add` makes it 0.5 * 10 = 5.
        t.birth = 0.5f;
        t.sameTraitMod = 5;
    });
    define("miner", [](ActorTrait& t) {
        t.icon = "iconMiner";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        t.birth = 0.5f;
        t.sameTraitMod = 5;
    });
    // Has a group and a type but no `birth`, like `wise`, `strong_minded` and `peaceful` below, so
    // `inherit` comes out as 0 for these four.
    define("veteran", [](ActorTrait& t) {
        t.icon = "iconVeteran";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        t.baseStats = {.damage = 3, .health = 30, .armor = 1, .diplomacy = 5, .dodge = 2};
        t.aggression = 5;
        t.sameTraitMod = 5;
    });
    define("wise", [](ActorTrait& t) {
        t.icon = "iconWise";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        // `stupid` is defined further down, so this id can be looked up only once the table is
        // complete. That row names `wise` in turn, so the two exclude each other whichever comes
        // first.
        t.oppositeArr = {"stupid"};
        t.baseStats = {.diplomacy = 5};
        t.aggression = -5;
        t.sameTraitMod = 5;
    });
    define("strong_minded", [](ActorTrait& t) {
        t.icon = "iconStrongMinded";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        t.oppositeArr = {"madness"};
    });
    define("peaceful", [](ActorTrait& t) {
        t.icon = "iconPeaceful";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
    });
    define("zombie", [](ActorTrait& t) { t.icon = "iconZombie"; });
    define("infected", [](ActorTrait& t) {
        t.icon = "iconInfected";
        // Has to be given by hand: with `birth` at 0 the derived value would be 0 as well.
        t.inherit = 100;
        // One-way. An `immune` creature cannot gain this, but `immune` lists no opposites, so an
        // infected one can still gain `immune`.
        t.oppositeArr = {"immune"};
        t.baseStats = {.speed = 4, .dodge = -5};
        t.loyalty = -15;
    });
    define("plague", [](ActorTrait& t) {
        t.icon = "iconPlague";
        t.inherit = 100;
        // Either of the two is enough to block the plague. `immortal` does not block `infected`,
        // whose row names just `immune`.
        t.oppositeArr = {"immune", "immortal"};
        t.baseStats = {.damage = -3, .speed = -20, .armor = -1, .dodge = -10};
        t.loyalty = -15;
    });
    define("blessed", [](ActorTrait& t) {
        t.icon = "iconBlessing";
        t.baseStats = {
            .mod_health = 50, .mod_damage = 50, .mod_armor = 10, .mod_crit = 10, .mod_diplomacy = 20, .mod_speed = 50};
        t.zeal = 100;
    });
    define("cursed", [](ActorTrait& t) {
        t.icon = "iconCurse";
        t.baseStats = {.mod_health = -50,
                       .mod_damage = -50,
                       .mod_armor = -50,
                       .mod_diplomacy = -90,
                       .mod_speed = -20,
                       .mod_attackSpeed = -50};
        t.loyalty = -100;
    });
    define("madness", [](ActorTrait& t) {
        t.icon = "iconMadness";
        // This entry keeps a strong-minded creature from going mad. The one in the `strong_minded`
        // row covers the other direction, a mad creature gaining that trait.
        t.oppositeArr = {"strong_minded"};
        t.baseStats = {.damage = 1, .speed = 5, .diplomacy = -100, .attackSpeed = 10};
        t.rationality = -100;
        t.loyalty = -100;
    });
    define("immortal", [](ActorTrait& t) {
        t.icon = "iconImmortal";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 0.1f;
        t.baseStats = {.health = 10};
        t.loyalty = -20;
        t.aggression = 5;
        // A shared trait can also divide: two immortals each think 20 less of the other.
        t.sameTraitMod = -20;
    });
    define("crippled", [](ActorTrait& t) {
        t.icon = "iconCrippled";
        t.type = TraitType::Negative;
        t.baseStats = {.speed = -25, .diplomacy = -5, .attackSpeed = -15};
        t.sameTraitMod = 10;
    });
    define("eyepatch", [](ActorTrait& t) {
        t.icon = "iconEyePatch";
        t.type = TraitType::Negative;
        t.baseStats = {.diplomacy = 5, .accuracy = -10, .crit = -15, .attackSpeed = -15};
        // Raises opinion although the trait is `Negative`, as `checkTraitsMod` does not look at
        // `type`.
        t.sameTraitMod = 20;
    });
    define("tough", [](ActorTrait& t) {
        t.icon = "iconTough";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 1.5f;
        t.baseStats = {.armor = 2};
        t.aggression = 5;
        t.sameTraitMod = -5;
    });
    define("strong", [](ActorTrait& t) {
        t.icon = "iconStrong";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 1.5f;
        t.oppositeArr = {"weak"};
        t.baseStats = {.damage = 3, .diplomacy = 5};
        t.aggression = 5;
        t.sameTraitMod = 5;
        // Counted from the holder's side. A strong creature takes 10 off for a weak one, and the
        // `weak` row needs its own -10 for the way back.
        t.oppositeTraitMod = -10;
    });
    define("weak", [](ActorTrait& t) {
        t.icon = "iconWeak";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 1.5f;
        t.oppositeArr = {"strong"};
        t.baseStats = {.damage = -1, .diplomacy = 5};
        t.oppositeTraitMod = -10;
    });
    define("stupid", [](ActorTrait& t) {
        t.icon = "iconStupid";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 1.5f;
        t.oppositeArr = {"genius", "wise"};
        t.baseStats = {.diplomacy = -5};
        t.loyalty = -15;
        t.aggression = 5;
        // `oppositeTraitMod` stays 0, so a stupid creature holds nothing against a genius, who
        // takes 20 off in return. Two stupid ones get 30 each from this row.
        t.sameTraitMod = 30;
    });
    define("genius", [](ActorTrait& t) {
        t.icon = "iconGenius";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 0.9f;
        t.oppositeArr = {"stupid"};
        t.baseStats = {.diplomacy = 20};
        t.loyalty = -10;
        t.aggression = -10;
        t.sameTraitMod = 20;
        t.oppositeTraitMod = -20;
    });
    define("regeneration", [](ActorTrait& t) {
        t.icon = "iconRegeneration";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 0.5f;
    });
    define("ugly", [](ActorTrait& t) {
        t.icon = "iconUgly";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 2;
        t.oppositeArr = {"attractive"};
        t.sameTraitMod = 5;
        // Towards an attractive creature an ugly one scores -15. The other way the score is 0, as
        // the `attractive` row sets no `oppositeTraitMod`.
        t.oppositeTraitMod = -15;
    });
    define("fat", [](ActorTrait& t) {
        t.icon = "iconFat";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 2;
        t.oppositeArr = {"agile", "weightless"};
        t.baseStats = {.dodge = -10, .accuracy = -5, .attackSpeed = -10};
        t.sameTraitMod = 10;
        // Applied for each opposite the other creature has: if it is both `agile` and
        // `weightless`, `countShared` gives 2 and the score is -10 * 2 = -20.
        t.oppositeTraitMod = -10;
    });
    define("attractive", [](ActorTrait& t) {
        t.icon = "iconAttractive";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 1.5f;
        t.oppositeArr = {"ugly"};
        t.baseStats = {.diplomacy = 10, .crit = 10};
        t.sameTraitMod = 10;
    });
    define("fast", [](ActorTrait& t) {
        t.icon = "iconFast";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 1;
        t.oppositeArr = {"slow"};
        t.baseStats = {.speed = 10, .attackSpeed = 5};
    });
    define("slow", [](ActorTrait& t) {
        t.icon = "iconSlow";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 2;
        t.oppositeArr = {"fast"};
        t.baseStats = {.speed = -10, .attackSpeed = -5};
    });
    define("gluttonous", [](ActorTrait& t) {
        t.icon = "iconGluttonous";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 1;
        // Takes the place of the 1 * 10 = 10 that `add` would have worked out.
        t.inherit = 50;
        t.sameTraitMod = 5;
    });
    // The rows from here to `bomberman` set an icon and nothing else. They change no stats and no
    // opinions, and what they give a creature is a bit in its `TraitSet` that other code can ask
    // for.
    define("burning_feet", [](ActorTrait& t) { t.icon = "iconBurningFeet"; });
    define("acid_blood", [](ActorTrait& t) { t.icon = "iconAcidBlood"; });
    define("acid_proof", [](ActorTrait& t) { t.icon = "iconAcidProof"; });
    define("fire_blood", [](ActorTrait& t) { t.icon = "iconFireBlood"; });
    define("fire_proof", [](ActorTrait& t) { t.icon = "iconFireProof"; });
    define("cold_aura", [](ActorTrait& t) { t.icon = "iconColdAura"; });
    define("bomberman", [](ActorTrait& t) { t.icon = "iconGrenade"; });
    define("pyromaniac", [](ActorTrait& t) {
        t.icon = "iconPyromaniac";
        // Can be had at birth even though `group` and `type` stay `Other`; `inherit` becomes 10.
        t.birth = 1;
        t.aggression = 15;
    });
    define("eagle_eyed", [](ActorTrait& t) {
        t.icon = "iconEagleEye";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 0.7f;
        t.oppositeArr = {"short_sighted"};
        t.baseStats = {.accuracy = 10, .crit = 15};
    });
    define("short_sighted", [](ActorTrait& t) {
        t.icon = "iconShortsighted";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 0.7f;
        // The pair needs an entry in both rows. Without this one, a creature that is already
        // `eagle_eyed` could still gain `short_sighted`.
        t.oppositeArr = {"eagle_eyed"};
        t.baseStats = {.accuracy = -5, .crit = -5};
    });
    define("lucky", [](ActorTrait& t) {
        t.icon = "iconLucky";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 0.7f;
        t.oppositeArr = {"unlucky"};
        t.baseStats = {.dodge = 5, .accuracy = 4, .crit = 30};
    });
    define("unlucky", [](ActorTrait& t) {
        t.icon = "iconUnlucky";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Negative;
        t.birth = 0.7f;
        t.oppositeArr = {"lucky"};
        t.baseStats = {.dodge = -2, .accuracy = -4, .crit = -30};
    });
    define("immune", [](ActorTrait& t) {
        t.icon = "iconImmune";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 0.25f;
        // Above the 0.25 * 10 = 2.5 that `add` would fill in. The blocking is done from the other
        // side: `infected` and `plague` name this trait in their own `oppositeArr`, and a new
        // trait that it is to block must do the same.
        t.inherit = 10;
        t.baseStats = {.armor = 3};
    });
    define("agile", [](ActorTrait& t) {
        t.icon = "iconAgile";
        t.group = TraitGroup::Genetic;
        t.type = TraitType::Positive;
        t.birth = 0.75f;
        t.oppositeArr = {"fat"};
        t.baseStats = {.dodge = 10, .attackSpeed = 30};
        t.sameTraitMod = 5;
    });
    define("deceitful", [](ActorTrait& t) {
        t.icon = "iconDeceitful";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Negative;
        t.birth = 1.5f;
        // Any value but 0 is kept. Left out, it would count as 0 and become 1.5 * 10 = 15.
        t.inherit = ActorTrait::NEVER;
        t.oppositeArr = {"honest"};
        t.baseStats = {.diplomacy = 20};
        t.loyalty = -20;
        t.aggression = -10;
        t.honor = -30;
        t.sameTraitMod = -15;
        // Milder than the way back: a deceitful creature scores -5 for an honest one, who scores
        // -10 for it. Two deceitful ones score -15.
        t.oppositeTraitMod = -5;
    });
    define("bloodlust", [](ActorTrait& t) {
        t.icon = "iconBloodlust";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Negative;
        t.birth = 1.5f;
        // Keeps the two traits out of one creature but has no effect on opinion, as neither row of
        // the pair sets a modifier.
        t.oppositeArr = {"pacifist"};
        t.loyalty = -20;
        t.aggression = 20;
    });
    define("pacifist", [](ActorTrait& t) {
        t.icon = "iconPacifist";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        t.birth = 1.5f;
        t.oppositeArr = {"bloodlust"};
        t.loyalty = 50;
        t.aggression = -30;
    });
    define("ambitious", [](ActorTrait& t) {
        t.icon = "iconAmbitious";
        t.birth = 1.6f;
        t.inherit = ActorTrait::NEVER;
        t.oppositeArr = {"content"};
        t.baseStats = {.damage = 1, .diplomacy = 10};
        t.ambition = 30;
        t.loyalty = -15;
        t.aggression = 5;
        t.sameTraitMod = -10;
    });
    define("content", [](ActorTrait& t) {
        t.icon = "iconContent";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        t.birth = 2;
        t.inherit = ActorTrait::NEVER;
        // `ambitious` and `greedy` both name `content` but not one another, so a creature may hold
        // those two together, though not along with this one.
        t.oppositeArr = {"ambitious", "greedy"};
        t.ambition = -30;
        t.loyalty = 10;
        t.aggression = -10;
        t.sameTraitMod = 15;
    });
    define("honest", [](ActorTrait& t) {
        t.icon = "iconHonest";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Positive;
        t.birth = 1.8f;
        t.inherit = ActorTrait::NEVER;
        t.oppositeArr = {"deceitful"};
        t.baseStats = {.diplomacy = 20};
        t.honor = 20;
        t.loyalty = 5;
        t.sameTraitMod = 10;
        t.oppositeTraitMod = -10;
    });
    define("paranoid", [](ActorTrait& t) {
        t.icon = "iconParanoid";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Negative;
        t.birth = 1.4f;
        t.inherit = ActorTrait::NEVER;
        // One-way, as the `honest` row names just `deceitful`. An honest creature cannot turn
        // paranoid, while a paranoid one can still gain `honest`.
        t.oppositeArr = {"honest"};
        t.baseStats = {.diplomacy = 10};
        t.loyalty = -15;
        t.aggression = 10;
        t.honor = -20;
    });
    define("greedy", [](ActorTrait& t) {
        t.icon = "iconGreedy";
        t.group = TraitGroup::Personality;
        t.type = TraitType::Negative;
        t.birth = 1.5f;
        t.inherit = ActorTrait::NEVER;
        t.oppositeArr = {"content"};
        t.ambition = 15;
        t.greed = 80;
        t.loyalty = -5;
        t.aggression = 15;
        t.honor = -10;
    });
    define("weightless", [](ActorTrait& t) {
        t.icon = "iconWeightless";
        t.birth = 0.8f;
        // Excludes `fat` but goes together with `agile`. As the last row this has the value 55, so
        // a new trait added below it, and at the end of `Trait`, leaves the other numbers as they
        // are.
        t.oppositeArr = {"fat"};
    });
}
