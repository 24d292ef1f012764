// The world's history, newest first: when, what, and a button that finds its subject on the map.
#include "civilisation/WorldLog.h"
#include "platform/widgets/Button.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/world/WorldLogText.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

constexpr float DATE_WIDTH = 40;

void addEntry(Widget& pList, const WorldLogMessage& pMessage) {
    Widget& row = Pieces::row(pList);
    row.name = "log_entry";
    auto& date = row.add<Label>(Theme::NOTE, pMessage.date);
    date.size.x = DATE_WIDTH;

    const WorldLogText::Sentence sentence = WorldLogText::sentence(pMessage);
    TextStyle style = Theme::BODY;
    // Names are the player's, or were typed by someone: they never carry colours.
    style.markup = false;
    if (sentence.color) style.color = *sentence.color;
    // A localised sentence, which reads from the right where the language does, even when it opens with a name.
    LocalizedText& text = Pieces::text(row, "", style);
    text.setText(sentence.text);
    text.grow = 1;

    if (!WorldLogText::subjectPosition(pMessage)) {
        // The button's room stays, so that every line is as tall as the next and their sentences line up.
        row.add().size = Vec2(Theme::ICON);
        return;
    }
    // Its subject may have gone since the row was made, so ask again.
    const auto locate = [message = pMessage] {
        if (const auto position = WorldLogText::subjectPosition(message)) world().locatePosition(*position);
    };
    Pieces::iconButton(row, "log_locate", Theme::icon("iconWorldInfo"), locate, Theme::ICON);
}

void fill(Widget& pList) {
    pList.destroyChildren();
    if (!Config::gameLoaded || !MapBox::instance) return;
    const auto& entries = world().worldLog->list;
    if (entries.empty()) Pieces::text(pList, "world_history_empty", Theme::CENTERED);
    for (const WorldLogMessage& message : entries) addEntry(pList, message);
}

} // namespace

void buildWorldHistoryWindow(ScrollWindow& pWindow) {
    Widget& list = Pieces::column(pWindow.body, Theme::SMALL_GAP);
    pWindow.onShow += [&list] { fill(list); };
}
