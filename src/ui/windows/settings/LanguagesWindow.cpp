// The languages that the game ships with, each written as its speakers write it.
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"

// Builds one line for each shipped language. Choosing a line sets that language and closes the
// window.
void buildLanguagesWindow(ScrollWindow& pWindow) {
    Widget& list = Pieces::column(pWindow.body, Theme::SMALL_GAP);
    for (const LocalizedTextManager::Language& language : LocalizedTextManager::languages()) {
        // Each handler keeps its own copy of the code, since it runs long after the loop has moved
        // on.
        const std::string code(language.code);
        Button& line = Pieces::listButton(list, code, [&pWindow, code] {
            LocalizedTextManager::setLanguage(code);
            pWindow.clickHide();
        });
        TextStyle style = Theme::BODY;
        style.markup = false;
        line.add<Label>(style, std::string(language.name)).grow = 1;
        auto& mark = line.add<ImageView>();
        // Marks are set on every showing, so they follow whatever language is current by then.
        pWindow.onShow += [&mark, code] {
            mark.sprite = Theme::sprite(LocalizedTextManager::language() == code ? "switchOn" : "switchOff");
        };
    }
}
