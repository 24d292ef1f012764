/*
 * Checks the labels that name cities on the map: their text and colours, which one gives way when
 * two collide, and how they are pooled and used again. The fixture founds cities with chosen
 * values, and `MapNamesManager::update` gives them labels and refreshes these. City and label
 * point at each other while the label is in use, and both links are cleared when it goes back to
 * the pool. Tests call `update` directly for a single rebuild, or run `map.frames` where the
 * popping up matters.
 */
#include "assets/AssetManager.h"
#include "assets/civilisation/KingdomColors.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "platform/core/Time.h"
#include "render/camera/MoveCamera.h"
#include "render/labels/MapNamesManager.h"
#include "render/labels/MapText.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

/// Human towns, each in a kingdom of its own, under a camera that sees the whole map.
struct CityNames : testing::Test {
    CityNames() {
        Config::showCityInfo = true;
        // Set by hand because some tests call `update` without running a frame.
        Time::deltaTime = 1.0f / 60;
        world().moveCamera->jumpTo({64, 64}, 70);
    }
    // The setting is static and outlives the fixture, so it is put back for the tests that follow.
    ~CityNames() override { Config::showCityInfo = false; }

    City& found(Vec2i pSpot, std::string_view pName = "Ashford", int pPopulation = 1) {
        City* founded = world().buildNewCity(*map.tile(pSpot.x, pSpot.y).zone, nullptr, humans);
        // A reference is returned, so a missing city has to stop the test here and not be
        // dereferenced.
        if (!founded) throw std::runtime_error("no room for a city");
        City& city = *founded;
        city.data.cityName = pName;
        // The population is kept twice and both are needed: the label prints `popPonts`, while the
        // choice between crowded labels goes by `status.population`.
        city.data.popPonts = pPopulation;
        city.status.population = pPopulation;
        city.cityCenter = Vec3(pSpot, 0);
        // Leaves the kingdom without a capital, so that a test decides which label gets the
        // capital's mark or its precedence.
        city.kingdom->capital = nullptr;
        return city;
    }

    MapNamesManager& names() { return *world().mapNames; }

    TestWorld map{"soil"};
    const Race& humans = *AssetManager::raceLibrary.get("human");
};

} // namespace

TEST_F(CityNames, ALabelShowsTheNameAndPopulationInTheKingdomsOutlineColour) {
    City& town = found({30, 30}, "Ab", 3);
    City& city = found({90, 90}, "Harrowmere upon the Long Water", 12);
    town.kingdom->capital = town;
    names().update();

    ASSERT_TRUE(town.mapText && city.mapText);
    EXPECT_EQ(town.mapText->text.text(), "Ab  3");
    EXPECT_EQ(town.mapText->text.style().color, town.kingdom->kingdomColor->colorBorderOut.toBytes());
    EXPECT_EQ(town.mapText->size.x, 70) << "a short name keeps the narrowest plate";
    EXPECT_GT(city.mapText->size.x, 70);
    EXPECT_TRUE(town.mapText->capitalContainer.isActive());
    EXPECT_FALSE(city.mapText->capitalContainer.isActive());

    // Written anew only as the name or the people change, but then at once.
    town.data.cityName = "Abbotsley";
    names().update();
    EXPECT_EQ(town.mapText->text.text(), "Abbotsley  3");
    town.data.popPonts = 4;
    names().update();
    EXPECT_EQ(town.mapText->text.text(), "Abbotsley  4");
}

TEST_F(CityNames, OfTwoCrowdedLabelsTheCapitalOrElseTheLargerCityKeepsItsOwn) {
    struct Case {
        int firstPopulation, secondPopulation;
        bool firstIsCapital, secondIsCapital;
        bool firstShows, secondShows;
    };
    // Size decides first: 12 beats 10 on either side. At 11 against 11 the city founded later
    // keeps its label. A capital wins even with 5 against 12.
    const Case cases[] = {
        {10, 12, false, false, false, true}, {12, 10, false, false, true, false}, {11, 11, false, false, false, true},
        {5, 12, true, false, true, false},   {12, 5, false, true, false, true},
    };
    City& first = found({20, 20});
    City& second = found({100, 20});
    City& far = found({60, 100});
    for (const Case& each : cases) {
        first.status.population = each.firstPopulation;
        second.status.population = each.secondPopulation;
        first.kingdom->capital = each.firstIsCapital ? &first : nullptr;
        second.kingdom->capital = each.secondIsCapital ? &second : nullptr;
        // On the same spot, they cannot both be read.
        first.cityCenter = second.cityCenter = Vec3(40, 30, 0);
        names().update();
        EXPECT_EQ(first.mapText->showing, each.firstShows) << each.firstPopulation << " " << each.secondPopulation;
        EXPECT_EQ(second.mapText->showing, each.secondShows) << each.firstPopulation << " " << each.secondPopulation;
        EXPECT_TRUE(far.mapText->showing);
    }
}

TEST_F(CityNames, HidingTheNamesPoolsTheLabelsAndShowingThemPopsUpOneForEachCityAgain) {
    City& first = found({30, 30});
    City& second = found({90, 90});
    map.frames(60);
    // Kept apart because hiding the names clears the city's own pointer, and the label itself is
    // checked after that.
    MapText* const label = first.mapText;
    ASSERT_TRUE(label && second.mapText);
    EXPECT_EQ(label->scale.y, 0.5f) << "fully popped up after a second of rebuilds";

    Config::showCityInfo = false;
    map.frames(1);
    EXPECT_TRUE(names().active.empty());
    EXPECT_EQ(names().removed.size(), 2u);
    EXPECT_FALSE(first.mapText || second.mapText || label->city);

    Config::showCityInfo = true;
    // Counted while both labels lie in the pool. The same number after showing them again means
    // that none was created.
    const size_t labelsMade = names().canvas.children().size();
    map.frames(1);
    ASSERT_TRUE(first.mapText && second.mapText);
    EXPECT_EQ(names().canvas.children().size(), labelsMade) << "the pooled labels are used again";
    EXPECT_LT(first.mapText->scale.y, 0.1f) << "and pop up anew";
}

TEST_F(CityNames, AFallenCityAndItsLabelForgetEachOtherAndTheLabelServesTheNextCity) {
    City& fallen = found({30, 30});
    names().update();
    MapText* const label = fallen.mapText;
    ASSERT_TRUE(label);

    world().destroyCity(fallen);
    // The city object is still read after `destroyCity`, so that call has to unlink the label
    // without freeing the city at once.
    EXPECT_FALSE(fallen.mapText);
    EXPECT_FALSE(label->city);
    EXPECT_TRUE(names().active.empty());

    City& next = found({90, 90}, "Newholm");
    names().update();
    // The same object comes back from the pool, so the text below must be written anew; "Ashford"
    // would be left over from the fallen city.
    EXPECT_EQ(next.mapText, label);
    EXPECT_EQ(label->text.text(), "Newholm  1");
}
