/*
 * Holds the layout of the power bar as lists of names and turns each name into a button.
 * PowerTabController reads the lists and hands the names one by one to addBarButton, which tries
 * the help button, then the window buttons, then the powers. The order of names within a group is
 * the order in which its columns fill. A name may stand on more than one page, as
 * open_world_history does.
 */
#include "ui/powerbar/PowersTab.h"

#include "assets/AssetManager.h"
#include "powers/PowerLibrary.h"
#include "ui/Interface.h"
#include "ui/pieces/Pieces.h"
#include "ui/pieces/SmallWidgets.h"
#include "ui/powerbar/PowerButton.h"

namespace {

/// Its tooltip is the text of "Button " and its name.
struct WindowButton {
    // What the groups in the tabs below call the button. It must differ from the power ids,
    // because window buttons are looked up first and would hide a power of the same name.
    std::string_view name;
    std::string_view icon;
    // Goes to Interface::showWindow as it is. The value "Welcome" also marks the button that gets
    // the badges.
    std::string_view screenId;
};

constexpr WindowButton WINDOW_BUTTONS[] = {
    {"open_saves", "iconSaves", "saves"},
    {"open_new_world", "iconNewWorld", "new_world"},
    {"open_world_laws", "iconWorldLaws", "world_laws"},
    {"open_settings", "iconSettings", "settings"},
    {"open_world_info", "iconWorldInfo", "world_info"},
    {"open_world_history", "iconWorldHistory", "world_history"},
    {"open_statistics", "iconStatistics", "statistics"},
    {"open_achievements", "iconAchievements", "achievements"},
    {"open_favorites", "iconFavorites", "favorites"},
    {"open_kingdom_list", "iconKingdomList", "kingdom_list"},
    {"open_welcome", "iconAbout", "Welcome"},
};

// For buttons without a power: they run their action at once and never become the bar's selected
// button. The button is returned so that the caller can switch it off or add to it.
Button& addPlainButton(Widget& pParent, std::string_view pName, std::string_view pIcon, Pieces::Action pAction) {
    Button& button = Pieces::iconButton(pParent, pName, Theme::icon(pIcon), std::move(pAction));
    button.sprite = Theme::sprite("tileBlue");
    addBarTooltip(button, fmt::format("Button {}", pName));
    return button;
}

} // namespace

// These stand left of the scroll view, outside the pages, and so neither scroll nor change with
// the tab.
const PowersTab::Group& pinnedButtons() {
    static const PowersTab::Group BUTTONS{"pause", "clock"};
    return BUTTONS;
}

// The list is built on the first call and lives until the program ends. The tabs' click handlers
// keep references to its entries, so it must not become a temporary or change later. The first
// entry has to stay the main page, since the controller treats index 0 as such. The tutorial finds
// tabs and some window buttons by these names, and a renamed one would simply lose its frame
// there.
const std::vector<PowersTab>& powersTabs() {
    // clang-format off
    static const std::vector<PowersTab> TABS{
        {"tab_main", "tabMain", {
            {"open_new_world", "open_saves", "open_world_laws", "open_settings"},
            {"inspect", "open_favorites", "open_world_info", "open_world_history"},
            {"open_statistics", "open_achievements", "open_welcome", "help"}}},
        {"tab_drawing", "tabDrawing", {
            {"tileDeepOcean", "tileSoil", "tileCloseOcean", "tileForest", "tileShallowWaters", "tileHills", "tileSand",
             "tileMountains"},
            {"showelPlus", "showelMinus", "finger", "vortex"},
            {"sponge", "bucket", "sickle", "axe", "pickaxe", "demolish", "lifeEraser"}}},
        {"tab_kingdoms", "tabKingdoms", {
            {"humans", "elves", "orcs", "dwarfs"},
            {"citySelect", "relations", "open_kingdom_list", "open_world_history"},
            {"cityInfo", "cityZones"},
            {"friendship", "spite", "inspiration", "madness"},
            {"blessing", "curse", "divineLight", "magnet"}}},
        {"tab_creatures", "tabCreatures", {
            {"sheep", "chicken", "rabbit", "cat", "wolf", "bear", "rat", "ratKing", "piranha", "worm"},
            {"butterfly", "beehive", "grasshopper", "beetle", "fly", "fairy"},
            {"bandits", "skeleton", "zombies", "snowman", "coldOnes", "iceTower", "demons", "flameTower"},
            {"dragon", "ufo", "tumor", "giantCrab"}}},
        {"tab_nature", "tabNature", {
            {"seeds", "fruitBush", "stone", "ore_deposit", "gold"},
            {"temperaturePlus", "temperatureMinus"},
            {"rain", "cloudRain", "snow", "cloudSnow", "acid", "cloudAcid", "lava", "cloudLava", "fire", "bloodRain"},
            {"lightning", "tornado", "earthquake", "meteorite"},
            {"geyser", "geyserAcid", "volcano"}}},
        {"tab_bombs", "tabBombs", {
            {"tnt", "tnt_timed", "fuse", "landmine", "water_bomb", "fireworks"},
            {"grenade", "bomb", "napalmBomb", "atomicBomb", "czarBomba", "antimatterBomb"},
            {"heatray", "force", "bowlingBall", "robotSanta"},
            {"plague", "zombieInfection", "infinityCoin"}}},
        {"tab_other", "tabOther", {
            {"greyGoo", "godFinger", "conway", "conwayInverse"},
            {"livingPlants", "livingHouse", "goldenBrain", "corruptedBrain"},
            {"antBlue", "antGreen", "antBlack", "antRed", "sandSpider"},
            {"printer_heart", "printer_star", "printer_diamond", "printer_hexagon", "printer_squares",
             "printer_yinyang", "printer_skull", "printer_island1"}}},
    };
    // clang-format on
    return TABS;
}

// A name that is neither help, a window button nor a known power adds nothing and gives no sign of
// it.
void addBarButton(Widget& pParent, std::string_view pName, PowerButtonSelector& pBar) {
    if (pName == "help") {
        // The button is made in any case but stays inactive when there is no help address.
        addPlainButton(pParent, pName, "iconHelp", SmallWidgets::clickHelp)
            .setActive(!SmallWidgets::helpAddress().empty());
        return;
    }
    for (const WindowButton& button : WINDOW_BUTTONS) {
        if (button.name != pName) continue;
        // The action keeps a reference to the entry itself, which is valid because the table is
        // static. Looping over copies would leave it dangling.
        Button& made =
            addPlainButton(pParent, pName, button.icon, [&button] { Interface::showWindow(button.screenId); });
        if (button.screenId == "Welcome") SmallWidgets::addBadges(made);
        return;
    }
    if (const GodPower* power = AssetManager::powers.get(pName)) pParent.add<PowerButton>(pBar, *power);
}
