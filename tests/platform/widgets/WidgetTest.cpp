/*
 * Plays a user at a real canvas: input is injected, whole frames are run, and the tests then look
 * at layout, hits, events or the pixels drawn. The fixture's helpers build on one another, as
 * click finds a widget by name and sends a press and a release through pointer, which runs a frame
 * for each. Tests that only need positions call layOut themselves. Positions on the screen are in
 * pixels and widget sizes in units, with canvas.pixelsPerUnit() between them and y rising upwards.
 */
#include "platform/graphics/Image.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"

#include <gmock/gmock.h>

namespace {

class Widgets : public testing::Test {
protected:
    // Destroyed objects are freed last, so a widget that is destroyed by a handler during the step
    // stays in memory until the step and the layout are done with it.
    void frames(int pCount = 1) {
        for (int i = 0; i < pCount; ++i) {
            Input::beginFrame();
            canvas.step(1.0f / 60);
            canvas.layOut();
            freeDestroyedObjects();
        }
    }

    void pointer(Vec2 pPixel, bool pDown) {
        Input::Inject::mouseMove(pPixel);
        // The button is injected only when its state changes, so repeated calls with pDown true
        // move a held pointer, which makes a drag.
        if (pDown != Input::isHeld(MouseButton::Left)) Input::Inject::mouseButton(MouseButton::Left, pDown);
        frames();
    }

    void click(std::string_view pName) {
        const std::optional<Vec2> pixel = canvas.reach(pName);
        // A failed assertion here leaves only click, and the calling test runs on.
        ASSERT_TRUE(pixel) << pName;
        pointer(*pixel, true);
        pointer(*pixel, false);
    }

    void press(Key pKey) {
        Input::Inject::key(pKey, true);
        Input::Inject::key(pKey, false);
        frames();
    }

    static Widget& addBox(Widget& pParent, Vec2 pSize) {
        Widget& box = pParent.add();
        box.size = pSize;
        return box;
    }

    /// Twenty buttons, named by their number, of which five are in view.
    ScrollView& addList() {
        auto& list = canvas.add<ScrollView>(Axis::Vertical);
        list.size = {100, 100};
        for (int i = 0; i < 20; ++i) {
            Widget& row = addBox(list.content, {0, 20});
            row.name = std::to_string(i);
            row.onClick += [this, i] { clicked.push_back(i); };
        }
        return list;
    }

    Canvas canvas;
    std::vector<int> clicked;
};

TEST(CanvasScale, IsWholeWhereItCanBeAndAlwaysLeavesTheReferenceSize) {
    const std::pair<Vec2, float> cases[] = {
        {{1280, 720}, 2}, {{1920, 1080}, 3}, {{720, 1280}, 2}, {{7680, 4320}, 5}, {{800, 525}, 1.5f}};
    // 1920 x 1080 at 3 leaves 640 x 360 units, and 800 x 525 at 1.5 leaves 350 on the short side,
    // the least of all the cases.
    for (const auto& [screen, scale] : cases) EXPECT_FLOAT_EQ(Canvas::scaleFor(screen), scale) << screen.x;
}

TEST_F(Widgets, FlowsShareOutTheRoom) {
    Widget& column = addBox(canvas, {104, 0});
    column.layout = {.flow = Flow::Column, .spacing = 4, .padding = Insets::all(2)};
    Widget& row = column.add();
    row.layout = {.flow = Flow::Row, .spacing = 5};
    addBox(row, {20, 10});
    addBox(row, {50, 50}).setActive(false);
    Widget& growing = addBox(row, {0, 6});
    growing.grow = 1;
    Widget& grid = column.add();
    grid.layout = {.flow = Flow::Grid, .spacing = 2, .justify = 0.5f};
    for (int i = 0; i < 4; ++i) addBox(grid, {30, 30});
    canvas.layOut();

    // The padding leaves the row 100 units. The inactive box takes neither room nor spacing, so
    // the growing one gets 100 - 20 - 5 = 75 and starts at 25; being 6 high in a row of 10, it
    // stands at 2.
    EXPECT_EQ(growing.frame(), (Rect{25, 2, 75, 6}));
    // Three cells fit on a line, 3 x 30 + 2 x 2 = 94. The fourth is alone on the lower line,
    // centred at (100 - 30) / 2 = 35.
    EXPECT_EQ(grid.children()[3]->frame(), (Rect{35, 0, 30, 30}));
    EXPECT_EQ(column.frame().size(), Vec2(104, 2 + 10 + 4 + 62 + 2));
    EXPECT_EQ(column.screenRect().center(), Screen::rect().center());
}

TEST_F(Widgets, ATurnedAndScaledWidgetIsHitWhereItShows) {
    Widget& bar = addBox(canvas, {40, 10});
    bar.blocksPointer = true;
    bar.rotation = 90;
    bar.scale = {2, 2};
    canvas.layOut();
    const Vec2 center = Screen::rect().center();
    const float unit = canvas.pixelsPerUnit();
    // Turned upright about its middle, and twice as large: 20 units wide and 80 high.
    EXPECT_EQ(bar.screenRect(), (Rect{center.x - 10 * unit, center.y - 40 * unit, 20 * unit, 80 * unit}));
    EXPECT_EQ(canvas.raycast(center + Vec2{0, 35} * unit), &bar);
    // This point would be within the bar if only its scale counted, as it would then reach 40
    // units to each side.
    EXPECT_EQ(canvas.raycast(center + Vec2{30, 0} * unit), nullptr);

    // The pivot is the point that stands at the anchor, and the one it turns about.
    bar.pivot = Anchor::BOTTOM_LEFT;
    bar.scale = {1, 1};
    canvas.layOut();
    EXPECT_EQ(bar.screenRect(), (Rect{center.x - 10 * unit, center.y, 10 * unit, 40 * unit}));
}

TEST_F(Widgets, AParentsStateAndFadeReachEveryChildOnce) {
    struct Probe : Widget {
        std::vector<float> drawnAlpha;
        void draw(const DrawContext& pContext) override { drawnAlpha.push_back(pContext.alpha); }
    };
    Widget& parent = addBox(canvas, {50, 50});
    auto& child = parent.add<Probe>();
    child.size = {10, 10};
    std::vector<std::string> told;
    child.onEnable += [&] { told.emplace_back("enable"); };
    child.onDisable += [&] { told.emplace_back("disable"); };
    int steps = 0;
    child.onUpdate += [&](float) { ++steps; };

    // Only a change of the child's effective state is told. It goes off with its parent, its own
    // switch then changes nothing, and the parent's return does not wake it while that switch is
    // off.
    parent.setActive(false);
    child.setActive(false);
    parent.setActive(true);
    frames();
    child.setActive(true);
    frames();
    EXPECT_THAT(told, testing::ElementsAre("disable", "enable"));
    EXPECT_EQ(steps, 1);

    parent.alpha = 0.5f;
    child.alpha = 0.5f;
    canvas.drawAll();
    // At zero the child must not be drawn at all, so no second alpha is recorded.
    parent.alpha = 0;
    canvas.drawAll();
    EXPECT_THAT(child.drawnAlpha, testing::ElementsAre(0.25f));
}

TEST_F(Widgets, AFrameKeepsItsCornersAndStretchesOrRepeatsTheRest) {
    // Red corners, green edges, and a middle of blue and red; bottom row first.
    const std::array<std::string_view, 3> rows{"RGGR", "GBRG", "RGGR"};
    Image picture(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const char letter = rows[y][x];
            picture.at(x, y) = {uint8_t(letter == 'R' ? 255 : 0), uint8_t(letter == 'G' ? 255 : 0),
                                uint8_t(letter == 'B' ? 255 : 0), 255};
        }
    }
    const Texture texture(std::move(picture));
    Sprite frame = Sprite::covering(texture);
    frame.border = {1, 1, 1, 1};

    // Each letter is the middle of one unit, top row first.
    const auto drawn = [&](ImageFit pFit) {
        canvas.destroyChildren();
        auto& view = canvas.add<ImageView>(&frame, pFit);
        view.pin(Anchor::BOTTOM_LEFT);
        view.size = {6, 4};
        Renderer::beginFrame(Color::BLACK);
        canvas.drawAll();
        const Image screen = Renderer::readPixels();
        const float unit = canvas.pixelsPerUnit();
        std::string text;
        for (int y = 3; y >= 0; --y) {
            for (int x = 0; x < 6; ++x) {
                const Color32 pixel = screen.at(int((x + 0.5f) * unit), int((y + 0.5f) * unit));
                // Red counts 1, green 2 and blue 4, which makes the sum the index of the letter;
                // black gives the dot.
                text += ".RGYB"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
            }
            if (y > 0) text += ' ';
        }
        return text;
    };
    // The one-unit border leaves a middle of 4 x 2 units for the two pixels B and R: stretched
    // they read BBRR, repeated BRBR.
    EXPECT_EQ(drawn(ImageFit::Stretch), "RGGGGR GBBRRG GBBRRG RGGGGR");
    EXPECT_EQ(drawn(ImageFit::Tile), "RGGGGR GBRBRG GBRBRG RGGGGR");
}

TEST_F(Widgets, ADragScrollsAndGlidesButNeverClicks) {
    ScrollView& list = addList();
    const Vec2 start = *canvas.reach("4");
    // The pointer rises by 60 pixels in all while held, and the 30 units expected below are that
    // distance at two pixels to the unit.
    for (const float rise : {0, 20, 40, 60}) pointer(start + Vec2{0, rise}, true);
    EXPECT_EQ(list.offset(), 30);
    pointer(start + Vec2{0, 60}, false);
    frames(120);
    EXPECT_GT(list.offset(), 50);
    EXPECT_THAT(clicked, testing::IsEmpty());

    Input::Inject::wheel(-50);
    frames(120);
    EXPECT_EQ(list.progress(), 1);
}

TEST_F(Widgets, OnlyWhatShowsCanBeClicked) {
    ScrollView& list = addList();
    canvas.layOut();
    EXPECT_EQ(canvas.raycast(list.find("7")->screenRect().center()), nullptr);
    // Row 17 begins 340 units down a view 100 high, so reach has to scroll the list before it can
    // give a pixel, and has to scroll back for row 1.
    click("17");
    click("1");
    EXPECT_THAT(clicked, testing::ElementsAre(17, 1));

    Widget& cover = canvas.add();
    cover.fill();
    cover.blocksPointer = true;
    EXPECT_FALSE(canvas.reach("1"));
    cover.interactable = false;
    EXPECT_TRUE(canvas.reach("1"));
}

TEST_F(Widgets, AHandlerMayDestroyItsOwnWidget) {
    ScrollView& list = addList();
    const Handle<Widget> row = list.find("2");
    // The list owns the row whose handler is running here, so both must outlive the call; the
    // handle turns empty once they are freed.
    row->onClick += [&] { list.destroy(); };
    click("2");
    frames(2);
    EXPECT_FALSE(row);
    EXPECT_THAT(canvas.children(), testing::IsEmpty());
}

TEST_F(Widgets, AFieldEditsWholeCharactersUpToItsLimit) {
    auto& field = canvas.add<InputField>(nullptr, TextStyle{});
    field.name = "field";
    field.size = {100, 20};
    field.characterLimit = 4;
    int endings = 0;
    field.onEndEdit += [&] { ++endings; };

    click("field");
    Input::Inject::text("миру мир");
    frames();
    // The limit has cut the text to its first four letters. The caret goes back over the last one,
    // and Backspace takes the third, each of them two bytes long.
    press(Key::Left);
    press(Key::Backspace);
    EXPECT_EQ(field.text(), "миу");

    // A press outside the field ends the editing, so the letter that follows goes nowhere.
    pointer({5, 5}, true);
    Input::Inject::text("x");
    frames();
    EXPECT_EQ(field.text(), "миу");
    EXPECT_EQ(endings, 1);
}

TEST_F(Widgets, AFieldShowsATextOfAnyLengthWithinItsBox) {
    auto& field = canvas.add<InputField>(nullptr, TextStyle{.align = TextAlign::Center, .wrap = false});
    field.name = "field";
    field.size = {100, 20};
    field.characterLimit = 20;
    // setText may go past the limit, which holds back only what is typed: further down, a letter
    // is refused but Backspace still works.
    field.setText(std::string(5000, 'W'));
    // The lit pixels in the field's left half, which the caret never reaches here, and those outside the field.
    const auto drawn = [&] {
        Renderer::beginFrame(Color::BLACK);
        canvas.drawAll();
        const Image image = Renderer::readPixels();
        const Rect box = field.screenRect();
        std::pair<int, int> lit;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y).r < 128) continue;
                const Vec2 pixel{x + 0.5f, y + 0.5f};
                if (!box.contains(pixel)) ++lit.second;
                if (box.contains(pixel) && pixel.x < box.center().x) ++lit.first;
            }
        }
        return lit;
    };
    frames();
    EXPECT_GT(drawn().first, 50);
    EXPECT_EQ(drawn().second, 0);

    // At the end of the text, with the keys.
    pointer({0, 0}, false);
    click("field");
    ASSERT_TRUE(field.isFocused());
    EXPECT_GT(drawn().first, 50);
    EXPECT_EQ(drawn().second, 0);
    Input::Inject::text("x");
    frames();
    EXPECT_EQ(field.text(), std::string(5000, 'W')) << "nothing more goes in";
    press(Key::Backspace);
    EXPECT_EQ(field.text(), std::string(4999, 'W')) << "but it takes less";
    // Home takes the caret from one end of the text to the other, and the part in view has to
    // follow it.
    press(Key::Home);
    EXPECT_GT(drawn().first, 50);
    EXPECT_EQ(drawn().second, 0);
}

TEST_F(Widgets, ADropdownChoosesAndFoldsAgain) {
    auto& dropdown = canvas.add<Dropdown>(Dropdown::Look{}, std::vector<std::string>{"Tiles", "Cities"});
    dropdown.name = "pages";
    dropdown.size = {80, 16};
    click("pages");
    // The entry can be reached by its text only while the list is open, which the first click has
    // seen to.
    click("Cities");
    EXPECT_EQ(dropdown.selectedIndex(), 1);
    EXPECT_FALSE(canvas.reach("Tiles"));
}

} // namespace
