// The saved worlds: thirty slots as pictures of their maps, three to a row, and beside them the window of the slot that
// the player picks, which saves into it, loads it or deletes it.
#include "persistence/saves/SaveManager.h"
#include "platform/graphics/text/Markup.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/LevelPreview.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"

namespace {

constexpr int ROWS = 10;
constexpr int COLUMNS = 3;
/// With the gap, slots stand 65 apart across and down.
constexpr float SLOT_SIZE = 60;
constexpr float SLOT_GAP = 5;
constexpr float SLOT_INSET = 4;
constexpr Vec2 SLOT_PREVIEW_FRAME{200, 150};

/// What the slot window says of the save in the current slot.
struct Summary {
    std::string name;
    std::string time;
    std::string size;
    std::string population;
};

/// Only the current slot's save is ever summed up. An empty slot hides it, and leaves it as it was.
Summary summary;

Summary summaryOf(const SavedMap& pSaved) {
    const MapStats& stats = pSaved.mapStats;
    return {.name = stats.name,
            .time = fmt::format("y:{}, m:{}", stats.year + 1, stats.month + 1),
            .size = fmt::format("{}x{}", pSaved.width, pSaved.height),
            .population = std::to_string(stats.population)};
}

/// Rather than what another slot held a moment ago.
Summary damagedSummary() {
    return {.name = LocalizedTextManager::getText("slot_damaged"), .time = "?", .size = "?", .population = "?"};
}

void showUp(ScrollWindow& pSlotWindow) {
    if (!Config::gameLoaded) return;
    std::optional<SavedMap> record;
    if (SaveManager::slotExists()) {
        record = SaveManager::readSlot();
        summary = record ? summaryOf(*record) : damagedSummary();
    }

    pSlotWindow.titleText.setKey("");
    // The title reads colour tags, and the world's name is the player's.
    pSlotWindow.titleText.setText(
        record ? Markup::literal(summary.name)
               : fmt::format("{} {}", LocalizedTextManager::getText("slot"), Config::currentSlot));
}

/// The window manager's part: which controls the current slot calls for.
void chooseControls(Widget& pWithSave, Widget& pWithoutSave) {
    if (!Config::gameLoaded) return;
    const bool saved = SaveManager::slotExists();
    pWithSave.setActive(saved);
    pWithoutSave.setActive(!saved);
}

ScrollWindow& slotWindow() {
    return *WindowLibrary::get("save_slot");
}

void clickSlot(ScrollWindow& pSavesWindow, int pSlot) {
    if (ScrollWindow::animationActive()) return;
    Config::currentSlot = pSlot;
    slotWindow().clickShowFrom(pSavesWindow);
}

Button& addSlotButton(ScrollWindow& pSavesWindow, Widget& pRow, int pSlot) {
    Button& button = Pieces::button(pRow, fmt::format("slot_{}", pSlot), Theme::sprite("tile"),
                                    [&pSavesWindow, pSlot] { clickSlot(pSavesWindow, pSlot); });
    button.size = Vec2(SLOT_SIZE);
    button.add<LevelPreview>(pSlot).fill(Insets::all(SLOT_INSET));
    button.add<Label>(Theme::OUTLINED, std::to_string(pSlot)).pin(Anchor::BOTTOM_RIGHT, {-SLOT_INSET, SLOT_INSET});
    return button;
}

Widget& addPreviewFrame(Widget& pParent) {
    auto& frame = pParent.add<ImageView>(Theme::sprite("well"));
    frame.size = SLOT_PREVIEW_FRAME;
    frame.add<LevelPreview>(SaveManager::CURRENT_SLOT).fill(Insets::all(2));
    return frame;
}

void addSummary(Widget& pParent) {
    Pieces::statLine(pParent, "slot_name", [] { return summary.name; });
    Pieces::statLine(pParent, "slot_time", [] { return summary.time; });
    Pieces::statLine(pParent, "slot_size", [] { return summary.size; });
    Pieces::statLine(pParent, "slot_population", [] { return summary.population; });
}

} // namespace

void buildSavesWindow(ScrollWindow& pWindow) {
    Widget& slots = Pieces::column(pWindow.body, SLOT_GAP);
    for (int row = 0; row < ROWS; ++row) {
        Widget& line = Pieces::row(slots, SLOT_GAP);
        for (int column = 0; column < COLUMNS; ++column) addSlotButton(pWindow, line, row * COLUMNS + column + 1);
    }
}

void buildSlotWindow(ScrollWindow& pWindow) {
    addPreviewFrame(pWindow.header);

    Widget& withSave = Pieces::column(pWindow.body);
    withSave.name = "slot_saved";
    addSummary(Pieces::panel(withSave));
    Widget& actions = Pieces::row(withSave);
    Pieces::textButton(actions, "slot_load", SaveManager::startLoadSlot, Pieces::Tone::Green);
    Pieces::textButton(actions, "slot_overwrite", SaveManager::clickSaveSlot);
    Pieces::textButton(withSave, "slot_delete", SaveManager::deleteSave, Pieces::Tone::Red);
    if (Config::authEnabled) {
        Pieces::textButton(withSave, "slot_upload", [&pWindow] {
            if (ScrollWindow* upload = WindowLibrary::get("upload_world")) upload->clickShowFrom(pWindow);
        });
    }

    Widget& withoutSave = Pieces::column(pWindow.body);
    withoutSave.name = "slot_empty";
    Pieces::text(Pieces::panel(withoutSave), "slot_empty_note", Theme::CENTERED);
    Pieces::textButton(withoutSave, "slot_save", SaveManager::clickSaveSlot, Pieces::Tone::Green);

    pWindow.onShow += [&pWindow, &withSave, &withoutSave] {
        chooseControls(withSave, withoutSave);
        showUp(pWindow);
    };
}
