// Every feat of the game, in the order of the table. One that the player has not managed yet is faded, with its icon
// in shadow, and a hidden one keeps its description to itself until then.
#include "persistence/Achievements.h"
#include "ui/AchievementPopup.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"

namespace {

constexpr float LOCKED_ALPHA = 0.7f;
constexpr Color LOCKED_ICON{0, 0, 0, 0.5f};
constexpr float HIDDEN_DESCRIPTION_ALPHA = 0.6f;
constexpr std::string_view HIDDEN_DESCRIPTION = "???";
constexpr float ENTRY_ICON = 24;
constexpr float ENTRY_TILE = 32;

/// Looked at again each time the window opens, so that a feat of a moment ago shows.
void showProgress(const Achievement& pAchievement, Widget& pEntry, ImageView& pIcon, Widget& pDescription,
                  Widget& pHiddenDescription) {
    const bool unlocked = Achievements::unlocked(pAchievement);
    pEntry.alpha = unlocked ? 1 : LOCKED_ALPHA;
    pIcon.color = unlocked ? Color::WHITE : LOCKED_ICON;
    const bool secret = !unlocked && pAchievement.hidden;
    pDescription.setActive(!secret);
    pHiddenDescription.setActive(secret);
}

void addEntry(Widget& pList, const Achievement& pAchievement) {
    ImageView& entry = Pieces::panel(pList);
    entry.name = pAchievement.name;
    entry.layout.flow = Flow::Row;
    entry.layout.spacing = Theme::GAP;
    // On a light tile, where the shadow of a locked one still shows its shape.
    auto& tile = entry.add<ImageView>(Theme::sprite("tile"));
    tile.size = Vec2(ENTRY_TILE);
    ImageView& icon = Pieces::icon(tile, achievementIcon(pAchievement), ENTRY_ICON);
    icon.name = "Icon";
    icon.pin(Anchor::CENTER, {0, 1});

    Widget& texts = Pieces::column(entry, 1);
    texts.grow = 1;
    Pieces::text(texts, pAchievement.name, Theme::HEADING);
    Widget& description = Pieces::text(texts, fmt::format("{} Description", pAchievement.name));
    Label& hiddenDescription = texts.add<Label>(Theme::BODY, HIDDEN_DESCRIPTION);
    hiddenDescription.name = "hiddenDescription";
    hiddenDescription.alpha = HIDDEN_DESCRIPTION_ALPHA;

    entry.onEnable += [&pAchievement, &entry, &icon, &description, &hiddenDescription] {
        showProgress(pAchievement, entry, icon, description, hiddenDescription);
    };
}

} // namespace

void buildAchievementsWindow(ScrollWindow& pWindow) {
    Widget& list = Pieces::column(pWindow.body);
    for (const Achievement& achievement : Achievements::LIST) addEntry(list, achievement);
}
