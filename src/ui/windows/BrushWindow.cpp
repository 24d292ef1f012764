// The brush picker.
#include "ui/pieces/Pieces.h"
#include "ui/powerbar/BrushIcon.h"
#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"

namespace {

// Both lambdas keep the id as a view, not as a copy of its text. The ids must therefore outlive
// the window, as the string literals passed below do.
void addBrushes(ScrollWindow& pWindow, std::string_view pTitleKey, std::initializer_list<std::string_view> pBrushes) {
    Widget& grid = Pieces::grid(Pieces::section(pWindow.body, pTitleKey));
    grid.layout.justify = 0;
    for (const std::string_view id : pBrushes) {
        const auto selectBrush = [&pWindow, id] {
            Config::currentBrush = id;
            pWindow.clickHide();
        };
        Button& button = Pieces::iconButton(grid, id, &brushIcon(id), selectBrush, Theme::LARGE_BUTTON);
        // Compared again at each opening, which is when the tile of the brush in use gets its
        // mark. A click needs no repaint of the other tiles, since it hides the window at once.
        pWindow.onShow +=
            [&button, id] { button.sprite = Theme::sprite(Config::currentBrush == id ? "tileSelected" : "tile"); };
    }
}

} // namespace

void buildBrushWindow(ScrollWindow& pWindow) {
    pWindow.unselectPower = false;
    addBrushes(pWindow, "brushes_round",
               {"circ_0", "circ_1", "circ_2", "circ_4", "circ_5", "circ_10", "circ_11", "circ_15"});
    addBrushes(pWindow, "brushes_square",
               {"sqr_1", "sqr_5", "sqr_10", "sqr_15", "diamond_1", "diamond_2", "diamond_4", "diamond_5", "diamond_7"});
    addBrushes(pWindow, "brushes_special", {"special_1", "special_2", "special_3", "special_4", "special_5"});
}
