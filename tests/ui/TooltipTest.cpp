/*
 * Covers the tooltip from its text to its place on screen. The first tests call the text builders
 * directly: the two columns, an item's history and its name, with a sweep over the asset libraries
 * for missing words. The later ones start the interface and use the one shared Tooltip::instance.
 * What a tip is about travels through static fields such as info_tip and info_city, or through the
 * selection in Config, so these must be set before show() is called.
 */
#include "ui/Tooltip.h"

#include "assets/AssetManager.h"
#include "assets/ResourceAsset.h"
#include "assets/creatures/ActorTrait.h"
#include "assets/items/ItemAffixes.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/items/ActorEquipment.h"
#include "creatures/items/ItemData.h"
#include "creatures/items/ItemTools.h"
#include "platform/widgets/Label.h"
#include "support/InterfaceFixture.h"
#include "support/LibrariesTest.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "world/Config.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <regex>

namespace {

/// What the player reads, without the colours.
std::string plain(const std::string& pMarkup) {
    // Removes only the colour tags, both opening and closing; line breaks and dashes stay, as the
    // tests compare them.
    return std::regex_replace(pMarkup, std::regex("<color=[^>]*>|</color>"), "");
}

TEST(TooltipColumns, GainsComeFirstAndOneLineOfDashesPartsThemFromLosses) {
    LocalizedTextManager::init();
    struct Case {
        std::vector<TooltipOpinionInfo> parts;
        std::string values;
    };
    // Both groups run from high to low, so the mildest loss comes first: 12, 5, then -2, -30. The
    // dashes appear only where there are gains as well as losses.
    const Case cases[] = {
        {{{"opinion_king", 12}, {"opinion_zones", -30}, {"opinion_power", 5}, {"opinion_distance", -2}},
         "+12\n+5\n---\n-2\n-30"},
        {{{"opinion_king", -3}, {"opinion_zones", -1}}, "-1\n-3"},
        {{{"opinion_king", 4}, {"opinion_zones", 9}}, "+9\n+4"},
    };
    for (const Case& each : cases) {
        TooltipColumns columns;
        columns.addSorted(each.parts);
        EXPECT_EQ(plain(columns.values), each.values);
        // Labels and values are separate texts shown side by side, so a missing line in one would
        // pair every later label with the wrong number. The first case has five lines and thus
        // four breaks in both.
        EXPECT_EQ(std::count(columns.labels.begin(), columns.labels.end(), '\n'),
                  std::count(each.values.begin(), each.values.end(), '\n'))
            << "the labels keep to the values' lines";
    }
    TooltipColumns mixed;
    mixed.addSorted({{"opinion_king", 12}, {"opinion_zones", -30}});
    // Each number carries its own colour tag, while the dashes stay outside of any.
    EXPECT_EQ(mixed.values, "<color=#43FF43>+12</color>\n---\n<color=#FB2C21>-30</color>");
}

TEST(TooltipColumns, AnItemLineShowsItsSignAndColourAndNothingForZero) {
    LocalizedTextManager::init();
    struct Case {
        int value;
        bool percent;
        bool color;
        std::string shown;
    };
    // 0.9 is cut to 0 before the call, and a zero adds no line at all. With color off the number
    // turns white and loses its plus sign as well.
    const Case cases[] = {
        {static_cast<int>(0.9f), false, true, ""},
        {5, true, true, "<color=#43FF43>+5%</color>"},
        {-10, true, true, "<color=#FB2C21>-10%</color>"},
        {7, false, false, "<color=#ffffff>7</color>"},
    };
    for (const Case& each : cases) {
        TooltipColumns columns;
        columns.addItemText("speed", each.value, each.percent, each.color);
        EXPECT_EQ(columns.values, each.shown) << each.value;
    }
}

TEST(TooltipText, AnItemOfThisYearIsOneYearOldAndItsMakerIsWrittenAsTyped) {
    LocalizedTextManager::init();
    ItemData item{.year = 30, .id = "sword", .material = "iron", .prefix = "0", .suffix = "0"};
    // The year of making counts as the first: 30 - 30 + 1 = 1 in the singular, and a year later 2
    // in the plural.
    EXPECT_EQ(Tooltip::itemHistory(item, 30), "Made 1 year ago");
    EXPECT_EQ(Tooltip::itemHistory(item, 31), "Made 2 years ago");

    // Names are the player's own text and may look like a placeholder or a colour tag. Neither may
    // take effect: what is filled in must not be searched for placeholders again.
    item.by = "$item_creator_years$ <color=#FF0000>Red";
    item.from = "$year_ending$";
    const std::string history = Tooltip::itemHistory(item, 30);
    EXPECT_NE(history.find("$item_creator_years$"), std::string::npos) << history;
    EXPECT_NE(history.find("of $year_ending$, 1 year ago"), std::string::npos) << history;
    // The additional bracket in front breaks the tag, so that the label prints it instead of
    // colouring the text.
    EXPECT_NE(history.find("<<color=#FF0000>Red"), std::string::npos) << "shown as typed, not as a colour";
    item.by = std::string(5000, 'W');
    // The limit holds for the whole sentence, so an overlong name has to be cut before it is
    // filled in.
    EXPECT_LT(Tooltip::itemHistory(item, 30).size(), 120) << "a tip, not a page";
}

using TooltipWords = LibrariesTest;

/// Whatever a smith or a birth can make, every kind with its materials, prefixes and suffixes; and every trait and
/// resource that a window shows.
TEST_F(TooltipWords, EveryItemTraitAndResourceIsNamedInEnglish) {
    LocalizedTextManager::init();
    const auto inPool = [](const ItemAsset& pAffix, const std::string& pPool) {
        // The commas around both sides make sure that only whole entries match: in "ring,amulet"
        // the search for ",ring," succeeds, while ",rin," finds nothing.
        return ("," + pAffix.pool + ",").find("," + pPool + ",") != std::string::npos;
    };
    for (const ItemAsset* kind : AssetManager::items.list) {
        // Kinds with a leading underscore or without materials are passed over, as no finished
        // item is expected of them.
        if (kind->id.starts_with('_') || kind->materials.empty()) continue;
        for (const std::string& material : kind->materials) {
            for (const ItemAsset* prefix : AssetManager::items_prefix.list) {
                if (!inPool(*prefix, kind->pool)) continue;
                for (const ItemAsset* suffix : AssetManager::items_suffix.list) {
                    if (!inPool(*suffix, kind->pool)) continue;
                    const ItemData item{
                        .id = kind->id, .material = material, .prefix = prefix->id, .suffix = suffix->id};
                    const std::string name = Tooltip::itemName(item);
                    // A name containing this marker counts as untranslated. The ASSERT ends the
                    // test at the first one, since a single missing word would otherwise be
                    // reported for each combination it occurs in.
                    ASSERT_EQ(name.find("LOC_ER_"), std::string::npos) << name;
                }
            }
        }
    }
    // The comparison includes the last value, so an equipment type added at the end is covered
    // without a change here, as long as lastValue follows the enum.
    for (int type = 0; type <= static_cast<int>(lastValue(EquipmentType{})); ++type) {
        // The empty ending stands for the class name alone; the others are appended to it to form
        // keys of their own.
        for (const char* ending : {"", "_rare", "_epic", "_legendary"}) {
            const std::string key = std::string(ItemTools::getItemClass(static_cast<EquipmentType>(type))) + ending;
            EXPECT_TRUE(LocalizedTextManager::stringExists(key)) << key;
        }
    }
    for (const ResourceAsset* resource : AssetManager::resources.list)
        EXPECT_TRUE(LocalizedTextManager::stringExists(resource->id)) << resource->id;
    // Traits are looked up with a prefix in front of their id, whereas resources use the bare id.
    for (const ActorTrait* trait : AssetManager::traits.list)
        EXPECT_TRUE(LocalizedTextManager::stringExists("trait_" + trait->id)) << trait->id;
}

class TooltipTest : public InterfaceFixture {};

TEST_F(TooltipTest, ThereIsNoTipForWhatIsNoLongerThere) {
    start();
    Tooltip& tip = *Tooltip::instance;
    Widget& source = *gameInterface().canvas.find("tab_main");
    // Opens a tip that works, so that the next check proves show() takes down a visible tip and
    // does not merely refuse to open one.
    tip.show(source, "normal", "gamePaused");
    ASSERT_TRUE(tip.isActive());

    Config::selectedCity = {};
    // The resource itself is valid, so the missing city is the only reason for the tip to vanish.
    Tooltip::info_resource = AssetManager::resources.get("gold");
    tip.show(source, "resource");
    EXPECT_FALSE(tip.isActive()) << "no city is selected";

    Tooltip::info_kingdom = nullptr;
    tip.show(source, "kingdom");
    EXPECT_FALSE(tip.isActive());

    // This tip reads its numbers from info_city, so with none set there is nothing to show.
    Tooltip::info_tip = "loyalty";
    Tooltip::info_city = {};
    tip.show(source, "tip");
    EXPECT_FALSE(tip.isActive());
}

} // namespace

namespace {

TEST_F(TooltipTest, ACapitalThatWasOnceAnOrdinaryCityOwesItsLoyaltyToBeingTheCapital) {
    start();
    const Village village = foundVillage();
    ASSERT_TRUE(village.city);
    City& city = *village.city;
    Kingdom& kingdom = *city.kingdom;
    // With no capital the city is rated as an ordinary one, which leaves a new-city share stored
    // in its loyalty. The assertion below makes sure that this leftover exists before the city is
    // promoted.
    kingdom.capital = nullptr;
    city.getRelationRating();
    ASSERT_GT(city.loyalty._opinion_new_city, 0) << "rated as a young city first";
    kingdom.capital = &city;

    Config::selectedKingdom = kingdom;
    Interface::showWindow("kingdom");
    frames(SLIDE_FRAMES);
    click("loyalty");
    const Tooltip& tip = *Tooltip::instance;
    ASSERT_TRUE(tip.isActive());
    // The total, an empty line, then a single share. A leftover from the first rating would show
    // up as a further line, here and in the labels.
    EXPECT_EQ(plain(tip.statsValues.text()), "100\n\n+100");
    EXPECT_EQ(plain(tip.statsDescription.text()), LocalizedTextManager::getText("opinion_total") + "\n\n" +
                                                      LocalizedTextManager::getText("opinion_capital"));
}

TEST_F(TooltipTest, ItHangsBelowItsIconAndMovesAboveOrBesideItAtTheEdges) {
    start();
    Widget& layer = gameInterface().overlay;
    Tooltip& tip = *Tooltip::instance;
    Tooltip::info_tip = "loyalty_placeholder";
    struct Case {
        const char* where;
        Vec2 anchor;
        Vec2 offset;
    };
    // The offsets keep each icon 2 units inside its edge, leaving no room for the tip on that
    // side.
    const Case cases[] = {
        {"in the middle", Anchor::CENTER, {}},
        {"at the bottom", Anchor::BOTTOM, {0, 2}},
        {"at the left", Anchor::LEFT, {2, 0}},
        {"at the right", Anchor::RIGHT, {-2, 0}},
    };
    for (const Case& each : cases) {
        Widget& icon = layer.add();
        icon.size = {16, 16};
        icon.pin(each.anchor, each.offset);
        frames(1);
        tip.show(icon, "tip");
        // The tip is laid out in this frame; its place can be read only afterwards.
        frames(1);
        const Rect object = icon.frame();
        const Rect panel = tip.frame();
        const std::string where = each.where;
        if (where == "in the middle") {
            // y grows upwards, so a panel hanging below has its top at the icon's lower edge,
            // which is object.y.
            EXPECT_FLOAT_EQ(panel.top(), object.y) << where;
            EXPECT_FLOAT_EQ(panel.center().x, object.center().x) << where;
        } else if (where == "at the bottom") {
            EXPECT_FLOAT_EQ(panel.y, object.top()) << where;
        } else {
            const bool left = where == "at the left";
            // At a side edge the tip turns inwards: at the left its left side meets the icon's
            // right side, at the right it is the other way round.
            EXPECT_FLOAT_EQ(left ? panel.x : panel.right(), left ? object.right() : object.x) << where;
            EXPECT_FLOAT_EQ(panel.center().y, object.center().y) << where;
        }
        EXPECT_GE(panel.y, 0) << where;
        EXPECT_LE(panel.top(), layer.frame().height) << where;
        // Each case gets an icon of its own, so the old one must go before the next is placed.
        icon.destroy();
    }
}

TEST_F(TooltipTest, NoTextOfAnItemLiesUnderItsPicture) {
    start();
    Tooltip& tip = *Tooltip::instance;
    Widget& source = *gameInterface().canvas.find("tab_main");
    // The short name fits on one line, so the description comes up right below it; the long one wraps.
    const ActorEquipmentSlot items[] = {
        {EquipmentType::Ring, ItemData{.year = 1,
                                       .by = "Alda",
                                       .from = "Oakham",
                                       .id = "ring",
                                       .material = "bone",
                                       .prefix = "0",
                                       .suffix = "0",
                                       .type = EquipmentType::Ring}},
        {EquipmentType::Amulet, ItemData{.year = 1,
                                         .by = "Alda",
                                         .from = "Oakham",
                                         .id = "amulet",
                                         .material = "adamantine",
                                         .prefix = "uncomfortable",
                                         .suffix = "protection",
                                         .type = EquipmentType::Amulet}},
    };
    for (const char* language : {"en", "cz", "he", "fa"}) {
        LocalizedTextManager::setLanguage(language);
        // Zero means not measured yet. It is reset for each language, since line heights are only
        // comparable within one.
        float shortTitle = 0;
        for (const ActorEquipmentSlot& item : items) {
            SCOPED_TRACE(fmt::format("{}, {}", language, item.data->id));
            // The tip gets a pointer into items, not into a copy, which works because the array
            // outlives the loop.
            Tooltip::info_equipment_slot = &item;
            tip.show(source, "equipment");
            frames(SLIDE_FRAMES);
            ASSERT_TRUE(tip.isActive());
            ASSERT_TRUE(tip.icon.isActiveInTree());
            const Rect picture = tip.icon.screenRect();
            const Rect panel = tip.screenRect();
            // Guards against a picture that avoids the texts only by sticking out of the panel.
            EXPECT_TRUE(panel.x <= picture.x && picture.right() <= panel.right() && panel.y <= picture.y &&
                        picture.top() <= panel.top())
                << "the panel makes room for it";
            for (const Label* text : {&tip.title, &tip.description, &tip.statsDescription, &tip.statsValues}) {
                // A hidden text could not visibly collide, so the check below would mean little
                // without this one.
                ASSERT_TRUE(text->isActiveInTree());
                EXPECT_FALSE(text->screenRect().overlaps(picture)) << plain(text->text());
            }
            // No Chinese name of an item is long enough to wrap.
            if (shortTitle == 0) {
                shortTitle = tip.title.frame().height;
            } else if (language != std::string_view("cz")) {
                EXPECT_GT(tip.title.frame().height, shortTitle) << "the long name wraps";
            }
        }
    }
}

} // namespace
