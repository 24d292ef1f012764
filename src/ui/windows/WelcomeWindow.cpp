// What greets a returning player: the logo, the version and what is new in it.
#include "platform/storage/Resources.h"
#include "platform/system/Device.h"
#include "ui/pieces/Pieces.h"
#include "ui/screens/LogoButton.h"
#include "ui/windows/ScrollWindow.h"

void buildWelcomeWindow(ScrollWindow& pWindow) {
    Pieces::row(pWindow.header).add<LogoButton>();
    Pieces::text(pWindow.header, "welcome_motto", Theme::CENTERED);

    Widget& news = Pieces::section(pWindow.body, "welcome_news");
    news.add<Label>(Theme::NOTE, fmt::format("version: {}", Device::applicationVersion()));
    news.add<Label>(Theme::BODY, Resources::text("ui/patchNotes").value_or(""));

    Pieces::textButton(
        pWindow.footer, "welcome_play", [&pWindow] { pWindow.clickHide(); }, Pieces::Tone::Green);
}
