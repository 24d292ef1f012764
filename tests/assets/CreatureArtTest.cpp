/*
 * Checks that the pictures which species and races ask for by name can be found. The first test
 * walks the species table and then the civilised races, and hands each row to helpers that build
 * sprite paths from ids, races, materials and headings. The second covers species whose prefab is
 * neither the common unit nor the boat, and the animations of both dragons. SCOPED_TRACE adds the
 * species or the frame to a failure inside a helper, where the place in the code alone would not
 * tell.
 */
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorStats.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "support/LibrariesTest.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace {

using CreatureArt = LibrariesTest;

void expectSprite(const std::string& pPath) {
    EXPECT_TRUE(Resources::sprite(pPath)) << pPath;
}

void expectFrames(const std::string& pSheet, const ActorStats& pSpecies) {
    // The two lists are joined by a comma and split again. An empty swim list leaves only a
    // trailing comma, after which getline yields no further name.
    std::istringstream names(pSpecies.animation_walk + "," + pSpecies.animation_swim);
    for (std::string name; std::getline(names, name, ',');) {
        SCOPED_TRACE(pSheet + "/" + name);
        const Sprite* frame = Resources::sprite(pSheet + "/" + name);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->pivot.y, 0);
        // Reads as "if the head is a separate part, the frame needs a marker for it"; the next
        // check does the same for the hands.
        EXPECT_TRUE(!pSpecies.body_separate_part_head || frame->marker("head"));
        EXPECT_TRUE(!pSpecies.body_separate_part_hands || frame->marker("item"));
    }
}

void expectCitizen(const ActorStats& pSpecies) {
    const std::string folder = "actors/races/" + pSpecies.race;
    // A baby is checked for one sheet only; the callings and heads below are for adults.
    if (pSpecies.baby) return expectFrames(folder + "/unit_child", pSpecies);

    for (const char* calling : {"male", "female", "warrior", "leader", "king"}) {
        expectFrames(folder + "/unit_" + calling, pSpecies);
    }
    for (const char* sex : {"male", "female"}) {
        // Heads are numbered from 0, so a species with 5 heads needs head_0 to head_4 for each
        // sex.
        for (int head = 0; head < pSpecies.heads; ++head) {
            expectSprite(fmt::format("{}/heads_{}_santa/head_{}", folder, sex, head));
        }
    }
    for (const char* head : {"warrior", "king", "old_male", "old_female", "burger", "trunk"}) {
        expectSprite(folder + "/heads_special/head_" + head);
    }
}

void expectWeapon(const std::string& pKind) {
    const ItemAsset* kind = AssetManager::items.get(pKind);
    ASSERT_TRUE(kind) << pKind;
    for (const std::string& material : kind->materials) {
        if (material != "leather") expectSprite(fmt::format("actors/races/items/w_{}_{}", pKind, material));
    }
}

void expectBoat(const std::string& pId) {
    const std::string sheet = "actors/boats/" + pId;
    expectSprite(sheet + "/normal");
    expectSprite(sheet + "/broken");
    // These are eight headings; -180 is left out because it is the same direction as 180. With two
    // frames each that makes sixteen sprites, from "-135@0" to "180@1".
    for (int heading = -135; heading <= 180; heading += 45) {
        for (int frame : {0, 1}) expectSprite(fmt::format("{}/{}@{}", sheet, heading, frame));
    }
}

int framesNamed(const std::string& pSheet, const std::string& pAnimation) {
    const SpriteList frames = Resources::sheet(pSheet);
    // The underscore closes the name, so an animation whose name merely begins with the same
    // letters is not counted.
    return static_cast<int>(std::ranges::count_if(
        frames, [&](const Sprite* pFrame) { return pFrame->name.starts_with(pAnimation + "_"); }));
}

} // namespace

TEST_F(CreatureArt, EverySpeciesHasItsFramesHeadsWeaponsAndBoats) {
    ASSERT_FALSE(AssetManager::unitStats.list.empty());
    for (const ActorStats* species : AssetManager::unitStats.list) {
        if (species->id.starts_with('_')) continue;
        SCOPED_TRACE(species->id);
        if (species->unit) expectCitizen(*species);
        if (!species->texture_path.empty()) expectFrames("actors/" + species->texture_path, *species);
        if (!species->texture_heads.empty()) {
            EXPECT_EQ(std::ssize(Resources::sheet("actors/" + species->texture_heads)), species->heads);
        }
        for (const std::string& weapon : species->defaultWeapons) expectWeapon(weapon);
    }
    for (const Race* race : AssetManager::raceLibrary.list) {
        if (!race->civilization) continue;
        for (const std::string& weapon : race->preferred_weapons) expectWeapon(weapon);
        expectBoat("boat_trading_" + race->id);
        expectBoat("boat_transport_" + race->id);
    }
    expectBoat("boat_fishing");
    expectSprite("effects/favorite");
}

// A species that the common creature body cannot draw is drawn from the sheet of its own prefab; the dragon's state
// machine plays one animation a state, and its land attack bites on frame 5 and its swoop on frame 7.
TEST_F(CreatureArt, EverySpecialSpeciesHasTheSheetOfItsPrefab) {
    for (const ActorStats* species : AssetManager::unitStats.list) {
        // Ids that start with '_' are not skipped here, unlike in the test above, so such a row
        // needs a common prefab or a sheet too.
        if (species->prefab == "p_unit" || species->prefab == "p_boat") continue;
        EXPECT_FALSE(Resources::sheet("actors/" + species->prefab).empty()) << species->id << " " << species->prefab;
    }
    // Each number is the least count of frames: counted from 0, frame 5 needs six and frame 7
    // needs eight. More are allowed.
    const std::pair<const char*, int> states[] = {
        {"fly", 1},     {"landAttack", 6}, {"death", 1}, {"sleepStart", 1}, {"sleepLoop", 1},
        {"sleepUp", 1}, {"landing", 1},    {"slide", 8}, {"up", 1},         {"idle", 1}};
    for (const char* id : {"dragon", "zombie_dragon"}) {
        const ActorStats* dragon = AssetManager::unitStats.get(id);
        ASSERT_TRUE(dragon) << id;
        const std::string sheet = "actors/" + dragon->prefab;
        for (const auto& [state, least] : states) EXPECT_GE(framesNamed(sheet, state), least) << sheet << " " << state;
        for (const Sprite* frame : Resources::sheet(sheet)) EXPECT_EQ(frame->pivot.y, 0) << frame->name;
    }
}
