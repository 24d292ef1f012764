// The one tooltip: a small panel that explains the icon, button or banner that the player touched or pointed at. The
// caller puts its subject into the inputs below and calls `show` at once; the panel builds its own text, sizes itself
// and stays on screen. The next press or turn of the wheel hides it.
#pragma once

#include "platform/core/Handle.h"
#include "platform/widgets/ImageView.h"

#include <string>
#include <vector>

class City;
class Kingdom;
class Label;
struct ActorEquipmentSlot;
struct ItemData;
struct ResourceAsset;

/// One value line: a label key and a signed number.
struct TooltipOpinionInfo {
    std::string description;
    int value = 0;
};

/// The two columns of labels and values, built line by line.
struct TooltipColumns {
    std::string labels;
    std::string values;

    bool empty() const { return labels.empty(); }
    void lineBreak();
    void separator();
    /// A line of the localised `pKey` and `pValue`, both in `pColor`.
    void add(std::string_view pKey, std::string_view pValue, std::string_view pColor);
    /// Nothing for 0. With `pColor`, green and "+" above 0, red otherwise; without it, white and no sign.
    void addItemText(std::string_view pKey, int pValue, bool pPercent, bool pColor);
    /// Larger first, with one "---" between the gains and the losses.
    void addSorted(std::vector<TooltipOpinionInfo> pLines);
};

class Tooltip : public ImageView {
public:
    static inline Tooltip* instance = nullptr;
    /// What it was last shown for; forgotten a moment after it hides, so that a second click can tell.
    static inline Handle<Widget> lastObject;

    // The subject, set just before `show`.
    static inline Kingdom* info_kingdom = nullptr;
    static inline std::string info_tip;
    static inline const ActorEquipmentSlot* info_equipment_slot = nullptr;
    static inline const ResourceAsset* info_resource = nullptr;
    static inline Handle<City> info_city;

    static void hideTooltip();
    /// Called once a frame by the world.
    static void checkClear(float pElapsed);
    /// Shows it for a click, and for hovering too while the player's tooltips option is on.
    static void attach(Widget& pSource, std::function<void()> pShow);

    Tooltip();
    ~Tooltip() override;

    /// `pType` is "kingdom", "normal", "equipment", "resource" or "tip". Title and description are keys, for "normal".
    void show(Widget& pObject, std::string_view pType, std::string_view pTitle = {},
              std::string_view pDescription = {});
    void hide();

    /// "(material) name of suffix", without its colour.
    static std::string itemName(const ItemData& pItem);
    /// Who made it and how long ago.
    static std::string itemHistory(const ItemData& pItem, int pYearNow);

    Label& title;
    /// An item's picture, with the description beside it.
    ImageView& icon;
    Label& description;
    Label& statsDescription;
    Label& statsValues;

private:
    void update(float pElapsed) override;
    static bool hasSubject(std::string_view pType);
    void fillKingdom(TooltipColumns& pColumns, std::vector<TooltipOpinionInfo>& pLines);
    void fillLoyalty(TooltipColumns& pColumns, std::vector<TooltipOpinionInfo>& pLines);
    void fillEquipment(TooltipColumns& pColumns, std::string& pDescription);
    void fillResource(TooltipColumns& pColumns);
    void placeBeside(const Widget& pObject);

    float timeout = 0;
    static inline float clearTimer = 0;
};
