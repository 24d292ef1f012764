// The debug window: the developers' switches on four pages, the main toolbar, the units, the systems and the log.
// A switch button flips its switch and shows whether it is on; a press button turns to a page or opens an info panel.
// Every switch is read where it is used, so flipping it is all there is to do.
#include "devtools/LogHandler.h"
#include "devtools/ui/DeveloperTools.h"
#include "platform/widgets/Label.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "world/DebugConfig.h"

namespace {

using enum DebugOption;

constexpr float BUTTON_WIDTH = 110;
/// Four to a row.
constexpr float TAB_WIDTH = 54;
constexpr TextStyle BUTTON_TEXT{.size = 7,
                                .minSize = 5,
                                .color = Theme::CREAM,
                                .wrap = false,
                                .effect = TextEffect::Shadow,
                                .effectColor = Theme::SHADOW};
/// The log page shows the newest of the log, which is what one looks for.
constexpr size_t LOG_SHOWN_BYTES = 6 << 10;

/// `Sectors`, `RegionsDirty` and `RegionNeighboursAll` are read by nothing, and have no button.
constexpr DebugOption MAIN_PAGE[] = {
    NewDebugWindow, FrameRateMonitor, SonicSpeed,        FastSpawn,   CityZones,        Chunks,      ChunksDirty,
    CityPlaces,     Buildings,        ConstructionTiles, TargetedBy,  PathRegions,      ActivePaths, LastPath,
    Islands,        ShowIslandBounds, CursorChunk,       Region,      RegionNeighbours, ChunkEdges,  Connections,
    UnitsInside,    UnitKingdoms,     DisplayUnitTiles,  BurgerHeads, TrunkHeads};
constexpr DebugOption UNITS_PAGE[] = {JobFarmer,   JobGatherer, JobMiner,       JobHunter,     JobBuilder, JobFireman,
                                      JobAttacker, JobDefender, JobMetalWorker, JobBlacksmith, JobSettler, ProKing,
                                      ProLeader,   ProUnit,     ProBaby,        ProWarrior};
constexpr DebugOption SYSTEM_PAGE[] = {SystemUnitPathfinding, SystemZoneGrowth,       SystemBuildTick,
                                       SystemCityPlaceFinder, SystemWorldBehaviours,  SystemProduceNewCitizens,
                                       SystemCheckUnitAction, SystemUpdateUnits,      SystemUpdateBuildings,
                                       SystemRedrawMap,       SystemUpdateCities,     SystemUseCitizensDict,
                                       SystemCityTasks,       SystemCalculateIslands, SystemUpdateDirtyChunks,
                                       SystemMusic,           UseGlobalPathLock};
constexpr DebugOption TABS[] = {TabMain, TabUnits, TabSystem, TabsLogs};

struct Pages {
    Widget& toolbar;
    Widget& units;
    Widget& system;
    Widget& logs;
    Label& logText;
    /// In the order of `TABS`.
    Widget& tabs;
};

void showLogs(Label& pText) {
    const std::string& log = LogHandler::log();
    pText.setText(log.size() > LOG_SHOWN_BYTES ? "..." + log.substr(log.size() - LOG_SHOWN_BYTES) : log);
}

void setWindow(const Pages& pPages, DebugOption pOption) {
    for (Widget* page : {&pPages.toolbar, &pPages.units, &pPages.system, &pPages.logs}) page->setActive(false);
    // The page that shows has its tab in green.
    for (size_t i = 0; i < std::size(TABS); ++i) {
        auto& tab = static_cast<ImageView&>(*pPages.tabs.children()[i]);
        tab.sprite = Theme::sprite(TABS[i] == pOption ? "buttonGreen" : "buttonBlue");
    }
    if (pOption == TabMain) pPages.toolbar.setActive(true);
    if (pOption == TabUnits) pPages.units.setActive(true);
    if (pOption == TabSystem) pPages.system.setActive(true);
    if (pOption == TabsLogs) {
        pPages.logs.setActive(true);
        showLogs(pPages.logText);
    }
}

void pressButton(const Pages& pPages, DebugOption pOption) {
    if (pOption == NewDebugWindow) DeveloperTools::createTool("Game Info");
    if (std::ranges::find(TABS, pOption) != std::end(TABS)) setWindow(pPages, pOption);
}

/// Named, and labelled, after its switch. Its lamp shows the switch as it was when the button was last shown or
/// clicked.
Button& addButton(Widget& pParent, DebugOption pOption, std::function<void()> pPress, float pWidth = BUTTON_WIDTH) {
    const std::string_view name = DebugConfig::nameOf(pOption);
    Button& button = Pieces::listButton(pParent, name, {});
    button.size = {pWidth, Theme::ROW_HEIGHT - 4};
    auto& label = button.add<Label>(BUTTON_TEXT, name);
    label.grow = 1;
    if (pPress) {
        button.onClick += std::move(pPress);
        return button;
    }
    auto& lamp = button.add<ImageView>();
    const auto showSwitch = [&lamp, pOption, on = Theme::sprite("lampOn"), off = Theme::sprite("lampOff")] {
        lamp.sprite = DebugConfig::isOn(pOption) ? on : off;
    };
    showSwitch();
    button.onEnable += showSwitch;
    button.onClick += [pOption, showSwitch] {
        DebugConfig::switchOption(pOption);
        showSwitch();
    };
    return button;
}

Widget& addPage(Widget& pBody, std::string_view pName) {
    Widget& page = Pieces::grid(pBody);
    page.name = pName;
    return page;
}

} // namespace

void buildDebugWindow(ScrollWindow& pWindow) {
    Widget& body = pWindow.body;
    Widget& tabs = Pieces::grid(pWindow.header);
    Widget& logs = Pieces::panel(body);
    logs.name = "page_logs";
    auto& logText = logs.add<Label>(Theme::NOTE);
    const Pages pages{
        addPage(body, "page_toolbar"), addPage(body, "page_jobs"), addPage(body, "page_system"), logs, logText, tabs};
    // Shown whenever it is opened, as the log page is.
    logs.onEnable += [&logText] { showLogs(logText); };

    const auto press = [pages](DebugOption pOption) { return [pages, pOption] { pressButton(pages, pOption); }; };
    for (const DebugOption tab : TABS) addButton(tabs, tab, press(tab), TAB_WIDTH);
    for (const DebugOption option : MAIN_PAGE) {
        addButton(pages.toolbar, option, option == NewDebugWindow ? std::function<void()>(press(option)) : nullptr);
    }
    for (const DebugOption option : UNITS_PAGE) addButton(pages.units, option, nullptr);
    for (const DebugOption option : SYSTEM_PAGE) addButton(pages.system, option, nullptr);
    setWindow(pages, TabMain);
}
