/*
 * Pins the values of the terraform presets: first which rows stand apart from the rest by a
 * setting, then what the blasts made from one another hold. idsWhere gathers the matching ids in
 * table order and ElementsAre compares the full list in that order, so moving a row can fail a
 * test as well as changing a flag.
 */
#include "assets/TerraformOptions.h"

#include "assets/AssetManager.h"
#include "support/LibrariesTest.h"

#include <gmock/gmock.h>
#include <tuple>

using testing::ElementsAre;
using TerraformPresets = LibrariesTest;

namespace {

// The parameter is a plain function pointer, so the lambdas passed in must capture nothing.
std::vector<std::string> idsWhere(bool (*pTest)(const TerraformOptions&)) {
    std::vector<std::string> ids;
    for (const TerraformOptions* preset : AssetManager::terraform.list) {
        if (pTest(*preset)) ids.push_back(preset->id);
    }
    return ids;
}

} // namespace

TEST_F(TerraformPresets, OnlyTheQuietOnesLeaveTheTileUnlit) {
    EXPECT_THAT(idsWhere([](const TerraformOptions& p) { return !p.flash; }),
                ElementsAre("earthquake", "destroy_no_flash", "nothing", "removeLava"));
    EXPECT_THAT(idsWhere([](const TerraformOptions& p) { return !p.explosion_pixel_effect; }), ElementsAre("crab"));
    EXPECT_THAT(idsWhere([](const TerraformOptions& p) { return !p.ignoreBuildings.empty(); }),
                ElementsAre("water_fill"));
}

// A bomb is a grenade made stronger, and the great bombs are bombs: each copy takes its source as it stood.
TEST_F(TerraformPresets, ABlastCopiedFromAnotherKeepsWhatItDoesNotChange) {
    namespace Preset = TerraformPreset;
    // Each entry gives the preset, its damage and its explode_strength.
    const std::tuple<const TerraformOptions*, int, int> copies[] = {
        {Preset::bomb, 100, 3},         {Preset::atomicBomb, 10000, 3}, {Preset::czarBomba, 10000, 3},
        {Preset::crab_laser, 200, 3},   {Preset::santa_bomb, 100, 3},   {Preset::ufo_explosion, 10, 1},
        {Preset::demon_fireball, 30, 1}};
    for (const auto& [copy, damage, strength] : copies) {
        SCOPED_TRACE(copy->id);
        // The flags are joined, so a failure names the preset through the trace but not the flag.
        EXPECT_TRUE(copy->flash && copy->damageBuildings && copy->applyForce && copy->explode_tile);
        EXPECT_TRUE(copy->explode_and_set_random_fire && copy->explosion_pixel_effect && copy->removeTornado);
        EXPECT_EQ(copy->damage, damage);
        EXPECT_EQ(copy->explode_strength, strength);
    }
    EXPECT_EQ(Preset::grenade->damage, 10);
    EXPECT_TRUE(Preset::grenade->spawnPixels && Preset::grenade->shake && Preset::grenade->ignoreKingdoms.empty());
    EXPECT_TRUE(Preset::bomb->ignoreKingdoms.empty());
    // The bomb above still ignores no kingdom, so what santa_bomb adds must not reach its source.
    EXPECT_THAT(Preset::santa_bomb->ignoreKingdoms, ElementsAre("santa"));
    EXPECT_EQ(Preset::crab_laser->shake_intensity, 1);

    const TerraformOptions& fireball = *Preset::demon_fireball;
    // The grenade has both of these set, so a fireball must have them switched off.
    EXPECT_FALSE(fireball.shake || fireball.spawnPixels);
    EXPECT_TRUE(fireball.setFire);
    EXPECT_THAT(fireball.ignoreKingdoms, ElementsAre("demons"));
}
