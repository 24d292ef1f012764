// The player's options: each switch flips one, applies it at once and saves the options file.
#include "devtools/ui/DeveloperTools.h"
#include "persistence/PlayerConfig.h"
#include "ui/pieces/Pieces.h"
#include "ui/pieces/SmallWidgets.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"

namespace {

void addOption(Widget& pParent, std::string_view pName) {
    const std::string name(pName);
    Pieces::toggle(
        pParent, fmt::format("option_{}", name), [name] { return PlayerConfig::optionEnabled(name); },
        [name] {
            PlayerConfig::switchOption(name);
            PlayerConfig::saveData();
        });
}

} // namespace

void buildSettingsWindow(ScrollWindow& pWindow) {
    DeveloperTools::addClickCounter(pWindow.titleText);
    Widget& sound = Pieces::section(pWindow.body, "settings_sound");
    for (const char* name : {"sound", "sound_ambient"}) addOption(sound, name);

    Widget& looks = Pieces::section(pWindow.body, "settings_graphics");
    for (const char* name : {"shadows", "fire", "smoke", "bloom", "vignette", "vsync", "tooltips"})
        addOption(looks, name);
    // Only a phone can be turned upright.
    if (Config::isMobile) addOption(looks, "portrait");

    Pieces::textButton(pWindow.footer, "settings_language", [] {
        if (ScrollWindow* languages = WindowLibrary::get("languages")) languages->clickShow();
    });
    // The account windows are reached from here alone, and only where accounts are switched on.
    if (Config::authEnabled) {
        Pieces::textButton(pWindow.footer, "settings_account", [] {
            if (ScrollWindow* login = WindowLibrary::get("login")) login->clickShow();
        });
    }
    if (Config::isComputer)
        Pieces::textButton(pWindow.footer, "settings_exit", SmallWidgets::clickExit, Pieces::Tone::Red);
}
