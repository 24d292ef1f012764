/*
 * Checks the windows about creatures, villages, kingdoms and the world: that they show the right
 * object, lead to one another and never write a name to the wrong one. Each test builds a small
 * village or two, selects objects through the shared Config fields or by clicking, and lets the
 * slide end before it reads the widgets. The helpers read rows and values out of the widget tree
 * by name. Windows are looked up in a library by id, so the same creature window serves one
 * creature after another.
 */
#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "platform/graphics/text/Utf8.h"
#include "platform/input/Input.h"
#include "platform/widgets/InputField.h"
#include "support/InterfaceFixture.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/Tooltip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/UnitAvatarLoader.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "ui/windows/world/GameStatText.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

#include <gtest/gtest.h>

namespace {

class ObjectWindowsTest : public InterfaceFixture {
protected:
    void SetUp() override { start(); }

    /// The texts of the first label of each widget of that name in the window, in their order.
    static std::vector<std::string> rowNames(std::string_view pScreenId, std::string_view pRow) {
        std::vector<std::string> names;
        // A std::function, as the lambda has to call itself by name.
        const std::function<void(Widget&)> walk = [&](Widget& pWidget) {
            for (const auto& child : pWidget.children()) {
                if (child->name != pRow) {
                    walk(*child);
                    continue;
                }
                // A matching widget gives one entry and is not searched further, so a widget of
                // the same name inside it would not be listed.
                names.push_back(firstLabel(*child));
            }
        };
        walk(*WindowLibrary::get(pScreenId));
        return names;
    }

    // Searches depth first. A label among the direct children ends the search at that level even
    // when its text is empty; the caller one level up then goes on to its next child. Without any
    // label the result is empty.
    static std::string firstLabel(Widget& pWidget) {
        for (const auto& child : pWidget.children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) return label->text();
            if (std::string text = firstLabel(*child); !text.empty()) return text;
        }
        return {};
    }

    /// The value beside a statistic's caption.
    static std::string statistic(std::string_view pScreenId, std::string_view pKey) {
        Widget* line = WindowLibrary::get(pScreenId)->find(pKey);
        // The value is taken from the last child of the line. "absent" means that the window has
        // no such line, as distinct from a line whose value is empty.
        return line ? firstLabel(*line->children().back()) : "absent";
    }

    static std::string shownName(std::string_view pScreenId) {
        return dynamic_cast<InputField&>(*WindowLibrary::get(pScreenId)->find("name")).text();
    }
};

TEST_F(ObjectWindowsTest, BackFromTheLeaderShowsTheFirstCreatureWithBothNamesKept) {
    const auto [city, citizen, leader] = foundVillage();
    Config::selectedUnit = citizen;
    Interface::showWindow("creature_window");
    frames(SLIDE_FRAMES);
    EXPECT_EQ(shownName("creature_window"), "Alda");

    // From here on the clicks change the selection themselves: the citizen's village, then the
    // leader of that village.
    click("button_village");
    ASSERT_TRUE(WindowLibrary::get("village")->isOpen());
    EXPECT_EQ(shownName("village"), "Oakham");
    click("button_leader");
    ASSERT_TRUE(WindowLibrary::get("creature_window")->isOpen());
    EXPECT_EQ(shownName("creature_window"), "Bors");

    // The same creature window was refilled for Bors in between, so the way back has to restore
    // Alda as well as the window.
    click("back");
    ASSERT_TRUE(WindowLibrary::get("village")->isOpen());
    click("back");
    ASSERT_TRUE(WindowLibrary::get("creature_window")->isOpen());
    EXPECT_EQ(shownName("creature_window"), "Alda");
    // The name field can write to the creature, so each name is checked at its source for having
    // been overwritten by the other.
    EXPECT_EQ(citizen->data.firstName, "Alda");
    EXPECT_EQ(leader->data.firstName, "Bors");
    EXPECT_EQ(city->data.cityName, "Oakham");
}

TEST_F(ObjectWindowsTest, NamesOfAnyLengthAndCharacterKeepEveryWindowWhole) {
    const auto [city, citizen, leader] = foundVillage();
    ASSERT_TRUE(leader);
    // As a save may bring them.
    const std::string marks = "<color=#FF0000>x</color><b>%s %n {0} $name$\u202E\u200F";
    // Fills up to 5000 characters, counted by Utf8::length because the two direction marks at the
    // end of the prefix take three bytes each. The run of W is wide and offers no place to break a
    // line.
    const std::string longName = marks + std::string(5000 - Utf8::length(marks), 'W');
    // Grows by the five characters of "Wide ", so it ends at exactly 5000 after 1000 rounds;
    // unlike the other name it can be broken at every space.
    std::string wordy;
    while (wordy.size() < 5000) wordy += "Wide ";
    citizen->data.firstName = longName;
    citizen->data.favorite = true;
    leader->data.firstName = marks;
    city->data.cityName = wordy;
    Kingdom& kingdom = *city->kingdom;
    kingdom.name = longName;
    kingdom.king = leader;
    Config::selectedUnit = citizen;
    Config::selectedCity = city;
    Config::selectedKingdom = kingdom;

    const float unit = gameInterface().canvas.pixelsPerUnit();
    for (const char* screen : {"creature_window", "village", "kingdom", "kingdom_list", "favorites", "world_info"}) {
        Interface::showWindow(screen);
        frames(SLIDE_FRAMES);
        ScrollWindow& window = *WindowLibrary::get(screen);
        ASSERT_TRUE(window.isOpen()) << screen;
        const Rect edges = window.screenRect();
        int labels = 0;
        const std::function<void(Widget&)> check = [&](Widget& pWidget) {
            // An inactive widget is skipped with everything beneath it, since nothing of it is
            // drawn.
            if (!pWidget.isActive()) return;
            if (auto* label = dynamic_cast<Label*>(&pWidget); label && !label->text().empty()) {
                ++labels;
                const Rect box = label->screenRect();
                const TextBlock::Picture& picture = label->picture(unit);
                const std::string what = fmt::format("{}: {}", screen, label->text().substr(0, 40));
                // The texture has a margin on both sides, so taking off two leaves the width of
                // the text in pixels. The frame is in canvas units and is scaled first: 100 units
                // at 2 pixels each allow 100.5 * 2 + 1 = 202 pixels.
                EXPECT_LE(picture.texture.width() - 2 * picture.margin, (label->frame().width + 0.5f) * unit + 1)
                    << what;
                // One and a half line heights leave room for one line but not for two, so a long
                // name must be shortened rather than wrapped.
                EXPECT_LE(label->frame().height, label->style().size * TextLayout::LINE_HEIGHT * 1.5f) << what;
                // Only the left and right edges are compared; how far a label stands up or down is
                // left open.
                EXPECT_GE(box.x, edges.x) << what;
                EXPECT_LE(box.x + box.width, edges.x + edges.width) << what;
            }
            for (const auto& child : pWidget.children()) check(*child);
        };
        check(window);
        // Keeps a window that came up nearly empty from passing for want of labels to check.
        EXPECT_GT(labels, 3) << screen;
        Interface::hideAllWindows(false);
        frames(SLIDE_FRAMES);
    }

    // Beside the longest name its figure stays whole, and inside the window.
    Interface::showWindow("world_info");
    frames(SLIDE_FRAMES);
    ScrollWindow& worldWindow = *WindowLibrary::get("world_info");
    for (const char* key : {"world_statistics_most_populated_village", "world_statistics_biggest_village"}) {
        const std::string figure = GameStatText::valueOf(key).figure;
        ASSERT_FALSE(figure.empty()) << key;
        Label* shown = nullptr;
        const std::function<void(Widget&)> find = [&](Widget& pWidget) {
            auto* label = dynamic_cast<Label*>(&pWidget);
            // Looks the figure up by its text, as it shares its line with a caption and a name of
            // 5000 characters.
            if (label && label->isActive() && label->text() == figure) shown = label;
            for (const auto& child : pWidget.children()) find(*child);
        };
        find(*worldWindow.find(key));
        ASSERT_TRUE(shown) << key;
        // The frame must be as wide as the text measures, give or take half a unit, or the figure
        // would be cut.
        EXPECT_GE(shown->frame().width + 0.5f, shown->measure().x) << key;
        const Rect box = shown->screenRect();
        EXPECT_LE(box.x + box.width, worldWindow.screenRect().x + worldWindow.screenRect().width) << key;
    }
    Interface::hideAllWindows(false);
    frames(SLIDE_FRAMES);

    Config::selectedKingdom = kingdom;
    Interface::showWindow("kingdom");
    frames(SLIDE_FRAMES);
    EXPECT_EQ(shownName("kingdom"), longName);
    // The counter is the last child of the widget that holds the name field. For 5000 characters
    // it reads "20+ / 20" and not the true length.
    const auto& counter =
        dynamic_cast<const Label&>(*WindowLibrary::get("kingdom")->find("name")->parent()->children().back());
    EXPECT_EQ(counter.text(), "20+ / 20");
    Interface::hideAllWindows();
    frames(SLIDE_FRAMES);
    // The names are compared after the windows have closed, so a shortened text written back on
    // closing would show here.
    EXPECT_EQ(kingdom.name, longName) << "what is shown short is kept whole";
    EXPECT_EQ(citizen->data.firstName, longName);
    EXPECT_EQ(city->data.cityName, wordy);
}

TEST_F(ObjectWindowsTest, ALinkPressedDuringASlideChangesNothing) {
    const auto [city, citizen, leader] = foundVillage();
    struct Link {
        const char* window;
        const char* button;
    };
    // Two ways to a village, one from the creature window and one from the kingdom window, each
    // tried from a clean start.
    for (const Link link : {Link{"creature_window", "button_village"}, Link{"kingdom", "city"}}) {
        Config::selectedUnit = citizen;
        Config::selectedKingdom = *city->kingdom;
        Interface::showWindow(link.window);
        frames(SLIDE_FRAMES);
        Widget* button = WindowLibrary::get(link.window)->find(link.button);
        ASSERT_TRUE(button) << link.button;
        // Mid-slide of another window.
        Interface::showWindow("world_info");
        frames(3);
        ASSERT_TRUE(ScrollWindow::animationActive());
        // Cleared just before the press, so that any selection the link makes is noticed.
        Config::selectedCity = {};
        // Called directly, since another window is sliding in and a click by pointer might not
        // reach the button at all.
        button->onClick();
        EXPECT_FALSE(Config::selectedCity) << link.button;
        frames(SLIDE_FRAMES);
        // After the slide has ended the village must still be closed: the press is dropped, not
        // kept for later.
        EXPECT_FALSE(WindowLibrary::get("village")->isOpen()) << link.button;
        Interface::hideAllWindows(false);
        frames(SLIDE_FRAMES);
    }
}

TEST_F(ObjectWindowsTest, TypingRenamesOnlyTheCreatureTheWindowWasFilledFrom) {
    const auto [city, citizen, leader] = foundVillage();
    Config::selectedUnit = citizen;
    Interface::showWindow("creature_window");
    frames(SLIDE_FRAMES);
    auto& field = dynamic_cast<InputField&>(*WindowLibrary::get("creature_window")->find("name"));
    field.focus();
    field.setText("Alda the Bold");
    // The typed name reaches the creature within one frame, while the window is still open.
    frames(1);
    EXPECT_EQ(citizen->data.firstName, "Alda the Bold");
    // Someone else is selected by the time the window lets go.
    Config::selectedUnit = leader;
    // Closing must not write the field to whoever is selected at that moment; Bors would become
    // "Alda the Bold".
    Interface::hideAllWindows();
    frames(SLIDE_FRAMES);
    EXPECT_EQ(leader->data.firstName, "Bors");
    EXPECT_EQ(citizen->data.firstName, "Alda the Bold");
}

TEST_F(ObjectWindowsTest, TheFavouritesAreTheLivingMarkedOnesInTheWorldsOrder) {
    City* village = newVillage("Oakham", {"Alda", "Bors", "Cora", "Dunn"});
    ASSERT_TRUE(village);
    Actor& alda = *village->units[0];
    Actor& dunn = *village->units[3];
    // Of the four, Bors is never marked and Dunn is marked but dies, which leaves Alda and Cora in
    // the order they were created.
    for (Actor* marked : {&alda, village->units[2], &dunn}) marked->data.favorite = true;
    dunn.killHimself();

    // A new kingdom folds the bar's tabs away.
    click("tab_main");
    click("open_favorites");
    EXPECT_EQ(rowNames("favorites", "favorite_unit"), (std::vector<std::string>{"Alda", "Cora"}));
    Widget& row = *WindowLibrary::get("favorites")->find("favorite_unit");
    EXPECT_EQ(firstLabel(*row.find("health")), fmt::format("{}/{}", alda.base_data.health, alda.curStats.health));

    // Both rows have a button of this name, and the click goes to the first, which is Alda's.
    click("favorite_inspect");
    ASSERT_TRUE(WindowLibrary::get("creature_window")->isOpen());
    EXPECT_EQ(shownName("creature_window"), "Alda");
    click("close");
    click("open_favorites");
    // Locating leaves the window behind, unlike inspecting, which opens another one.
    click("favorite_locate");
    EXPECT_FALSE(Interface::isWindowActive());
}

TEST_F(ObjectWindowsTest, TheKingdomListLeadsMostPopulousFirstAndFollowsTheKingdomWindow) {
    City* oakham = newVillage("Oakham", {"Alda", "Bors"});
    City* brindle = newVillage("Brindle", {"Cora", "Dunn", "Edda"});
    ASSERT_TRUE(oakham && brindle);
    Kingdom& first = *oakham->kingdom;
    Kingdom& second = *brindle->kingdom;
    first.name = "Oakreach";
    second.name = "Brindlemark";
    first.king = *oakham->units[1];
    // The world's list also holds kingdoms that are not civilisations, so these are left out
    // before the order is compared.
    const auto civilisations = [] {
        std::vector<Kingdom*> civs;
        for (Kingdom* kingdom : world().kingdoms->list)
            if (kingdom->isCiv()) civs.push_back(kingdom);
        return civs;
    };
    // Settles the order before the list window opens, Oakreach first, so that the reversal below
    // can only come from opening it.
    ASSERT_EQ(civilisations(), (std::vector<Kingdom*>{&first, &second}));

    click("tab_kingdoms");
    click("open_kingdom_list");
    // Brindlemark has three people and Oakreach two.
    EXPECT_EQ(civilisations(), (std::vector<Kingdom*>{&second, &first})) << "the world's own list is sorted";
    EXPECT_EQ(rowNames("kingdom_list", "kingdom_element"), (std::vector<std::string>{"Brindlemark", "Oakreach"}));
    // Only Oakreach has been given a king, so the click finds Bors although his kingdom stands in
    // the second row.
    click("kingdom_king");
    ASSERT_TRUE(WindowLibrary::get("creature_window")->isOpen());
    EXPECT_EQ(shownName("creature_window"), "Bors");

    click("close");
    click("open_kingdom_list");
    // The first row, so Brindlemark, which is the one renamed next.
    click("kingdom_element");
    ASSERT_TRUE(WindowLibrary::get("kingdom")->isOpen());
    EXPECT_EQ(shownName("kingdom"), "Brindlemark");
    dynamic_cast<InputField&>(*WindowLibrary::get("kingdom")->find("name")).setText("Highmarch");
    // Two newcomers raise Oakreach from two to four, past the three of the other kingdom, while
    // the list is out of sight.
    for (const char* name : {"Fenn", "Gale"}) {
        Actor* newcomer = world().createNewUnit("unit_human", oakham->zones[0]->tiles[0]);
        ASSERT_TRUE(newcomer);
        newcomer->data.firstName = name;
        oakham->addNewUnit(*newcomer);
    }
    // Closing the kingdom window is what has to bring the list up to date, with the new name as
    // well as the new order.
    click("close");
    // Closed, the list has been laid out again, and sorted anew.
    EXPECT_FALSE(WindowLibrary::get("kingdom_list")->isOpen());
    EXPECT_EQ(second.name, "Highmarch");
    EXPECT_EQ(rowNames("kingdom_list", "kingdom_element"), (std::vector<std::string>{"Oakreach", "Highmarch"}));
    EXPECT_EQ(civilisations(), (std::vector<Kingdom*>{&first, &second}));
}

TEST_F(ObjectWindowsTest, TheKingdomWindowTellsOfTheKingdomOnShowAndLeadsToAVillagesLeader) {
    City* oakham = newVillage("Oakham", {"Alda", "Bors"});
    City* brindle = newVillage("Brindle", {"Cora"});
    ASSERT_TRUE(oakham && brindle);
    Actor& bors = *oakham->units[1];
    oakham->leader = bors;
    oakham->kingdom->king = bors;
    Config::selectedKingdom = *oakham->kingdom;
    Interface::showWindow("kingdom");
    frames(SLIDE_FRAMES);
    EXPECT_EQ(statistic("kingdom", "kingdom_statistics_king"), "Bors");

    // Another kingdom in its place, as a banner brings one: its figures show at once, not half a second later.
    Config::selectedKingdom = *brindle->kingdom;
    WindowLibrary::get("kingdom")->showSameWindow();
    // Brindle's kingdom has no king, which reads "-". No frame runs between the refill and this
    // check, so a value updated with a delay would still say Bors.
    EXPECT_EQ(statistic("kingdom", "kingdom_statistics_king"), "-");
    EXPECT_FALSE(WindowLibrary::get("kingdom")->find("city_leader")->isActive()) << "Brindle has no leader";

    Config::selectedKingdom = *oakham->kingdom;
    WindowLibrary::get("kingdom")->showSameWindow();
    frames(SLIDE_FRAMES);
    click("city_leader");
    ASSERT_TRUE(WindowLibrary::get("creature_window")->isOpen());
    EXPECT_EQ(shownName("creature_window"), "Bors");
    // The leader's window leads back to his own village, so the statistics below belong to Oakham
    // and not to Brindle.
    click("button_village");
    ASSERT_TRUE(WindowLibrary::get("village")->isOpen());
    EXPECT_EQ(statistic("village", "village_statistics_leader"), "Bors");
    EXPECT_EQ(statistic("village", "village_statistics_kingdom"), oakham->kingdom->name);
}

TEST_F(ObjectWindowsTest, ACaptionEndsBeforeItsFigureAsItsLanguageWritesIt) {
    City* oakham = newVillage("Oakham", {"Alda"});
    ASSERT_TRUE(oakham);
    Config::selectedKingdom = *oakham->kingdom;
    // The second language ends its captions with the full-width colon, a different character from
    // the plain one of the other two.
    for (const auto& [language, end] : {std::pair{"en", ":"}, {"cz", "："}, {"he", ":"}}) {
        // Changed while the window is closed, so that opening it has to fetch the texts anew.
        LocalizedTextManager::setLanguage(language);
        Interface::showWindow("kingdom");
        frames(SLIDE_FRAMES);
        EXPECT_EQ(firstLabel(*WindowLibrary::get("kingdom")->find("kingdom_statistics_age")),
                  LocalizedTextManager::getText("kingdom_statistics_age") + end)
            << language;
        WindowLibrary::get("kingdom")->clickHide();
        frames(SLIDE_FRAMES);
    }
    // The language is shared by the whole program, so it is set back for the tests that follow.
    LocalizedTextManager::setLanguage("en");
}

TEST_F(ObjectWindowsTest, ThePictureIsTheCreaturesOwnBodyHeadAndItem) {
    const Village village = foundVillage();
    ASSERT_TRUE(village.citizen);
    Actor& alda = *village.citizen;
    UnitAvatarLoader avatar(Vec2(40));
    avatar.load(alda);
    const Actor::AttachedParts attached = alda.attachedParts();
    ASSERT_TRUE(attached.head.sprite) << "a grown human wears a head of its own";
    // Pointers are compared, so the picture has to use the very sprites the creature wears in the
    // world, the body first and the head after it.
    EXPECT_EQ(avatar.parts(), (std::vector<const Sprite*>{alda.spriteRenderer.sprite, attached.head.sprite}));

    Actor* baby = world().createNewUnit("baby_human", alda.currentTile);
    ASSERT_TRUE(baby);
    avatar.load(*baby);
    // The same loader is used again: the head left from Alda must go, as the baby's picture is its
    // body alone.
    EXPECT_EQ(avatar.parts(), (std::vector<const Sprite*>{baby->spriteRenderer.sprite}));
}

TEST_F(ObjectWindowsTest, ABoatTellsItsPassengersAndWhetherItWaitsForMore) {
    Actor* ferry = world().createNewUnit("boat_transport", &world().tilesList[0]);
    ASSERT_TRUE(ferry);
    Boat& boat = *ferry->getComponent<Boat>();
    const auto [city, citizen, leader] = foundVillage();
    ASSERT_TRUE(leader);
    // Both villagers are put aboard directly, which makes the two passengers expected below.
    boat.setUnitInside(*citizen, true);
    boat.setUnitInside(*leader, true);
    boat.setState(BoatState::TransportDoLoading);
    Config::selectedUnit = *ferry;
    Interface::showWindow("creature_window");
    frames(SLIDE_FRAMES);
    // A fact is a caption with its value beside it.
    const auto fact = [](std::string_view pKey) -> std::string {
        const std::string caption = LocalizedTextManager::getText(pKey);
        std::string value = "absent";
        const std::function<void(Widget&)> walk = [&](Widget& pWidget) {
            const auto& line = pWidget.children();
            // Stops one short of the end, as the last child has no neighbour to hold a value.
            // Written as i + 1 < size, the test also holds for an empty list, where size() - 1
            // would wrap around.
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                const auto* label = dynamic_cast<const Label*>(line[i].get());
                if (label && label->text() == caption && pWidget.isActiveInTree())
                    value = dynamic_cast<const Label&>(*line[i + 1]).text();
            }
            for (const auto& child : line) walk(*child);
        };
        walk(*WindowLibrary::get("creature_window"));
        return value;
    };
    EXPECT_EQ(fact("passengers"), "2");
    EXPECT_EQ(fact("status"), LocalizedTextManager::getText("status_waiting_for_passengers"));
    boat.setState(BoatState::TransportGoUnloading);
    // The state was changed behind the open window, so the window is filled again before the line
    // is looked for.
    WindowLibrary::get("creature_window")->showSameWindow();
    // Not an empty value: while unloading, the boat has no status line on show at all.
    EXPECT_EQ(fact("status"), "absent");
}

} // namespace
