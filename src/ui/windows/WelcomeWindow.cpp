// What greets a returning player: the logo, a few scenes of what can be done, the version and what is new in it.
#include "platform/storage/Resources.h"
#include "platform/system/Device.h"
#include "ui/pieces/Pieces.h"
#include "ui/pieces/SmallWidgets.h"
#include "ui/screens/LogoButton.h"
#include "ui/windows/ScrollWindow.h"

namespace {

/// The scenes are drawn at this size, pixel for pixel.
constexpr Vec2 SCENE_SIZE{96, 54};

} // namespace

void buildWelcomeWindow(ScrollWindow& pWindow) {
    Pieces::row(pWindow.header).add<LogoButton>();
    Pieces::text(pWindow.header, "welcome_motto", Theme::CENTERED);

    const SpriteList scenes = Resources::sheet("ui/promo");
    auto& slideshow =
        Pieces::row(pWindow.body).add<PromoSlideshow>(std::vector<const Sprite*>(scenes.begin(), scenes.end()));
    slideshow.size = SCENE_SIZE;

    Widget& news = Pieces::section(pWindow.body, "welcome_news");
    news.add<Label>(Theme::NOTE, fmt::format("version: {}", Device::applicationVersion()));
    news.add<Label>(Theme::BODY, Resources::text("ui/patchNotes").value_or(""));

    Pieces::textButton(
        pWindow.footer, "welcome_play", [&pWindow] { pWindow.clickHide(); }, Pieces::Tone::Green);
}
