#include "support/InterfaceFixture.h"

#include "platform/input/Input.h"
#include "ui/GameInterface.h"
#include "world/Config.h"

void InterfaceFixture::start(Game::Start pStart) {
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
