/*
 * Builds the standard pieces by adding a child to the given parent, then setting its layout,
 * pictures and callbacks before handing back a reference. Larger pieces are made from smaller
 * ones: clickable ones start from button, lines from row or listButton, and live ones from
 * keepFresh, which stores the caller's function in the widget's own callbacks. Such a function
 * runs again and again for as long as the widget is shown, so whatever it captures by reference
 * has to outlive the widget.
 */
#include "ui/pieces/Pieces.h"

#include "platform/widgets/Dropdown.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "ui/pieces/ButtonAnimation.h"

namespace {

constexpr float BAR_HEIGHT = 13;
constexpr float SCROLL_THUMB_WIDTH = 4;
constexpr float MIN_THUMB_SHARE = 0.1f;
constexpr float STEPPER_VALUE_WIDTH = 56;
/// Indexed by `Tone`.
constexpr std::array BUTTON_SPRITES{"buttonBlue", "buttonGreen", "buttonRed"};

Layout rowLayout(Insets pPadding = {}) {
    return {.flow = Flow::Row, .spacing = Theme::GAP, .padding = pPadding, .justify = 0.5f};
}

/// Calls `pRefresh` now, whenever the widget is shown, and in every frame while it is.
void keepFresh(Widget& pWidget, const Pieces::Action& pRefresh) {
    // A piece added to a tree that is already visible gets its content at once. One built in a
    // hidden tree does not call the function until it is shown.
    if (pWidget.isActiveInTree()) pRefresh();
    pWidget.onEnable += pRefresh;
    // The function is copied into each of the two callbacks, so state that it holds by value is
    // not shared between them.
    pWidget.onUpdate += [pRefresh](float) { pRefresh(); };
}

// The thumb is added to the view and not to its content, and works out its height and place afresh
// in each update.
void addScrollThumb(ScrollView& pView) {
    auto& thumb = pView.add<ImageView>(Theme::sprite("scrollThumb"));
    thumb.size = {SCROLL_THUMB_WIDTH, 1};
    // Hidden through its alpha and not with setActive: an inactive widget gets no updates, so it
    // could not bring itself back once the content grows.
    thumb.alpha = 0;
    thumb.onUpdate += [&](float) {
        const float height = pView.frame().height;
        const bool scrolls = pView.range() > 0;
        thumb.alpha = scrolls;
        // The thumb takes the share of the view that the view takes of the whole content. A view
        // 100 high with a range of 100 gets a thumb of 50; with a range of 1900 the share would be
        // 0.05, so the minimum of 0.1 makes it 10.
        if (scrolls) thumb.size.y = std::ceil(height * std::max(height / (height + pView.range()), MIN_THUMB_SHARE));
        // Progress 0 leaves the thumb at the top, and progress 1 moves it down by the free height:
        // a thumb of 50 in a view of 100 ends at -50.
        thumb.pin(Anchor::TOP_RIGHT, {0, (thumb.size.y - height) * pView.progress()});
    };
}

} // namespace

// The filling sits in an inner widget inset by 2, so that its share is measured inside the rim of
// the trough. As filling is declared before caption it is also added first, and the text lies over
// it.
ProgressBar::ProgressBar(Color pColor)
    : ImageView(Theme::sprite("well")), filling(add().add<ImageView>(Theme::sprite("barFilling"))),
      caption(add<Label>(Theme::OUTLINED)) {
    size.y = BAR_HEIGHT;
    filling.parent()->fill(Insets::all(2));
    filling.fill();
    filling.color = pColor;
    caption.fill();
    caption.style().size = Theme::NOTE.size;
    setValue(0);
}

void ProgressBar::setValue(float pValue, float pMaximum) {
    // The right anchor is the filled share of the inner widget, so the bar follows a change of
    // size by itself: 30 of 120 gives 0.25. Values beyond the maximum stop at 1, and a maximum of
    // 0 or less gives 0 without dividing.
    filling.anchorMax.x = pMaximum > 0 ? clamp01(pValue / pMaximum) : 0;
    filling.setActive(filling.anchorMax.x > 0);
}

namespace Pieces {

Widget& row(Widget& pParent, float pSpacing) {
    Widget& row = pParent.add();
    row.layout = rowLayout();
    row.layout.spacing = pSpacing;
    return row;
}

Widget& column(Widget& pParent, float pSpacing) {
    Widget& column = pParent.add();
    column.layout = {.flow = Flow::Column, .spacing = pSpacing};
    return column;
}

// Only the flow of the row is replaced; the justify of 0.5 from rowLayout remains and is what
// centres the wrapped rows.
Widget& grid(Widget& pParent, float pSpacing) {
    Widget& grid = row(pParent, pSpacing);
    grid.layout.flow = Flow::Grid;
    return grid;
}

Widget& spacer(Widget& pRow) {
    Widget& spacer = pRow.add();
    spacer.grow = 1;
    return spacer;
}

ImageView& panel(Widget& pParent) {
    auto& panel = pParent.add<ImageView>(Theme::sprite("panel"));
    panel.layout = {.flow = Flow::Column, .spacing = Theme::SMALL_GAP, .padding = Insets::sides(6, 5)};
    return panel;
}

ImageView& section(Widget& pParent, std::string_view pTitleKey) {
    ImageView& section = panel(pParent);
    text(section, pTitleKey, Theme::HEADING);
    return section;
}

// The padding of 5 at the sides, the thumb's width and 1 more, keeps the content clear of the
// thumb. The view grows into what its parent has left, so the parent needs a height of its own for
// anything to scroll.
ScrollView& scrollingColumn(Widget& pParent) {
    auto& view = pParent.add<ScrollView>(Axis::Vertical);
    view.grow = 1;
    view.content.layout.spacing = Theme::GAP;
    view.content.layout.padding = Insets::sides(SCROLL_THUMB_WIDTH + 1, 0);
    addScrollThumb(view);
    return view;
}

LocalizedText& text(Widget& pParent, std::string_view pKey, const TextStyle& pStyle) {
    return pParent.add<LocalizedText>(pKey, pStyle);
}

// The label is captured by reference in its own callbacks, which go when it goes. The source runs
// in every frame while the label is shown, so it should be cheap.
Label& liveText(Widget& pParent, TextSource pSource, const TextStyle& pStyle) {
    auto& label = pParent.add<Label>(pStyle);
    keepFresh(label, [&label, pSource = std::move(pSource)] { label.setText(pSource()); });
    return label;
}

ImageView& icon(Widget& pParent, const Sprite* pSprite, float pSize) {
    auto& icon = pParent.add<ImageView>(pSprite, ImageFit::Contain);
    icon.size = Vec2(pSize);
    return icon;
}

Widget& statLine(Widget& pParent, std::string_view pKey, TextSource pValue, const Sprite* pIcon) {
    Widget& line = row(pParent);
    line.name = pKey;
    if (pIcon) icon(line, pIcon);
    // The caption takes the spare width, which pushes the value to the far end.
    text(line, pKey).grow = 1;
    // A value may be a name that a player typed, and is drawn as it stands.
    TextStyle style = Theme::VALUE;
    style.markup = false;
    // At most half of the window's width, 126 of 252, so that a long value cannot crowd out the
    // caption.
    liveText(line, std::move(pValue), style).maxSize.x = Theme::WINDOW_WIDTH / 2;
    return line;
}

ProgressBar& bar(Widget& pParent, Color pColor) {
    return pParent.add<ProgressBar>(pColor);
}

// An empty action is not added, as calling an empty function would throw; the button then has just
// its click feedback.
Button& button(Widget& pParent, std::string_view pName, const Sprite* pSprite, Action pAction) {
    auto& button = pParent.add<Button>(pSprite);
    button.name = pName;
    ButtonAnimation::addClickFeedback(button);
    if (pAction) button.onClick += std::move(pAction);
    return button;
}

Button& textButton(Widget& pParent, std::string_view pKey, Action pAction, Tone pTone) {
    // The tone is used as an index, so the order of Tone and that of BUTTON_SPRITES must agree,
    // and a new tone needs its entry at the same place.
    Button& made = button(pParent, pKey, Theme::sprite(BUTTON_SPRITES[static_cast<int>(pTone)]), std::move(pAction));
    made.layout = rowLayout({8, 2, 8, 0});
    made.size.y = Theme::ROW_HEIGHT;
    // In a row the button shares the spare width; in a column growing would stretch its height
    // instead. The flow is read once, here, so the parent's layout must be set before its buttons
    // are added.
    made.grow = pParent.layout.flow == Flow::Row;
    text(made, pKey, Theme::BUTTON);
    return made;
}

Button& iconButton(Widget& pParent, std::string_view pName, const Sprite* pIcon, Action pAction, float pSize) {
    Button& made = button(pParent, pName, Theme::sprite("tile"), std::move(pAction));
    made.size = Vec2(pSize);
    auto& picture = made.add<ImageView>(pIcon);
    picture.name = "Icon";
    picture.position.y = 1;
    return made;
}

// Starts from the centred row layout and sets justify to 0, so that the contents begin at the
// left.
Button& listButton(Widget& pParent, std::string_view pName, Action pAction) {
    Button& line = button(pParent, pName, Theme::sprite("line"), std::move(pAction));
    line.layout = rowLayout(Insets::sides(5, 4));
    line.layout.justify = 0;
    return line;
}

// A click only runs pSwitch and does not touch the lever, which asks pIsOn in every frame. The
// switch therefore also follows changes made elsewhere, and pSwitch must change the very state
// that pIsOn reads.
Button& toggle(Widget& pParent, std::string_view pKey, std::function<bool()> pIsOn, Action pSwitch,
               const Sprite* pIcon) {
    Button& line = listButton(pParent, pKey, std::move(pSwitch));
    if (pIcon) line.add<ImageView>(pIcon);
    LocalizedText& caption = text(line, pKey);
    caption.name = "Caption";
    caption.grow = 1;
    auto& lever = line.add<ImageView>();
    keepFresh(lever, [&lever, pIsOn = std::move(pIsOn), on = Theme::sprite("switchOn"),
                      off = Theme::sprite("switchOff")] { lever.sprite = pIsOn() ? on : off; });
    return line;
}

// No limits are kept here: pStep gets -1 or 1 and decides itself what happens at either end of the
// range. The shown value comes from pValue alone, so a refused step simply leaves it as it was.
Widget& stepper(Widget& pParent, std::string_view pKey, TextSource pValue, std::function<void(int)> pStep) {
    Widget& line = row(pParent);
    text(line, pKey).grow = 1;
    Widget& control = row(line, Theme::SMALL_GAP);

    const Action less = [pStep] { pStep(-1); };
    // Moved only after less has taken its copy; the other way round less would hold an emptied
    // function. The two copies share no state that pStep keeps by value.
    const Action more = [pStep = std::move(pStep)] { pStep(1); };
    button(control, fmt::format("{}_less", pKey), Theme::sprite("stepLeft"), less);
    Button& value = button(control, pKey, Theme::sprite("well"), more);
    value.onRightClick += less;
    value.size = {STEPPER_VALUE_WIDTH, Theme::SMALL_ICON};
    liveText(value, std::move(pValue), Theme::BUTTON).fill(Insets::sides(3, 0));
    button(control, fmt::format("{}_more", pKey), Theme::sprite("stepRight"), more);
    return line;
}

InputField& inputField(Widget& pParent, std::string_view pName, int pCharacterLimit) {
    auto& field = pParent.add<InputField>(Theme::sprite("well"), Theme::BUTTON);
    field.name = pName;
    field.characterLimit = pCharacterLimit;
    field.size.y = Theme::ROW_HEIGHT;
    // The same rule as for a text button: wide in a row, of fixed height in a column.
    field.grow = pParent.layout.flow == Flow::Row;
    return field;
}

Dropdown& dropdown(Widget& pParent, std::string_view pName, std::vector<std::string> pOptions) {
    const Dropdown::Look look{Theme::sprite("well"), Theme::sprite("tip"), Theme::sprite("line"), Theme::BODY};
    auto& dropdown = pParent.add<Dropdown>(look, std::move(pOptions));
    dropdown.name = pName;
    dropdown.add<ImageView>(Theme::sprite("unfold"));
    return dropdown;
}

} // namespace Pieces
