/*
 * Turns a screen id into a window, building it on the first request. WindowLibrary::get looks
 * through the windows that exist, then through a constant table that pairs each id with a title
 * key and a build function. A match in the table creates an empty ScrollWindow inside the
 * interface and hands it to that function to be filled. Later requests find the finished window by
 * its name, so the function does not run again while that window exists.
 */
#include "ui/windows/WindowLibrary.h"

#include "platform/storage/Resources.h"
#include "ui/GameInterface.h"
#include "ui/windows/ScrollWindow.h"

// Each is defined in the file that is named for its window.
void buildAchievementsWindow(ScrollWindow& pWindow);
void buildBrushWindow(ScrollWindow& pWindow);
void buildSavesWindow(ScrollWindow& pWindow);
void buildSlotWindow(ScrollWindow& pWindow);
void buildWelcomeWindow(ScrollWindow& pWindow);
// The creature, village and kingdom windows, and the lists that lead to them.
void buildCreatureWindow(ScrollWindow& pWindow);
void buildCityWindow(ScrollWindow& pWindow);
void buildKingdomWindow(ScrollWindow& pWindow);
void buildFavoritesWindow(ScrollWindow& pWindow);
void buildKingdomListWindow(ScrollWindow& pWindow);

// The world's own windows and the player's figures.
void buildWorldInfoWindow(ScrollWindow& pWindow);
void buildWorldLawsWindow(ScrollWindow& pWindow);
void buildWorldHistoryWindow(ScrollWindow& pWindow);
void buildStatisticsWindow(ScrollWindow& pWindow);

// The player's account, and sharing a world.
void buildLoginWindow(ScrollWindow& pWindow);
void buildRegisterWindow(ScrollWindow& pWindow);
void buildForgotPasswordWindow(ScrollWindow& pWindow);
void buildUploadWorldWindow(ScrollWindow& pWindow);

// New worlds and the player's settings.
void buildNewWorldWindow(ScrollWindow& pWindow);
void buildCustomWorldWindow(ScrollWindow& pWindow);
void buildSettingsWindow(ScrollWindow& pWindow);
void buildLanguagesWindow(ScrollWindow& pWindow);

// The developers' switches.
void buildDebugWindow(ScrollWindow& pWindow);

namespace {

// `screenId` is both what callers ask for and the name given to the window, which is how the
// window is found again later.
struct Entry {
    std::string_view screenId;
    std::string_view titleKey;
    void (*build)(ScrollWindow&);
};

// A new window needs its build function declared above and a row here. Ids are compared exactly,
// capitals included, so "welcome" does not find "Welcome". The search stops at the first match, so
// an id may appear once.
constexpr Entry WINDOWS[] = {
    {"achievements", "window_achievements", buildAchievementsWindow},
    {"brushes", "window_brushes", buildBrushWindow},
    {"saves", "window_saves", buildSavesWindow},
    {"save_slot", "slot", buildSlotWindow},
    {"Welcome", "window_welcome", buildWelcomeWindow},
    // The creature, village and kingdom windows, and the lists that lead to them.
    {"creature_window", "window_creature", buildCreatureWindow},
    {"village", "window_village", buildCityWindow},
    {"kingdom", "window_kingdom", buildKingdomWindow},
    {"favorites", "window_favorites", buildFavoritesWindow},
    {"kingdom_list", "window_kingdom_list", buildKingdomListWindow},

    {"world_info", "window_world_info", buildWorldInfoWindow},
    {"world_laws", "window_world_laws", buildWorldLawsWindow},
    {"world_history", "window_world_history", buildWorldHistoryWindow},
    {"statistics", "window_statistics", buildStatisticsWindow},

    {"login", "window_login", buildLoginWindow},
    {"register", "window_register", buildRegisterWindow},
    {"forgot_password", "window_forgot_password", buildForgotPasswordWindow},
    {"upload_world", "window_upload_world", buildUploadWorldWindow},

    {"new_world", "window_new_world", buildNewWorldWindow},
    {"custom_world", "window_custom_world", buildCustomWorldWindow},
    {"settings", "window_settings", buildSettingsWindow},
    {"languages", "window_languages", buildLanguagesWindow},

    {"debug", "window_debug", buildDebugWindow},
};

} // namespace

// The pointer belongs to the interface, so callers must not delete it, and they have to allow for
// null.
ScrollWindow* WindowLibrary::get(std::string_view pScreenId) {
    if (!GameInterface::instance) return nullptr;
    // Existing windows come first; otherwise a second request for "login" would build a second
    // login window.
    for (ScrollWindow* window : ScrollWindow::allWindows) {
        if (window->name == pScreenId) return window;
    }
    for (const Entry& entry : WINDOWS) {
        if (entry.screenId != pScreenId) continue;
        // The window has to exist before its build function runs, because that function adds to
        // its columns and subscribes to its signals.
        auto& window = gameInterface().windows.add<ScrollWindow>(entry.screenId, entry.titleKey);
        entry.build(window);
        return &window;
    }
    // Reached only when neither the built windows nor the table know the id, which usually means a
    // misspelt one.
    Resources::noteMissing(fmt::format("window {}", pScreenId));
    return nullptr;
}
