/*
 * Runs a whole game inside a test. `start` builds the game, and `frames` is what moves it on, so
 * `click` injects input and then steps until the game has met it. `newVillage` reports failure by
 * null and `foundVillage` by a village of empty handles.
 */
#include "support/InterfaceFixture.h"

#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "platform/input/Input.h"
#include "ui/GameInterface.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/tiles/TileZone.h"

void InterfaceFixture::start(Game::Start pStart, uint64_t pSeed) {
    Toolbox::seedAll(pSeed);
    // Set before the game is built, as its construction may already ask for a map.
    Config::customMapSizeDefault = "tiny";
    game.emplace(pStart);
    if (pStart == Game::Start::InWorld) frames(SLIDE_FRAMES);
}

void InterfaceFixture::frames(int pCount) {
    for (int i = 0; i < pCount; ++i) game->frame();
}

void InterfaceFixture::click(std::string_view pName, int pFramesAfter) {
    const std::optional<Vec2> pixel = gameInterface().canvas.reach(pName);
    // Ends this click alone: the calling test runs on after the failure.
    ASSERT_TRUE(pixel) << pName;
    Input::Inject::mouseMove(*pixel);
    Input::Inject::mouseButton(MouseButton::Left, true);
    // The press needs a frame of its own, or press and release would reach the same one.
    frames(1);
    Input::Inject::mouseButton(MouseButton::Left, false);
    frames(pFramesAfter);
}

City* InterfaceFixture::newVillage(std::string_view pName, const std::vector<std::string_view>& pCitizens) {
    for (WorldTile& tile : world().tilesList) {
        // A zone holds one city, so a second village skips the zone of the first.
        if (!tile.Type().ground || !tile.zone || tile.zone->city) continue;
        City* city = world().buildNewCity(*tile.zone, nullptr, *AssetManager::raceLibrary.get("human"));
        if (!city) continue;
        city->data.cityName = pName;
        for (std::string_view name : pCitizens) {
            Actor* actor = world().createNewUnit("unit_human", &tile);
            if (!actor) return nullptr;
            actor->data.firstName = name;
            city->addNewUnit(*actor);
        }
        return city;
    }
    return nullptr;
}

InterfaceFixture::Village InterfaceFixture::foundVillage() {
    Village village;
    City* city = newVillage("Oakham", {"Alda", "Bors"});
    EXPECT_TRUE(city) << "no room for a village";
    // Citizen and leader are the first two units; with fewer, the indexing below would run past
    // the end.
    if (!city || city->units.size() < 2) return village;
    village.city = *city;
    village.citizen = *city->units[0];
    village.leader = *city->units[1];
    city->leader = village.leader;
    return village;
}
