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
    Config::customMapSizeDefault = "tiny";
    game.emplace(pStart);
    if (pStart == Game::Start::InWorld) frames(SLIDE_FRAMES);
}

void InterfaceFixture::frames(int pCount) {
    for (int i = 0; i < pCount; ++i) game->frame();
}

void InterfaceFixture::click(std::string_view pName, int pFramesAfter) {
    const std::optional<Vec2> pixel = gameInterface().canvas.reach(pName);
    ASSERT_TRUE(pixel) << pName;
    Input::Inject::mouseMove(*pixel);
    Input::Inject::mouseButton(MouseButton::Left, true);
    frames(1);
    Input::Inject::mouseButton(MouseButton::Left, false);
    frames(pFramesAfter);
}

InterfaceFixture::Village InterfaceFixture::foundVillage() {
    Village village;
    WorldTile* ground = nullptr;
    for (WorldTile& tile : world().tilesList) {
        if (!tile.Type().ground || !tile.zone || tile.zone->city) continue;
        ground = &tile;
        if (City* city = world().buildNewCity(*tile.zone, nullptr, *AssetManager::raceLibrary.get("human"))) {
            village.city = *city;
            break;
        }
    }
    City* city = village.city.get();
    EXPECT_TRUE(city) << "no ground for a village";
    if (!city) return village;
    city->data.cityName = "Oakham";
    for (auto [name, handle] : {std::pair{"Alda", &village.citizen}, std::pair{"Bors", &village.leader}}) {
        Actor* actor = world().createNewUnit("unit_human", ground);
        EXPECT_TRUE(actor);
        if (!actor) return village;
        actor->data.firstName = name;
        city->addNewUnit(*actor);
        *handle = *actor;
    }
    city->leader = village.leader;
    return village;
}
