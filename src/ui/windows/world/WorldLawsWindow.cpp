// The laws of the present world, each a switch. They belong to the world and are saved with it.
#include "civilisation/WorldLaws.h"
#include "platform/storage/Resources.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "world/MapBox.h"

namespace {

/// A law's text while it is on, and faded while it is off.
constexpr Color32 COLOR_NORMAL{0xFF, 0xBC, 0x66, 0xFF};
constexpr float DISABLED_ALPHA = 0.6f;
constexpr Color32 COLOR_DISABLED = Color(COLOR_NORMAL).withAlpha(DISABLED_ALPHA).toBytes();

bool isOn(std::string_view pLaw) {
    const PlayerOptionData* law = MapBox::instance ? world().worldLaws->find(pLaw) : nullptr;
    return law && law->boolVal;
}

void switchLaw(std::string_view pLaw) {
    PlayerOptionData* law = MapBox::instance ? world().worldLaws->find(pLaw) : nullptr;
    if (!law) return;
    law->boolVal = !law->boolVal;
    // Fights that have begun would otherwise go on until one side falls.
    if (pLaw == "world_law_peaceful_monsters" && law->boolVal) world().stopAttacksFor(true);
}

void addLaw(Widget& pList, const std::string& pLaw) {
    Button& line = Pieces::toggle(
        pList, pLaw, [pLaw] { return isOn(pLaw); }, [pLaw] { switchLaw(pLaw); },
        Resources::sprite("ui/Icons/laws/" + pLaw));
    auto& caption = static_cast<LocalizedText&>(*line.find("Caption"));
    const auto showState = [&caption, pLaw] { caption.style().color = isOn(pLaw) ? COLOR_NORMAL : COLOR_DISABLED; };
    showState();
    line.onUpdate += [showState](float) { showState(); };
}

} // namespace

void buildWorldLawsWindow(ScrollWindow& pWindow) {
    Widget& list = Pieces::column(pWindow.body, Theme::SMALL_GAP);
    WorldLaws laws;
    for (const PlayerOptionData* law : laws.all()) addLaw(list, law->name);
}
