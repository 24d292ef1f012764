/*
 * Fills and places the one panel that explains whatever the player points at or clicks. The info_
 * fields are shared static input: the one that matches the type must be set before show is called,
 * which checks it, fills the title, description and two text columns for that type, and only then
 * measures and places the panel. Sorted lines are gathered apart and go under the headings. After
 * hiding, the last object is remembered for a moment, until checkClear forgets it.
 */
#include "ui/Tooltip.h"

#include "assets/ResourceAsset.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "civilisation/kingdoms/KingdomOpinion.h"
#include "creatures/items/ActorEquipment.h"
#include "creatures/items/ItemTools.h"
#include "platform/graphics/text/Markup.h"
#include "platform/graphics/text/Utf8.h"
#include "platform/input/Input.h"
#include "platform/scene/Tween.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "ui/GameInterface.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Theme.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

constexpr std::string_view GOOD = "#43FF43";
constexpr std::string_view BAD = "#FB2C21";
constexpr std::string_view PLAIN = "#ffffff";

constexpr float WIDTH = 120;
constexpr float TITLE_HEIGHT = 16;
constexpr float PADDING = 5;
constexpr float ICON_SIZE = 20;
/// A press in this time after showing does not hide it: it is the press that showed it.
constexpr float SHOW_GRACE = 0.1f;
/// A second click on a banner within this time after the panel hid still counts as a second click.
constexpr float REMEMBER_SECONDS = 0.2f;
constexpr float OPEN_SECONDS = 0.1f;

// The text goes in as markup, so free text such as a kingdom's name must pass through
// Markup::literal first.
std::string colored(std::string_view pText, std::string_view pColor) {
    return fmt::format("<color={}>{}</color>", pColor, pText);
}

// Alpha is dropped: the bytes 255, 128, 0 give "#FF8000".
std::string hex(Color pColor) {
    const Color32 c = pColor.toBytes();
    return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string_view qualityColor(ItemQuality pQuality) {
    switch (pQuality) {
    case ItemQuality::Junk: return "#9E9E9E";
    case ItemQuality::Normal: return "#FFFFFF";
    case ItemQuality::Rare: return "#66AFFF";
    case ItemQuality::Epic: return "#FFF15E";
    case ItemQuality::Legendary: return "#FF7028";
    }
    // Reached only by a value outside the enumeration.
    return PLAIN;
}

std::string_view qualityEnding(ItemQuality pQuality) {
    switch (pQuality) {
    case ItemQuality::Rare: return "_rare";
    case ItemQuality::Epic: return "_epic";
    case ItemQuality::Legendary: return "_legendary";
    // Junk and normal items share the plain class key, so they differ in colour alone.
    default: return "";
    }
}

/// A name of any length keeps the panel a tip.
std::string nameInText(std::string_view pName) {
    return Utf8::shortened(pName, Theme::NAME_IN_TEXT);
}

/// Every "$tag$" of the template is replaced in one pass, and what goes in is never searched again: a name that
/// happens to hold "$item_id$" stays as it was typed.
std::string fillTemplate(std::string_view pTemplate,
                         std::initializer_list<std::pair<std::string_view, std::string_view>> pValues) {
    // The result is a copy, so the views passed in need to last only for the call, and callers may
    // hand over temporary strings.
    std::string out;
    size_t at = 0;
    while (at < pTemplate.size()) {
        bool replaced = false;
        if (pTemplate[at] == '$') {
            for (const auto& [tag, value] : pValues) {
                if (pTemplate.substr(at).starts_with(tag)) {
                    out += value;
                    at += tag.size();
                    replaced = true;
                    // The first listed tag that fits wins, and the search goes on behind it in the
                    // template.
                    break;
                }
            }
        }
        // A "$" that begins no known tag is ordinary text and is copied like any other byte.
        if (!replaced) out += pTemplate[at++];
    }
    return out;
}

/// The item's picture in a row of its own with the description, so that no text runs under it, however the title or
/// the description wrap.
ImageView& addIconRow(Widget& pPanel) {
    Widget& body = pPanel.add();
    body.name = "body";
    body.layout = {.flow = Flow::Row, .spacing = PADDING, .align = 0};
    ImageView& icon = body.add<ImageView>();
    icon.size = Vec2(ICON_SIZE);
    return icon;
}

/// The labels and the values side by side in one row, so that each value keeps to its label's line.
Label& addLabelColumn(Widget& pPanel) {
    Widget& columns = pPanel.add();
    columns.name = "columns";
    columns.layout = {.flow = Flow::Row, .spacing = PADDING, .align = 0};
    Label& labels = columns.add<Label>(Theme::BODY);
    labels.grow = 1;
    return labels;
}

// Factors that play no part are left out, so addSorted gets only gains and losses from here.
void addIfNotZero(std::vector<TooltipOpinionInfo>& pLines, std::string_view pKey, int pValue) {
    if (pValue != 0) pLines.push_back({std::string(pKey), pValue});
}

} // namespace

// The columns are two separate texts that line up only by their line count, so a break must always
// go into both.
void TooltipColumns::lineBreak() {
    labels += '\n';
    values += '\n';
}

// Begins a line of its own but does not end it. Whatever follows must break first, as addItemText
// does by itself.
void TooltipColumns::separator() {
    lineBreak();
    labels += "---";
    values += "---";
}

// Writes on the current line and breaks nothing. The key is translated, while the value is shown
// as it is given.
void TooltipColumns::add(std::string_view pKey, std::string_view pValue, std::string_view pColor) {
    labels += colored(LocalizedTextManager::getText(pKey), pColor);
    values += colored(pValue, pColor);
}

// A zero leaves no trace, not even a line break, so callers can offer every value they have. The
// break comes before the line, never after it. With colour, 15 as a percentage reads "+15%" in
// green and -15 reads "-15%" in red; without colour, 15 is a plain white "15".
void TooltipColumns::addItemText(std::string_view pKey, int pValue, bool pPercent, bool pColor) {
    if (pValue == 0) return;
    if (!labels.empty()) lineBreak();
    const std::string number = fmt::format("{}{}{}", pColor && pValue > 0 ? "+" : "", pValue, pPercent ? "%" : "");
    add(pKey, number, !pColor ? PLAIN : pValue > 0 ? GOOD : BAD);
}

void TooltipColumns::addSorted(std::vector<TooltipOpinionInfo> pLines) {
    // Largest first, with equal values in the order in which they were added. The values 5, -3 and
    // 10 come out as +10, +5, dashes, -3.
    std::stable_sort(pLines.begin(), pLines.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    bool first = true;
    bool hadGain = false;
    bool separated = false;
    for (const TooltipOpinionInfo& line : pLines) {
        // The dashes stand once, between the last gain and the first loss. A list of losses alone
        // has none.
        if (line.value < 0 && hadGain && !separated) {
            separator();
            separated = true;
        }
        if (!first) lineBreak();
        first = false;
        hadGain |= line.value > 0;
        const std::string number = line.value > 0 ? fmt::format("+{}", line.value) : fmt::format("{}", line.value);
        // Starts on the line where the columns stand: no break is put before the first entry, so
        // the caller must have ended its heading.
        add(line.description, number, line.value > 0 ? GOOD : BAD);
    }
}

// The order of creation matters: the description goes into the row that was made for the icon, and
// the values into the row that was made for the labels. The panel starts hidden and registers
// itself as the shared instance.
Tooltip::Tooltip()
    : ImageView(Theme::sprite("tip")), title(add<Label>(Theme::CENTERED)), icon(addIconRow(*this)),
      description(icon.parent()->add<Label>(Theme::CENTERED)), statsDescription(addLabelColumn(*this)),
      statsValues(statsDescription.parent()->add<Label>(Theme::VALUE)) {
    name = "tooltip";
    pivot = Anchor::TOP;
    size = {WIDTH, TITLE_HEIGHT};
    layout = {.flow = Flow::Column, .spacing = Theme::SMALL_GAP, .padding = Insets::all(PADDING)};
    description.grow = 1;
    setActive(false);
    instance = this;
}

Tooltip::~Tooltip() {
    // Another panel may have registered itself since, and must not be cleared by the end of this
    // one.
    if (instance == this) instance = nullptr;
}

void Tooltip::hideTooltip() {
    if (instance) instance->hide();
}

void Tooltip::hide() {
    // The count restarts only when a visible panel hides. Further calls while it is hidden, such
    // as another widget's exit, do not prolong the memory of the last object.
    if (isActive()) clearTimer = 0;
    setActive(false);
}

void Tooltip::checkClear(float pElapsed) {
    if (instance && instance->isActive()) return;
    if (!lastObject) return;
    // Tested before the time is added: with steps of 0.1 seconds, two calls bring the timer to 0.2
    // and the third forgets the object.
    if (clearTimer >= REMEMBER_SECONDS) {
        lastObject = {};
        return;
    }
    clearTimer += pElapsed;
}

void Tooltip::attach(Widget& pSource, std::function<void()> pShow) {
    // Takes a copy, because the original is moved into the click handler below. Hovering needs a
    // mouse and tooltips switched on; a click shows the panel regardless, which also serves touch
    // screens.
    pSource.onEnter += [pShow] {
        if (Config::tooltipsActive && Input::mousePresent()) pShow();
    };
    pSource.onClick += std::move(pShow);
    pSource.onExit += [] { hideTooltip(); };
}

/// A kingdom that has fallen, a city no longer selected: there is nothing to explain.
bool Tooltip::hasSubject(std::string_view pType) {
    if (pType == "kingdom") return info_kingdom != nullptr;
    // Both the slot and an item in it are needed, since fillEquipment dereferences the two without
    // a check.
    if (pType == "equipment") return info_equipment_slot && info_equipment_slot->data;
    if (pType == "resource") return info_resource && Config::selectedCity;
    if (pType == "tip" && info_tip == "loyalty") return static_cast<bool>(info_city);
    return true;
}

void Tooltip::show(Widget& pObject, std::string_view pType, std::string_view pTitle, std::string_view pDescription) {
    // Checked before anything changes: the fill methods rely on it for their subject, and the last
    // object is left as it was.
    if (!hasSubject(pType)) return hide();
    lastObject = pObject;
    bringToFront();
    setActive(true);
    timeout = SHOW_GRACE;
    // The pivot is the middle of the top edge, so the panel unfolds downwards from a tenth of its
    // height.
    scale = {1, 0.1f};
    Tween::to(*this, scale, {1, 1}, {.duration = OPEN_SECONDS, .ease = Ease::OutBack});

    // Off unless fillEquipment finds a picture, so that no other type inherits the last item's.
    icon.setActive(false);
    TooltipColumns columns;
    std::vector<TooltipOpinionInfo> lines;
    std::string text;
    if (pType == "kingdom") {
        title.setText(
            colored(Markup::literal(nameInText(info_kingdom->name)), hex(info_kingdom->kingdomColor->colorBorderOut)));
        fillKingdom(columns, lines);
    } else if (pType == "normal") {
        if (!pTitle.empty()) title.setText(LocalizedTextManager::getText(pTitle));
        if (!pDescription.empty()) text = LocalizedTextManager::getText(pDescription);
    } else if (pType == "equipment") {
        fillEquipment(columns, text);
    } else if (pType == "resource") {
        fillResource(columns);
    } else if (pType == "tip") {
        title.setText(LocalizedTextManager::stringExists(info_tip) ? LocalizedTextManager::getText(info_tip)
                                                                   : Markup::literal(info_tip));
        if (info_tip == "loyalty") fillLoyalty(columns, lines);
    }
    // Added after the type's own headings, which must already have left the columns at the start
    // of a line.
    if (!lines.empty()) columns.addSorted(std::move(lines));

    description.setText(text);
    description.setActive(!text.empty());
    // Beside a picture the text keeps to the picture's side; alone it is centred under the title.
    description.style().align = icon.isActive() ? TextAlign::Start : TextAlign::Center;
    // The row goes only when both its parts are hidden, so an item without a picture still shows
    // its text.
    icon.parent()->setActive(description.isActive() || icon.isActive());
    statsDescription.setText(columns.labels);
    statsValues.setText(columns.values);
    statsDescription.parent()->setActive(!columns.empty());
    size.y = 0;
    // Comes last, because the height depends on every text and on which rows are shown.
    placeBeside(pObject);
}

/// Below the object, above it when there is no room below, beside it near the left and right edges, and never below
/// the screen. In the units of the layer that holds the panel, y up, the panel hanging from the middle of its top edge.
void Tooltip::placeBeside(const Widget& pObject) {
    const Vec2 measured = measure(WIDTH);
    size = {WIDTH, measured.y};
    const Widget& layer = *parent();
    const Rect pixels = pObject.screenRect();
    const Vec2 cornerA = layer.placement().toLocal({pixels.x, pixels.y});
    const Vec2 cornerB = layer.placement().toLocal({pixels.x + pixels.width, pixels.y + pixels.height});
    // The two corners are sorted here, so the result does not depend on which way the axes run on
    // the screen.
    const Vec2 low = glm::min(cornerA, cornerB);
    const Vec2 objectSize = glm::max(cornerA, cornerB) - low;
    const Vec2 middle = low + objectSize / 2.0f;
    const float screenWidth = layer.frame().width;

    Vec2 at{middle.x, low.y};
    // An 80 high panel under an object from y = 50 to 70 would end at -30. Its top goes to 50 + 20
    // + 80 = 150 instead, so its lower edge rests on the object's top at 70.
    if (at.y - size.y < 0) at.y = low.y + objectSize.y + size.y;
    // Asks for a full panel width on either side of the middle, not half. With a 120 wide panel
    // and a 20 wide object centred at 100, the panel's middle moves to 100 + 10 + 60 = 170, so its
    // left edge meets the object's right edge at 110.
    if (at.x - size.x < 0 || at.x + size.x > screenWidth) {
        const float side = at.x - size.x < 0 ? 0.5f : -0.5f;
        at.x = middle.x + objectSize.x * side + size.x * side;
        at.y = middle.y + size.y / 2;
    }
    // Also catches the panel that was just moved beside a low object: its lower edge is lifted to
    // 0.
    if (at.y - size.y < 0) at.y = size.y;
    anchorMin = anchorMax = Anchor::BOTTOM_LEFT;
    position = at;
}

void Tooltip::update(float pElapsed) {
    if (timeout > 0) {
        timeout -= pElapsed;
        // Input is ignored through the whole grace time, including the frame in which it runs out.
        return;
    }
    if (Input::wasPressed(MouseButton::Left) || Input::wheel() != 0) hide();
}

/// The selected kingdom's opinion of the one shown.
void Tooltip::fillKingdom(TooltipColumns& pColumns, std::vector<TooltipOpinionInfo>& pLines) {
    const Kingdom& k = *info_kingdom;
    pColumns.add("race", LocalizedTextManager::getText(k.race->nameLocale), PLAIN);
    pColumns.lineBreak();
    pColumns.add("kingdom_statistics_age", fmt::format("{}", k.age), PLAIN);
    pColumns.lineBreak();
    pColumns.add("population", fmt::format("{}", k.units.size()), PLAIN);
    const Kingdom* selected = Config::selectedKingdom.get();
    // With no kingdom selected, or with the selected one shown, there is no opinion to give and
    // the general facts suffice.
    if (!selected || selected == &k) return;
    const KingdomOpinion o = KingdomOpinion::calculate(*selected, k);
    // The first break ends the population line and the second leaves an empty one.
    pColumns.lineBreak();
    pColumns.lineBreak();
    pColumns.add("opinion_total", fmt::format("{}", o._opinion_total), o._opinion_total < 0 ? BAD : GOOD);
    pColumns.separator();
    // Ends the line of dashes, since addSorted puts no break before its first entry.
    pColumns.labels += '\n';
    pColumns.values += '\n';
    addIfNotZero(pLines, "opinion_king", o._opinion_king);
    addIfNotZero(pLines, "opinion_is_supreme", o._opinion_is_supreme);
    addIfNotZero(pLines, "opinion_in_war", o._in_war);
    addIfNotZero(pLines, "opinion_same_wars", o._opinion_same_wars);
    addIfNotZero(pLines, "opinion_distance", o._opinion_distance);
    addIfNotZero(pLines, "race", o._opinion_race);
    addIfNotZero(pLines, "opinion_zones", o._opinion_zones);
    addIfNotZero(pLines, "opinion_power", o._opinion_power);
    addIfNotZero(pLines, "opinion_loyalty_traits", o._opinion_traits);
}

/// A city's loyalty to its kingdom, part by part, as its row worked it out just before.
void Tooltip::fillLoyalty(TooltipColumns& pColumns, std::vector<TooltipOpinionInfo>& pLines) {
    const CityLoyalty& c = info_city->loyalty;
    title.setText(LocalizedTextManager::getText("loyalty"));
    // Unlike a kingdom's, a loyalty of 0 is already bad news.
    pColumns.add("opinion_total", fmt::format("{}", c._opinion_total), c._opinion_total >= 1 ? GOOD : BAD);
    // One break ends the total and the other leaves a gap. The columns then stand at the start of
    // a line, as addSorted needs.
    pColumns.lineBreak();
    pColumns.lineBreak();
    addIfNotZero(pLines, "opinion_superior_enemies", c._opinion_superior_enemies);
    addIfNotZero(pLines, "opinion_number_of_cities", c._opinion_cities);
    addIfNotZero(pLines, "opinion_king", c._opinion_king);
    addIfNotZero(pLines, "opinion_new_city", c._opinion_new_city);
    addIfNotZero(pLines, "opinion_new_kingdom", c._opinion_new_kingdom);
    addIfNotZero(pLines, "opinion_leader", c._opinion_leader);
    addIfNotZero(pLines, "opinion_loyalty_traits", c._opinion_loyalty_traits);
    addIfNotZero(pLines, "opinion_population", c._opinion_population);
    addIfNotZero(pLines, "opinion_zones", c._opinion_zones);
    addIfNotZero(pLines, "opinion_distance", c._opinion_distance);
    addIfNotZero(pLines, "opinion_capital", c._opinion_capital);
}

std::string Tooltip::itemName(const ItemData& pItem) {
    // "0" stands for no prefix, and likewise for no suffix below. An id "sword" with prefix "fire"
    // looks up "item_sword_fire", and with "0" just "item_sword".
    const std::string key =
        pItem.prefix == "0" ? "item_" + pItem.id : fmt::format("item_{}_{}", pItem.id, pItem.prefix);
    const std::string suffix =
        pItem.suffix == "0" ? std::string() : LocalizedTextManager::getText("item_suffix_of_" + pItem.suffix);
    const std::string name =
        fillTemplate(LocalizedTextManager::getText("item_name_template"),
                     {{"$item_id$", LocalizedTextManager::getText(key)}, {"$item_suffix$", suffix}});
    // Plain text, not markup: fillEquipment makes the whole name literal before colouring it.
    return fmt::format("({}) {}", LocalizedTextManager::getText("item_mat_" + pItem.material), name);
}

std::string Tooltip::itemHistory(const ItemData& pItem, int pYearNow) {
    // The year of making counts as the first: an item made in year 10 is 1 year old in year 10 and
    // 3 in year 12. Only 1 takes the singular ending.
    const int years = pYearNow - pItem.year + 1;
    if (pItem.by.empty()) {
        return fillTemplate(
            LocalizedTextManager::getText("item_template_description_age_only"),
            {{"$item_creator_years$", fmt::format("{}", years)},
             {"$year_ending$", LocalizedTextManager::getText(years == 1 ? "item_template_description_year"
                                                                        : "item_template_description_years")}});
    }
    // The result is markup, so the two names are made literal here, one by one, and the caller
    // must not do so again.
    return fillTemplate(
        LocalizedTextManager::getText("item_template_description_full"),
        {{"$item_creator_name$", Markup::literal(nameInText(pItem.by))},
         {"$item_creator_kingdom$", Markup::literal(nameInText(pItem.from))},
         {"$item_creator_years$", fmt::format("{}", years)},
         {"$year_ending$", LocalizedTextManager::getText(years == 1 ? "item_template_description_year"
                                                                    : "item_template_description_years")}});
}

void Tooltip::fillEquipment(TooltipColumns& pColumns, std::string& pDescription) {
    const ItemData& d = *info_equipment_slot->data;
    const ItemValues values = ItemTools::calcItemValues(d);
    const BaseStats& s = values.stats;
    const std::string_view color = qualityColor(values.quality);
    title.setText(colored(Markup::literal(itemName(d)), color));
    // Looked up among the item pictures we ship; a saved id never becomes a path of its own.
    const Sprite* sprite = Resources::sprite(fmt::format("ui/Icons/items/icon_{}_{}", d.id, d.material));
    icon.sprite = sprite;
    // Without a picture the icon stays hidden, and show then centres the description.
    icon.setActive(sprite != nullptr);

    const auto line = [&](std::string_view pKey, float pValue, bool pPercent) {
        // The fraction is cut off before the test for zero: 2.9 shows as "+2", and 0.7 leaves no
        // line at all.
        pColumns.addItemText(pKey, static_cast<int>(pValue), pPercent, true);
    };
    line("damage", s.damage, false);
    line("attackSpeed", s.attackSpeed, false);
    line("crit", s.crit, true);
    line("armor", s.armor, true);
    line("speed", s.speed, false);
    line("diplomacy", s.diplomacy, false);
    line("health", s.health, false);
    // The modifiers reuse the keys of the flat values, so one item can list damage twice, as "+5"
    // and as "+10%".
    line("damage", s.mod_damage, true);
    line("attackSpeed", s.mod_attackSpeed, true);
    line("crit", s.mod_crit, true);
    line("armor", s.mod_armor, true);
    line("speed", s.mod_speed, true);
    line("diplomacy", s.mod_diplomacy, true);
    line("health", s.mod_health, true);

    const std::string itemClass = LocalizedTextManager::getText(
        fmt::format("{}{}", ItemTools::getItemClass(d.type), qualityEnding(values.quality)));
    // Without a world the item counts as made this year, which gives an age of 1.
    const int yearNow = MapBox::instance ? world().mapStats.year : d.year;
    pDescription = colored(itemClass, color) + "\n\n" + colored(itemHistory(d, yearNow), color);
}

void Tooltip::fillResource(TooltipColumns& pColumns) {
    const ResourceAsset& r = *info_resource;
    const City& c = *Config::selectedCity;
    title.setText(LocalizedTextManager::getText(r.id));
    pColumns.addItemText("amount", c.data.storage.get(r.id), false, false);
    // The lines below come from the city's budget, which is kept in gold.
    if (r.id != "gold") return;
    pColumns.addItemText("yearly_gain", c.budget.gold_change, false, true);
    // addItemText breaks the line itself, so this extra break leaves an empty line above the tax.
    pColumns.lineBreak();
    pColumns.addItemText("tax", c.budget.gold_in_tax, false, true);
    pColumns.separator();
    // Costs are negated to show as losses: 12 for the army reads "-12" in red. No break is needed
    // after the dashes, as addItemText makes its own.
    pColumns.addItemText("upkeep_army", -c.budget.gold_out_army, false, true);
    pColumns.addItemText("upkeep_buildings", -c.budget.gold_out_buildigs, false, true);
    pColumns.addItemText("upkeep_homeless", -c.budget.gold_out_homeless, false, true);
}
