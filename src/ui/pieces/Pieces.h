// What windows are put together from. Each function adds a piece in the theme's look to a parent, and gives it back for
// further changes. A button is named by its text key, and a piece that is handed a function keeps itself up to date.
//
//     Widget& sound = Pieces::section(pWindow.body, "settings_sound");
//     Pieces::toggle(sound, "music", isMusicOn, switchMusic);
//     Pieces::textButton(pWindow.footer, "done", [&] { pWindow.clickHide(); });
#pragma once

#include "platform/widgets/Button.h"
#include "ui/localisation/LocalizedText.h"
#include "ui/pieces/Theme.h"

class Dropdown;
class InputField;
class ScrollView;

/// A trough with a coloured filling and a text over it.
class ProgressBar : public ImageView {
public:
    explicit ProgressBar(Color pColor);

    /// Empty when the maximum is 0.
    void setValue(float pValue, float pMaximum = 1);

    ImageView& filling;
    Label& caption;
};

namespace Pieces {

using Action = std::function<void()>;
using TextSource = std::function<std::string()>;

/// Green for the main thing to do, red for what cannot be undone, blue for the rest.
enum class Tone { Blue, Green, Red };

Widget& row(Widget& pParent, float pSpacing = Theme::GAP);
Widget& column(Widget& pParent, float pSpacing = Theme::GAP);
/// Centred rows that wrap.
Widget& grid(Widget& pParent, float pSpacing = Theme::SMALL_GAP);
/// Takes up the spare room of a row.
Widget& spacer(Widget& pRow);
/// A raised column.
ImageView& panel(Widget& pParent);
/// A panel with a heading, which is its first child.
ImageView& section(Widget& pParent, std::string_view pTitleKey);
/// A column that scrolls once it is higher than the room that its parent column has left. Fill its `content`.
ScrollView& scrollingColumn(Widget& pParent);

LocalizedText& text(Widget& pParent, std::string_view pKey, const TextStyle& pStyle = Theme::BODY);
/// Asks for its text in every frame in which it is shown.
Label& liveText(Widget& pParent, TextSource pSource, const TextStyle& pStyle = Theme::BODY);
ImageView& icon(Widget& pParent, const Sprite* pSprite, float pSize = Theme::SMALL_ICON);
/// A caption at one end and a value at the other, drawn as it stands.
Widget& statLine(Widget& pParent, std::string_view pKey, TextSource pValue, const Sprite* pIcon = nullptr);
ProgressBar& bar(Widget& pParent, Color pColor);

/// A bare button, which squashes and clicks.
Button& button(Widget& pParent, std::string_view pName, const Sprite* pSprite, Action pAction);
Button& textButton(Widget& pParent, std::string_view pKey, Action pAction, Tone pTone = Tone::Blue);
Button& iconButton(Widget& pParent, std::string_view pName, const Sprite* pIcon, Action pAction,
                   float pSize = Theme::ICON_BUTTON);
/// A line of a list that can be clicked: a row to fill.
Button& listButton(Widget& pParent, std::string_view pName, Action pAction);
/// A line with a caption, named "Caption", and an on/off switch.
Button& toggle(Widget& pParent, std::string_view pKey, std::function<bool()> pIsOn, Action pSwitch,
               const Sprite* pIcon = nullptr);
/// A line with a caption and a value between two arrows, named by the key and "_less" or "_more". They step by -1 and
/// +1; so do a right and a left click on the value, which is named by the key.
Widget& stepper(Widget& pParent, std::string_view pKey, TextSource pValue, std::function<void(int)> pStep);
InputField& inputField(Widget& pParent, std::string_view pName, int pCharacterLimit);
Dropdown& dropdown(Widget& pParent, std::string_view pName, std::vector<std::string> pOptions);

} // namespace Pieces
