/*
 * Builds the info panel's widgets and refreshes its text. The constructor stacks a header over two
 * labels; after the first frame, `update` empties two strings, lets `DebugPages::build` fill them
 * through `setText` and its companions, and only then hands them to the labels. Both strings gain
 * their lines together, which keeps each value beside its label.
 */
#include "devtools/ui/DebugTool.h"

#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "ui/pieces/Pieces.h"

namespace {

constexpr TextStyle LABELS{
    .size = 7, .color = Theme::CREAM, .wrap = false, .effect = TextEffect::Shadow, .effectColor = Theme::SHADOW};
constexpr TextStyle VALUES{
    .size = 7, .color = Theme::GOLD, .wrap = false, .effect = TextEffect::Shadow, .effectColor = Theme::SHADOW};
constexpr float SELECTOR_WIDTH = 96;
constexpr float HANDLE_SIZE = 14;
constexpr float COLUMN_GAP = 10;

Widget& addHeader(DebugTool& pTool) {
    Widget& header = Pieces::row(pTool, Theme::SMALL_GAP);
    auto& handle = header.add<ImageView>(Theme::sprite("grip"));
    handle.name = "DebugUiDrag";
    handle.size = Vec2(HANDLE_SIZE);
    handle.blocksPointer = true;
    // The panel follows the pointer, over the other panels.
    handle.onDrag += [&pTool](Vec2 pTravel) {
        // Travel is added to the position, so the grabbed point stays under the pointer.
        pTool.bringToFront();
        pTool.position += pTravel;
    };
    return header;
}

Dropdown& addSelector(Widget& pHeader, std::string_view pPage) {
    Dropdown& selector = Pieces::dropdown(pHeader, "DebugPage",
                                          std::vector<std::string>(DebugTool::PAGES.begin(), DebugTool::PAGES.end()));
    selector.size = {SELECTOR_WIDTH, Theme::ROW_HEIGHT - 4};
    selector.select(pPage);
    return selector;
}

Widget& addColumns(DebugTool& pTool) {
    Widget& columns = Pieces::row(pTool, COLUMN_GAP);
    columns.layout.justify = 0;
    return columns;
}

} // namespace

// The order of the members matters here: `dropdown` is declared first, so the header is added
// above the columns, and `text2` joins the row that `text1` has just created.
DebugTool::DebugTool(std::string_view pPage)
    : ImageView(Theme::sprite("panel")), dropdown(addSelector(addHeader(*this), pPage)),
      text1(addColumns(*this).add<Label>(LABELS)), text2(text1.parent()->add<Label>(VALUES)) {
    name = "DebugTool";
    layout = {.flow = Flow::Column, .spacing = Theme::SMALL_GAP, .padding = Insets::sides(5, 5)};
    floating = true;
    anchorMin = anchorMax = pivot = Anchor::TOP_LEFT;
    Widget& header = *dropdown.parent();
    Pieces::button(header, "DebugToolDuplicate", Theme::sprite("duplicate"), [this] { clickDuplicate(); }).size =
        Vec2(HANDLE_SIZE);
    Pieces::button(header, "DebugToolClose", Theme::sprite("close"), [this] { clickClose(); }).size = Vec2(HANDLE_SIZE);
}

void DebugTool::update(float) {
    if (!bound) {
        bound = true;
        return;
    }
    clearTexts();
    // On false the labels keep their last text, though both strings are already empty.
    if (!DebugPages::build(*this, page())) return;
    text1.setText(string1);
    text2.setText(string2);
}

// A line break inside a label or value would shift the rows against each other.
void DebugTool::addLine(std::string_view pLabel, std::string_view pValue) {
    string1 += pLabel;
    string1 += '\n';
    string2 += pValue;
    string2 += '\n';
    ++textCount;
}

// Leaves `textCount` alone, so limits based on it count entries, not empty lines.
void DebugTool::setSeparator() {
    string1 += '\n';
    string2 += '\n';
}

void DebugTool::setLines(std::span<const DebugLine> pLines) {
    for (const DebugLine& line : pLines) line.label.empty() ? setSeparator() : addLine(line.label, line.value);
}

void DebugTool::clearTexts() {
    string1.clear();
    string2.clear();
    textCount = 0;
}

void DebugTool::clickClose() {
    destroy();
}

// The copy opens on the same page, shifted so that it does not hide this panel, and refreshes on
// its own from then on.
void DebugTool::clickDuplicate() {
    auto& copy = parent()->add<DebugTool>(page());
    copy.position = position + Vec2{Theme::GAP * 2, -Theme::GAP * 2};
}

const std::string& DebugTool::page() const {
    return dropdown.selectedText();
}
