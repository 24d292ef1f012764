/*
 * Checks that the building templates and the sprite sheets agree. For each template whose name
 * does not start with '!' it follows the names held there to the standing frames, the shadow, the
 * map icon and the construction site, and fails where a picture is absent or has the wrong size or
 * pivot. A second test reads the sheet alone and pins how the looks are numbered. Both rest on
 * frame names of the form graphic#number.
 */
#include "assets/buildings/BuildingLibrary.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "support/LibrariesTest.h"

#include <map>

namespace {

using BuildingArt = LibrariesTest;

std::vector<const Sprite*> framesOf(const std::string& pGraphic) {
    std::vector<const Sprite*> frames;
    for (const Sprite* sprite : Resources::sheet("constructions/constructionsXMAS")) {
        // The '#' closes the name, so "fruit_bush" does not collect the frames of
        // "fruit_bush_empty".
        if (sprite->name.starts_with(pGraphic + "#")) frames.push_back(sprite);
    }
    return frames;
}

void expectStandingFramesWithShadows(const BuildingAsset& pTemplate) {
    const std::vector<const Sprite*> frames = framesOf(pTemplate.name);
    EXPECT_FALSE(frames.empty());
    for (const Sprite* frame : frames) {
        EXPECT_EQ(frame->pivot, Vec2(frame->width() / 2, 0)) << frame->name;
        // A shadowID of "-" means that the shadow follows the width of the frame: one that is 16
        // wide needs "buildingShadows_16".
        const std::string shadow =
            pTemplate.shadowID == "-" ? "buildingShadows_" + std::to_string(frame->width()) : pTemplate.shadowID;
        EXPECT_TRUE(Resources::exists("shadows/buildingShadows/" + shadow)) << shadow;
    }
}

void expectIconCoversFootprint(const BuildingAsset& pTemplate) {
    EXPECT_NE(pTemplate.mapIconId, "default");
    const Sprite* icon = Resources::sprite("buildingsMini/" + pTemplate.mapIconId);
    // A missing icon ends this helper alone; the caller still goes on to the construction site.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), pTemplate.fundament.width());
    EXPECT_EQ(icon->height(), pTemplate.fundament.height());
}

} // namespace

TEST_F(BuildingArt, EveryTemplateHasItsPicturesIconAndShadow) {
    // An empty list would skip the loop and pass.
    ASSERT_FALSE(BuildingLibrary::list.empty());
    for (const BuildingAsset* building : BuildingLibrary::list) {
        if (building->name.starts_with('!')) continue;
        SCOPED_TRACE(building->name);
        expectStandingFramesWithShadows(*building);
        expectIconCoversFootprint(*building);
        EXPECT_FALSE(framesOf(building->construction_site_texture).empty());
    }
    // A picked bush keeps the number of its frame.
    EXPECT_EQ(framesOf("fruit_bush_empty").size(), framesOf("fruit_bush").size());
}

// A saved building names its look by the number of its frame, and the frames of a graphic count in the order in which
// the sources give them. So each frame's name carries that number, and a graphic keeps how many looks it has: a look
// may be drawn anew, but not added, dropped or moved.
TEST_F(BuildingArt, TheLooksThatSavesNumberStayAsTheyAre) {
    std::map<std::string, int> looks;
    for (const Sprite* sprite : Resources::sheet("constructions/constructionsXMAS")) {
        const std::string& name = sprite->name;
        const size_t hash = name.find('#');
        if (name.find('@', hash) != std::string::npos) continue;
        int& count = looks[name.substr(0, hash)];
        // The count before the increment is the number this frame has to carry, so "tree#2" passes
        // only as the third frame of its graphic. A name without '#' fails here too: npos + 1
        // wraps to 0, and the entire name is compared.
        EXPECT_EQ(name.substr(hash + 1), std::to_string(count)) << name;
        ++count;
    }
    std::string several;
    for (const auto& [graphic, count] : looks) {
        // Graphics with one look are left out, so a second look would add an entry. The map sorts
        // by name, which frees the text from the order of the sheet.
        if (count > 1) several += graphic + " " + std::to_string(count) + ", ";
    }
    EXPECT_EQ(several, "0wheat 2, 1house_dwarf 2, 1house_elf 2, 1house_human 2, 1house_orc 2, 1wheat 2, "
                       "2house_dwarf 2, 2house_elf 2, 2house_human 2, 2house_orc 2, 2wheat 2, "
                       "3house_dwarf 2, 3house_elf 2, 3house_human 2, 3house_orc 2, 3wheat 2, "
                       "4house_dwarf 2, 4house_elf 2, 4house_human 2, 4house_orc 2, 4wheat 2, "
                       "5house_dwarf 2, 5house_elf 2, 5house_human 2, 5house_orc 2, cacti 4, fruit_bush 3, "
                       "fruit_bush_empty 3, gold 2, gold_m 2, gold_s 2, house_dwarf 2, house_elf 2, house_human 2, "
                       "house_orc 2, ore_deposit 2, ore_deposit_m 2, ore_deposit_s 2, palm 2, pine 3, ruins_medium 2, "
                       "ruins_small 3, stone 2, stone_m 2, stone_s 2, tree 7, tree_dead 3, ");
}
