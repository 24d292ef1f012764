// Thousands of presses, drags, wheel turns, keys and typed texts, each at random, on whatever the interface shows. The
// game must survive them, and the player must always find the way back to the map and into a window.
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "render/camera/MoveCamera.h"
#include "support/InterfaceFixture.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <array>
#include <set>
#include <vector>

namespace {

constexpr int SEEDS = 4;
constexpr int EVENTS_PER_SEED = 2500;
/// Between two checks that the way back is still open.
constexpr int EVENTS_PER_ROUND = 250;
constexpr int PATIENCE_FRAMES = 600;
constexpr float VILLAGE_VIEW = 20;

constexpr std::array KEYS{Key::Escape, Key::Escape, Key::W,    Key::A,         Key::S,          Key::D,
                          Key::Up,     Key::Down,   Key::Left, Key::Right,     Key::Q,          Key::E,
                          Key::Space,  Key::Return, Key::Tab,  Key::Backspace, Key::Delete,     Key::Plus,
                          Key::Minus,  Key::Digit1, Key::F1,   Key::Shift,     Key::KeypadPlus, Key::Home};

/// What a player might type into a name field, markup and placeholders among it.
constexpr std::array TEXTS{"Vale",
                           "<color=#ff0000>red</color>",
                           "$kingdom$",
                           "$$$",
                           "שלום",
                           "سلام",
                           "",
                           "\t\n",
                           "0123456789012345678901234567890123456789"};

class RandomInputTest : public InterfaceFixture {
protected:
    /// Every widget that would answer a click, wherever it is on the screen.
    static void collectClickable(Widget& pWidget, std::vector<Widget*>& pFound) {
        if (!pWidget.isActive() || !pWidget.interactable) return;
        if (pWidget.onClick || pWidget.onDown) pFound.push_back(&pWidget);
        for (const auto& child : pWidget.children()) collectClickable(*child, pFound);
    }

    Vec2 anywhere() {
        return {random.range(0.0f, static_cast<float>(Screen::width())),
                random.range(0.0f, static_cast<float>(Screen::height()))};
    }

    /// Where a creature stands, for the magnifier; anywhere when there is none.
    Vec2 somewhereLiving() {
        const auto& creatures = world().creaturesList;
        if (creatures.empty()) return anywhere();
        const Actor& actor = **std::next(creatures.begin(), random.range(0, static_cast<int>(creatures.size())));
        return Camera::main().worldToScreen(Vec2(actor.currentPosition));
    }

    void someFrames() { frames(random.range(0, 4) == 0 ? random.range(5, 40) : random.range(0, 3)); }

    void pressAt(Vec2 pPixel) {
        Input::Inject::mouseMove(pPixel);
        Input::Inject::mouseButton(MouseButton::Left, true);
        someFrames();
        if (random.range(0, 4) == 0) {
            Input::Inject::mouseMove(pPixel + Vec2{random.range(-200.0f, 200.0f), random.range(-200.0f, 200.0f)});
            someFrames();
        }
        Input::Inject::mouseButton(MouseButton::Left, false);
    }

    void randomEvent() {
        switch (random.range(0, 10)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // As a player does, mostly within the window in front.
            const auto& open = ScrollWindow::currentWindows;
            Widget& within =
                !open.empty() && random.range(0, 2) == 0 ? static_cast<Widget&>(*open.back()) : gameInterface().canvas;
            std::vector<Widget*> clickable;
            collectClickable(within, clickable);
            if (!clickable.empty())
                pressAt(clickable[random.range(0, static_cast<int>(clickable.size()))]->screenRect().center());
            break;
        }
        case 4: pressAt(random.range(0, 2) == 0 ? anywhere() : somewhereLiving()); break;
        case 5: {
            const Key key = KEYS[random.range(0, static_cast<int>(KEYS.size()))];
            Input::Inject::key(key, true);
            someFrames();
            Input::Inject::key(key, false);
            break;
        }
        case 6: Input::Inject::text(TEXTS[random.range(0, static_cast<int>(TEXTS.size()))]); break;
        case 7:
            Input::Inject::mouseMove(anywhere());
            Input::Inject::wheel(random.range(-3.0f, 3.0f));
            break;
        case 8: {
            const MouseButton button = random.range(0, 2) == 0 ? MouseButton::Right : MouseButton::Middle;
            Input::Inject::mouseMove(anywhere());
            Input::Inject::mouseButton(button, true);
            someFrames();
            Input::Inject::mouseMove(anywhere());
            Input::Inject::mouseButton(button, false);
            break;
        }
        default: Input::Inject::mouseMove(anywhere()); break;
        }
        someFrames();
    }

    /// As a player who has had enough: lets go of everything, and presses Escape and clicks until the map is free.
    void leaveEverything() {
        Input::Inject::releaseAll();
        for (int attempt = 0; attempt < 60 && (Interface::isWindowActive() || Interface::isTutorialActive());
             ++attempt) {
            if (Interface::isTutorialActive()) {
                Input::Inject::mouseMove(Screen::size() / 2.0f);
                Input::Inject::mouseButton(MouseButton::Left, true);
                frames(1);
                Input::Inject::mouseButton(MouseButton::Left, false);
            } else {
                Input::Inject::key(Key::Escape, true);
                frames(1);
                Input::Inject::key(Key::Escape, false);
            }
            frames(SLIDE_FRAMES);
        }
        // Steering a creature, the bar steps aside, and its cancel button is the way out.
        if (Config::controllableUnit) {
            frames(SLIDE_FRAMES);
            click("cancel");
        }
        // A world that loads behind the cover may hold the last slide back for a while, and the bar comes back in
        // its own time, but neither waits for ever.
        for (int frame = 0; frame < PATIENCE_FRAMES && Interface::isWindowSliding(); ++frame) frames(1);
        for (int frame = 0; frame < PATIENCE_FRAMES && !gameInterface().canvas.reach("tab_main"); ++frame) frames(1);
    }

    /// The interface still answers: a window opens from the bar and closes again.
    void expectTheWayBack(int pEvent) {
        leaveEverything();
        ASSERT_FALSE(Interface::isTutorialActive()) << "event " << pEvent;
        ASSERT_FALSE(Config::controllableUnit) << "event " << pEvent;
        ASSERT_FALSE(Interface::isWindowActive()) << "event " << pEvent;
        ASSERT_FALSE(Interface::isWindowSliding()) << "event " << pEvent;
        for (const ScrollWindow* window : ScrollWindow::allWindows) ASSERT_FALSE(window->isActive()) << window->name;
        ASSERT_LE(world().controlsLockTimer, 0.0f) << "event " << pEvent;

        // The main page of the bar, whichever tab was left open.
        if (!gameInterface().canvas.reach("open_settings")) click("tab_main");
        click("open_settings");
        ASSERT_TRUE(WindowLibrary::get("settings")->isOpen()) << "event " << pEvent;
        click("close");
        ASSERT_FALSE(Interface::isWindowActive()) << "event " << pEvent;
    }

    Random random;
};

TEST_F(RandomInputTest, NothingBreaksAndTheWayBackStaysOpen) {
    // So that the test cannot pass by missing the interface.
    std::set<std::string> opened;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        random.seed(seed);
        start(Game::Start::InWorld, seed);
        // Something for the magnifier and the village and kingdom windows, in the middle of the view.
        const Village village = foundVillage();
        ASSERT_TRUE(village.city);
        world().moveCamera->jumpTo(Vec2(village.city->cityCenter), VILLAGE_VIEW);
        const int errorsBefore = Log::errorCount();
        for (int event = 1; event <= EVENTS_PER_SEED; ++event) {
            randomEvent();
            for (const ScrollWindow* window : ScrollWindow::currentWindows) opened.insert(window->name);
            if (event % EVENTS_PER_ROUND == 0) expectTheWayBack(event);
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(Log::errorCount(), errorsBefore);
    }
    EXPECT_GE(opened.size(), 10u);
}

} // namespace
