// A new world of one of the ready kinds, or the way to the player's own.
#include "ui/Interface.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/MapBox.h"

void buildNewWorldWindow(ScrollWindow& pWindow) {
    Widget& kinds = Pieces::section(pWindow.body, "new_world_kinds");
    for (const char* type : {"islands", "archipelago", "earth"}) {
        const std::string key = fmt::format("new_world_{}", type);
        Pieces::textButton(kinds, key, [type] { world().clickGenerateNewMap(type); });
    }
    Pieces::textButton(pWindow.footer, "new_world_custom", [] {
        if (ScrollWindow* custom = WindowLibrary::get("custom_world")) custom->clickShow();
    });
}
