/*
 * Plays through the saves list and the slot window with clicks and frames, while SaveManager works
 * on files that the tests prepare, damage or block beforehand. A slot click sets
 * Config::currentSlot and opens the slot window, whose texts and preview are then read back by
 * widget name. Pictures are compared by sprite pointer: slots without a usable picture share one
 * sprite, so an untouched slot serves as the reference. Files must be in place before the list
 * opens, and a slide must end before the next click counts.
 */
#include "persistence/saves/SaveManager.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "render/layers/MapLayer.h"
#include "support/InterfaceFixture.h"
#include "ui/GameInterface.h"
#include "ui/NameTip.h"
#include "ui/localisation/LocalizedText.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/windows/LevelPreview.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class SavesWindowTest : public InterfaceFixture {
protected:
    SavesWindowTest() { start(); }

    /// From the map, as the player gets there.
    void openSlot(int pSlot) {
        // Closing everything first lets a test call this repeatedly, whichever windows the
        // previous step left open.
        ScrollWindow::hideAllEvent(false);
        WindowLibrary::get("saves")->clickShow();
        // A click during the slide would be dropped, so the list has to come to rest first.
        frames(SLIDE_FRAMES);
        click(fmt::format("slot_{}", pSlot));
    }

    static ScrollWindow& slotWindow() { return *WindowLibrary::get("save_slot"); }
    static bool shows(std::string_view pName) { return slotWindow().find(pName)->isActive(); }
    // Without a button name this finds the window's own preview, otherwise the one inside that
    // slot's button. The names must exist, because the results of find are dereferenced unchecked.
    static LevelPreview& preview(ScrollWindow& pWindow, std::string_view pButton = {}) {
        Widget& holder = pButton.empty() ? pWindow : *pWindow.find(pButton);
        return static_cast<LevelPreview&>(*holder.find("preview"));
    }
    // A line keeps its value in its last child, which has to be a Label for this cast to hold.
    static std::string value(std::string_view pLine) {
        return static_cast<Label&>(*slotWindow().find(pLine)->children().back()).text();
    }

    std::optional<Game> game;
};

TEST_F(SavesWindowTest, ThirtySlotsReadLeftToRightAndTopToBottom) {
    ScrollWindow& saves = *WindowLibrary::get("saves");
    saves.clickShow();
    frames(SLIDE_FRAMES);
    const auto centre = [&saves](int pSlot) {
        return saves.find(fmt::format("slot_{}", pSlot))->screenRect().center();
    };
    // Neighbouring slots lie 65 layout units apart, so this is the number of pixels in one unit.
    // Dividing by it keeps the checks below independent of screen size.
    const float unit = (centre(2) - centre(1)).x / 65;
    EXPECT_GT(unit, 0);
    for (int slot = 1; slot <= SaveManager::SLOTS; ++slot) {
        const Vec2 offset = (centre(slot) - centre(2)) / unit;
        // Slot 2 is the origin, in the middle of the top row. Slot 6, for example, has column 5 %
        // 3 - 1 = 1 and row 5 / 3 = 1, so it is expected at (65, -65); y falls from row to row.
        EXPECT_NEAR(offset.x, 65.0f * ((slot - 1) % 3 - 1), 0.01f) << slot;
        EXPECT_NEAR(offset.y, -65.0f * ((slot - 1) / 3), 0.01f) << slot;
    }
    EXPECT_FALSE(saves.find("slot_31"));
}

TEST_F(SavesWindowTest, AnEmptySlotOffersASaveAndAFullOneItsWorld) {
    openSlot(4);
    EXPECT_TRUE(slotWindow().isOpen());
    EXPECT_TRUE(shows("slot_empty"));
    EXPECT_FALSE(shows("slot_saved"));
    // Nothing saved yet, so the slot window shows the living world.
    EXPECT_EQ(preview(slotWindow()).sprite->texture, &world().worldLayer->texture());

    // A successful save closes all windows, which is why the slot has to be opened again to see
    // the result.
    click("slot_save");
    EXPECT_FALSE(ScrollWindow::isWindowActive());
    openSlot(4);
    EXPECT_EQ(Config::currentSlot, 4);
    EXPECT_TRUE(shows("slot_saved"));
    EXPECT_EQ(value("slot_time"), "y:1, m:1");
    EXPECT_EQ(value("slot_size"), "2x2");
    EXPECT_EQ(value("slot_name"), slotWindow().titleText.text());
    const Sprite* saved = preview(*WindowLibrary::get("saves"), "slot_4").sprite;
    EXPECT_EQ(saved->width(), MapBox::width);
    // Slot 5 was never saved, so a different pointer means that slot 4 now shows a picture of its
    // own.
    EXPECT_NE(saved, preview(*WindowLibrary::get("saves"), "slot_5").sprite);

    click("slot_delete");
    EXPECT_FALSE(Files::exists(SaveManager::getPath(4)));
    openSlot(4);
    EXPECT_TRUE(shows("slot_empty"));
    // After the deletion both slots are empty and must share one sprite again; a preview still
    // holding the deleted picture would fail here.
    EXPECT_EQ(preview(*WindowLibrary::get("saves"), "slot_4").sprite,
              preview(*WindowLibrary::get("saves"), "slot_5").sprite);
}

TEST_F(SavesWindowTest, DamageShowsAsSuchAndAFailedSaveKeepsTheWindowOpen) {
    // The signature is that of a real PNG, so the damage only comes to light once the rest is
    // decoded.
    Files::write(SaveManager::getPngPath(6), "\x89PNG\r\n\x1a\n and then nothing good");
    WindowLibrary::get("saves")->clickShow();
    frames(SLIDE_FRAMES);
    EXPECT_EQ(preview(*WindowLibrary::get("saves"), "slot_6").sprite,
              preview(*WindowLibrary::get("saves"), "slot_7").sprite);

    // A save that cannot be read is said to be damaged, not taken for the slot looked at before.
    Config::currentSlot = 9;
    // Without an argument saveSlot writes to Config::currentSlot, here 9. This sound save is
    // looked at first, so that its name and size would show up if a damaged slot left old values
    // standing.
    ASSERT_TRUE(SaveManager::saveSlot());
    Files::write(SaveManager::getPath(10), "bm90IGEgd29ybGQ=");
    // As damaged as that: a field of the wrong kind.
    Files::write(SaveManager::getPath(11),
                 Base64::encode(Zlib::compress(R"({"saveVersion":7,"width":"2","height":2,"mapStats":{"name":"K"}})")));
    openSlot(9);
    const std::string name = value("slot_name");
    for (const int damaged : {10, 11}) {
        openSlot(damaged);
        // A damaged file still counts as a saved slot, so the window does not present it as empty.
        EXPECT_TRUE(shows("slot_saved")) << damaged;
        EXPECT_EQ(value("slot_name"), LocalizedTextManager::getText("slot_damaged")) << damaged;
        EXPECT_NE(value("slot_name"), name) << damaged;
        EXPECT_EQ(value("slot_size"), "?") << damaged;
    }

    // A file where the slot's folder belongs: nothing can be written there.
    Files::write(SaveManager::getDirPath(8), "in the way");
    openSlot(8);
    click("slot_save");
    EXPECT_TRUE(slotWindow().isOpen());
    EXPECT_TRUE(shows("slot_empty"));
    EXPECT_EQ(gameInterface().centerTip.label.text(), LocalizedTextManager::getText("save_failed_slot_empty"));

    // A folder where the picture belongs: the world's file is written first, and then put back.
    ASSERT_TRUE(SaveManager::saveSlot(12));
    const std::optional<std::string> earlier = Files::read(SaveManager::getPath(12));
    ASSERT_TRUE(Files::remove(SaveManager::getPngPath(12)));
    // The folder gets a child so that it is not empty and cannot simply be removed to make way for
    // the picture.
    ASSERT_TRUE(Files::createFolder(SaveManager::getPngPath(12) + "/in the way"));
    openSlot(12);
    click("slot_overwrite");
    EXPECT_TRUE(slotWindow().isOpen());
    EXPECT_EQ(gameInterface().centerTip.label.text(), LocalizedTextManager::getText("save_failed"));
    // Compares the whole content. As earlier holds a value, a world file that was lost rather than
    // restored fails too.
    EXPECT_EQ(Files::read(SaveManager::getPath(12)), earlier);
}

TEST_F(SavesWindowTest, APictureLargerThanAnyWorldIsNotDecodedAndShowsAsDamaged) {
    constexpr int LARGEST = Toolbox::LARGEST_FILE_PICTURE_SIDE;
    // The limit applies to each side and includes LARGEST itself: one pixel more in either
    // direction is refused, even where the picture is only one pixel across the other way.
    const std::pair<int, int> sizes[] = {{LARGEST, LARGEST}, {LARGEST + 1, 1}, {1, LARGEST + 1}};
    // The sizes go to slots 1, 2 and 3 in this order, and the checks at the end rely on it.
    for (int slot = 1; const auto& [width, height] : sizes) {
        ASSERT_TRUE(Files::write(SaveManager::getPngPath(slot++), encodePng(Image(width, height, {0, 0, 255, 255}))));
    }
    // A small picture with bytes after its end, which are never decoded, but would be read.
    std::string padded = encodePng(Image(2, 2, {0, 0, 255, 255}));
    // Fills up with zero bytes to exactly the permitted file size. Slot 4 gets this file and must
    // still show its 2 pixel wide picture, while slot 5 gets one byte more and must be refused.
    padded.resize(Toolbox::LARGEST_FILE_PICTURE_BYTES);
    ASSERT_TRUE(Files::write(SaveManager::getPngPath(4), padded));
    ASSERT_TRUE(Files::write(SaveManager::getPngPath(5), padded + '\0'));
    ScrollWindow& saves = *WindowLibrary::get("saves");
    saves.clickShow();
    frames(SLIDE_FRAMES);
    // Slot 6 has no file at all; its sprite is the one that refused pictures fall back to.
    const Sprite* damaged = preview(saves, "slot_6").sprite;
    EXPECT_EQ(preview(saves, "slot_1").sprite->width(), LARGEST);
    EXPECT_EQ(preview(saves, "slot_2").sprite, damaged);
    EXPECT_EQ(preview(saves, "slot_3").sprite, damaged);
    EXPECT_EQ(preview(saves, "slot_4").sprite->width(), 2);
    EXPECT_EQ(preview(saves, "slot_5").sprite, damaged);
}

// A wide screen holds the list and the slot side by side. An upright one has room for one window: the slot stands in
// the middle, and the list peeks in at the left edge as the way back.
TEST_F(SavesWindowTest, TheListWaitsWhollyBesideTheSlotWhereTheScreenHoldsBoth) {
    const struct {
        Vec2i screen;
        bool sideBySide;
    } cases[] = {{{1280, 720}, true}, {{720, 1280}, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.screen.x);
        Screen::setSize(each.screen.x, each.screen.y);
        openSlot(2);
        ScrollWindow& list = *WindowLibrary::get("saves");
        ASSERT_TRUE(slotWindow().isOpen() && list.isOpen());
        const Rect screen{0, 0, static_cast<float>(each.screen.x), static_cast<float>(each.screen.y)};
        // Touching the screen's edge still counts as being on it.
        const auto onScreen = [&screen](const Widget& pWidget) {
            const Rect rect = pWidget.screenRect();
            return rect.x >= screen.x && rect.right() <= screen.right() && rect.y >= screen.y &&
                   rect.top() <= screen.top();
        };
        EXPECT_TRUE(onScreen(slotWindow()));
        EXPECT_TRUE(onScreen(*slotWindow().find("close")));
        if (each.sideBySide) {
            EXPECT_TRUE(onScreen(list));
            EXPECT_TRUE(onScreen(*list.find("close")));
            EXPECT_FALSE(list.screenRect().overlaps(slotWindow().screenRect()));
            EXPECT_LT(list.screenRect().x, slotWindow().screenRect().x);
        } else {
            EXPECT_NEAR(slotWindow().screenRect().center().x, screen.center().x, 1);
            // Only some part of the list has to remain visible here, so its right edge must lie
            // beyond the screen's left one.
            EXPECT_GT(list.screenRect().right(), 0);
        }

        // Back to the list alone, in the middle.
        slotWindow().clickHide();
        frames(SLIDE_FRAMES);
        // An x of 0 is the middle: the list has to give up the place it took beside the slot
        // window.
        EXPECT_EQ(list.position.x, 0);
        EXPECT_TRUE(onScreen(list));
    }
}

TEST_F(SavesWindowTest, ASlotClickDuringASlideIsDropped) {
    WindowLibrary::get("saves")->clickShow();
    frames(SLIDE_FRAMES);
    // Showing the open window again starts a new slide, and two frames later it is still under
    // way. The assertion below guards this, as the test would prove nothing with the window at
    // rest.
    WindowLibrary::get("saves")->showSameWindow();
    frames(2);
    ASSERT_TRUE(ScrollWindow::animationActive());
    const std::optional<Vec2> pixel = gameInterface().canvas.reach("slot_3");
    ASSERT_TRUE(pixel);
    Input::Inject::mouseMove(*pixel);
    Input::Inject::mouseButton(MouseButton::Left, true);
    frames(1);
    // Press and release fall in separate frames at the same pixel, which makes a complete click,
    // not just a press.
    Input::Inject::mouseButton(MouseButton::Left, false);
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(slotWindow().isOpen());
    EXPECT_NE(Config::currentSlot, 3);
}

} // namespace
