/*
 * Unfolding builds the list afresh on a cover that fills the canvas, and folding destroys that
 * cover with everything on it. Choosing an option folds the list, selects the text and then tells
 * the listeners, even if it was selected already.
 */
#include "platform/widgets/Dropdown.h"

#include "platform/widgets/ScrollView.h"

namespace {

constexpr float MAX_LIST_HEIGHT = 180;
constexpr float LIST_PADDING = 3;
constexpr Insets TEXT_PADDING = Insets::sides(5, 2);

} // namespace

Dropdown::Dropdown(const Look& pLook, std::vector<std::string> pOptions)
    : Button(pLook.button), look(pLook), options(std::move(pOptions)), caption(add<Label>(pLook.text)) {
    layout = {.flow = Flow::Row, .padding = TEXT_PADDING};
    caption.grow = 1;
    if (!options.empty()) caption.setText(options.front());
    onClick += [this] { unfold(); };
    // The list hangs from the root and not from this button, so it would otherwise stay open when
    // the button is disabled.
    onDisable += [this] { fold(); };
}

void Dropdown::select(std::string_view pOption) {
    const auto found = std::find(options.begin(), options.end(), pOption);
    if (found == options.end()) return;
    selected = static_cast<int>(found - options.begin());
    caption.setText(pOption);
}

void Dropdown::unfold() {
    cover = root().add();
    cover->fill();
    cover->onClick += [this] { fold(); };

    auto& panel = cover->add<ImageView>(look.list);
    panel.layout = {.flow = Flow::Column, .padding = Insets::all(LIST_PADDING)};
    panel.size.x = frame().width;
    panel.maxSize.y = MAX_LIST_HEIGHT;
    auto& list = panel.add<ScrollView>(Axis::Vertical);
    list.grow = 1;
    list.content.layout.spacing = 1;
    for (const std::string& option : options) addOption(list.content, option);

    // The button's corner, taken from screen pixels into the root's units. The list hangs below
    // it, but is pushed up to stay on the canvas: a corner at 50 and a list 80 high give 0, not
    // -30.
    const Vec2 corner = root().placement().toLocal(screenRect().position());
    panel.pin(Anchor::BOTTOM_LEFT, {corner.x, std::max(corner.y - panel.measure().y, 0.0f)});
}

void Dropdown::addOption(Widget& pList, const std::string& pOption) {
    auto& button = pList.add<Button>(look.option);
    button.name = pOption;
    button.layout = {.flow = Flow::Column, .padding = TEXT_PADDING};
    button.add<Label>(look.text, pOption);
    // The reference is to the text in `options`, which outlives the list and is not changed after
    // construction.
    button.onClick += [this, &pOption] {
        fold();
        select(pOption);
        onChanged();
    };
}

void Dropdown::fold() {
    if (cover) cover->destroy();
}
