// The window of one creature: its name, health and hunger, its fighting figures and a list of facts, its traits and
// items, a favourite star, and the way to its village and kingdom.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "creatures/items/ActorEquipment.h"
#include "platform/storage/Resources.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/Tooltip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/UnitAvatarLoader.h"
#include "ui/windows/NameInput.h"
#include "ui/windows/ObjectWindows.h"
#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"

namespace {

constexpr int NAME_LIMIT = 20;
constexpr float DIMMED_STAR = 0.5f;
constexpr Vec2 AVATAR_ROOM{64, 48};
constexpr Color HEALTH_COLOR{0.86f, 0.2f, 0.2f, 1};
constexpr Color HUNGER_COLOR{0.9f, 0.6f, 0.2f, 1};

/// General format, up to seven significant digits: 1.5, 0.25, 10.
std::string number(float pValue) {
    // Seven digits hide the rounding of a float, so 0.1f reads "0.1" and not "0.100000001". From
    // ten million on, the format turns to exponents: 12345678 reads "1.234568e+07".
    return fmt::format("{:.7g}", pValue);
}

/// Holds the window's parts; it lives in the window's tree, so it goes with it.
struct CreatureWindow : Widget {
    // Initialisation follows the order of declaration. The avatar comes before speciesIcon and
    // star, which are put into its row, and stats, links and statNumbers must exist before the
    // constructor's body adds to them.
    ScrollWindow& window;
    NameInput& name;
    UnitAvatarLoader& avatar;
    ImageView& speciesIcon;
    Button& star;
    ProgressBar& health;
    ProgressBar& hunger;
    Widget& stats;
    // Each label with the function that writes its text. The labels are made once and stay for the
    // life of the window, so plain pointers to them will do; fill only sets their text anew.
    std::vector<std::pair<Label*, std::function<std::string(const Actor&)>>> statNumbers;
    // A pointer and not a reference, since the button exists only after addStat has run in the
    // constructor's body. The same goes for the two link buttons below.
    Button* diplomacy = nullptr;
    Widget& facts;
    Widget& traits;
    Widget& items;
    Widget& links;
    Button* cityButton = nullptr;
    Button* kingdomButton = nullptr;
    // The creature last filled in. On closing it tells whether the selection is still this
    // window's own or has already passed to another creature.
    Handle<Actor> shown;

    explicit CreatureWindow(ScrollWindow& pWindow)
        : window(pWindow), name(Pieces::row(pWindow.header).add<NameInput>(NAME_LIMIT)),
          avatar(Pieces::row(pWindow.header).add<UnitAvatarLoader>(AVATAR_ROOM)),
          speciesIcon(Pieces::icon(*avatar.parent(), nullptr)),
          star(Pieces::iconButton(*avatar.parent(), "favorite", Theme::icon("iconFavorites"),
                                  [this] { pressFavorite(); })),
          health(Pieces::bar(pWindow.body, HEALTH_COLOR)), hunger(Pieces::bar(pWindow.body, HUNGER_COLOR)),
          stats(Pieces::grid(Pieces::panel(pWindow.body))), facts(Pieces::panel(pWindow.body)),
          traits(Pieces::grid(Pieces::section(pWindow.body, "traits"))),
          items(Pieces::grid(Pieces::section(pWindow.body, "items"))), links(Pieces::row(pWindow.footer)) {
        addStat("damage", "iconDamage", [](const Actor& a) { return fmt::format("{}", a.curStats.damage); });
        addStat("armor", "iconArmor", [](const Actor& a) { return fmt::format("{}%", a.curStats.armor); });
        addStat("speed", "iconSpeed", [](const Actor& a) { return number(a.curStats.speed); });
        addStat("dodge", "iconDodge", [](const Actor& a) { return number(a.curStats.dodge) + "%"; });
        addStat("accuracy", "iconAccuracy", [](const Actor& a) { return number(a.curStats.accuracy) + "%"; });
        addStat("crit", "iconCrit", [](const Actor& a) { return number(a.curStats.crit) + "%"; });
        addStat("attackSpeed", "iconAttackSpeed", [](const Actor& a) { return number(a.curStats.attackSpeed); });
        addStat("diplomacy", "iconDiplomacy", [](const Actor& a) { return fmt::format("{}", a.curStats.diplomacy); });
        // Takes the button around the label added last, so diplomacy must remain the final addStat
        // call. The label must also sit directly inside a Button, or the cast gives null, which
        // fill would then dereference.
        diplomacy = dynamic_cast<Button*>(statNumbers.back().first->parent());
        cityButton = &ObjectWindows::linkButton(links, "button_village", [] { clickVillage(); });
        kingdomButton = &ObjectWindows::linkButton(links, "button_kingdom", [] { clickKingdom(); });

        floating = true;
        window.onShow += [this] { fill(); };
        // At the end of its slide, by when another window may have chosen another creature.
        window.onDisable += [this] {
            // Goes through the handle caught in fill, so the name belongs to the creature that was
            // shown even if another is selected by now.
            name.writeBack();
            if (Config::selectedUnit == shown) Config::selectedUnit = {};
        };
    }

    // The key serves twice, as the name of the icon and as the key of its text.
    void addStat(std::string_view pKey, std::string_view pIcon, std::function<std::string(const Actor&)> pText) {
        statNumbers.emplace_back(&ObjectWindows::numberIcon(stats, pKey, pIcon, pKey), std::move(pText));
    }

    // Brings every part up to date from the selected creature each time the window shows. Parts
    // with a fixed set of widgets are only rewritten or hidden, while facts, traits and items are
    // cleared and built again. With nothing selected the earlier contents stay.
    void fill() {
        Actor* a = Config::selectedUnit.get();
        if (!a) return;
        shown = *a;
        const ActorStats& s = *a->stats;
        // The handle is resolved at each call and gives null once the creature is gone, so no
        // pointer into it is held while the player types.
        name.setText(a->data.firstName, [unit = Handle<Actor>(*a)]() -> std::string* {
            Actor* target = unit.get();
            return target ? &target->data.firstName : nullptr;
        });
        fillBars(*a);
        // Hides the whole panel round the grid, not just the numbers in it.
        stats.parent()->setActive(s.inspect_stats);
        for (auto& [label, text] : statNumbers) label->setText(text(*a));
        diplomacy->setActive(s.unit);
        speciesIcon.sprite = Theme::icon(s.icon);
        avatar.load(*a);
        star.setActive(!s.hideFavoriteIcon);
        updateStar(*a);
        fillFacts(*a);
        cityButton->setActive(a->city.get() != nullptr);
        kingdomButton->setActive(a->kingdom && a->kingdom->isCiv());
        // Comes after both buttons are set, as it reads their state: the row goes only when
        // neither link has anywhere to lead.
        links.setActive(cityButton->isActive() || kingdomButton->isActive());
        fillIcons(*a);
    }

    void fillBars(const Actor& a) {
        const int now = a.base_data.health;
        const int most = a.curStats.health;
        health.setValue(static_cast<float>(now), static_cast<float>(most));
        health.caption.setText(fmt::format("{}/{}", now, most));
        const ActorStats& s = *a.stats;
        hunger.setActive(s.needFood || s.unit);
        // The cast makes this a float division, and the result is cut, not rounded: 37 of 80 gives
        // 46.25 and shows 46%. A species with a maximum of 0 shows 0% instead of dividing by zero.
        const int percent =
            s.maxHunger > 0 ? static_cast<int>(static_cast<float>(a.data.hunger) / s.maxHunger * 100) : 0;
        hunger.setValue(static_cast<float>(percent), 100);
        hunger.caption.setText(fmt::format("{}%", percent));
    }

    // The lines depend on the species and on the creature's state, so the list is emptied and
    // built again rather than updated in place.
    void fillFacts(const Actor& a) {
        facts.destroyChildren();
        const ActorStats& s = *a.stats;
        // Values come in as views, often of temporary strings that live until the call ends, so
        // they must be used before the lambda returns and not stored in it.
        const auto fact = [this](std::string_view pKey, std::string_view pValue) {
            Widget& line = Pieces::row(facts);
            Pieces::text(line, pKey).grow = 1;
            Label& value = ObjectWindows::nameLabel(line);
            value.setText(pValue);
            // Keeps a long village or kingdom name to half the window's width, which leaves room
            // for the key on its left.
            value.maxSize.x = Theme::WINDOW_WIDTH / 2;
        };
        fact("creature_statistics_age", fmt::format("{}", a.data.age));
        if (s.inspect_kills) fact("creature_statistics_kills", fmt::format("{}", a.data.kills));
        if (s.inspect_experience) {
            fact("creature_statistics_character_experience",
                 fmt::format("{}/{}", a.data.experience, a.getExpToLevelup()));
            fact("creature_statistics_character_level", fmt::format("{}", a.data.level));
        }
        if (s.inspect_children) fact("creature_statistics_children", fmt::format("{}", a.data.children));
        if (s.inspect_home) fact("creature_statistics_homeVillage", a.city ? a.city->data.cityName : "??");
        // The same test decides whether the kingdom button shows, so the line and the link appear
        // together.
        if (a.kingdom && a.kingdom->isCiv()) fact("kingdom", a.kingdom->name);
        const Boat* boat = s.isBoat ? a.getComponent<Boat>() : nullptr;
        // Everything past this point is for boats. A fact meant for other creatures has to be
        // added above it.
        if (!boat) return;
        fact("passengers", fmt::format("{}", boat->unitsInside.size()));
        if (boat->isState(BoatState::TransportDoLoading))
            fact("status", LocalizedTextManager::getText("status_waiting_for_passengers"));
    }

    void fillIcons(Actor& a) {
        traits.destroyChildren();
        for (const std::string& id : a.data.traits) {
            const ActorTrait* trait = AssetManager::traits.get(id);
            // An id the library does not know still gets its button, only without a picture.
            Button& icon = Pieces::iconButton(traits, id, trait ? Theme::icon(trait->icon) : nullptr, {});
            // The id is caught as a copy of the string, so the tooltip does not depend on the
            // creature's own list, which may change while the window is open.
            Tooltip::attach(icon, [&icon, id] {
                if (!Tooltip::instance) return;
                const std::string info = "trait_" + id + "_info";
                // For the id "fast" the title key is "trait_fast" and the description key
                // "trait_fast_info". The second is passed only if such a text exists.
                Tooltip::instance->show(icon, "normal", "trait_" + id,
                                        LocalizedTextManager::stringExists(info) ? info : std::string());
            });
        }
        traits.parent()->setActive(!a.data.traits.empty());
        items.destroyChildren();
        // No heading over an empty list.
        items.parent()->setActive(false);
        // Some creatures have no equipment at all; the section, hidden just above, then stays
        // hidden.
        if (!a.equipment) return;
        // The icons appear in this order, whatever order the items were gained in.
        for (const ActorEquipmentSlot* slot : {&a.equipment->weapon, &a.equipment->helmet, &a.equipment->armor,
                                               &a.equipment->boots, &a.equipment->ring, &a.equipment->amulet}) {
            if (slot->isEmpty()) continue;
            // The first filled slot brings the section back; repeating it for later slots changes
            // nothing.
            items.parent()->setActive(true);
            const Sprite* picture =
                Resources::sprite(fmt::format("ui/Icons/items/icon_{}_{}", slot->data->id, slot->data->material));
            Button& icon = Pieces::iconButton(items, "item", picture, {});
            Tooltip::attach(icon, [&icon, slot] {
                if (!Tooltip::instance) return;
                // Must be set before show, since one shared field tells the tooltip which slot is
                // meant.
                Tooltip::info_equipment_slot = slot;
                Tooltip::instance->show(icon, "equipment");
            });
        }
    }

    void updateStar(const Actor& a) {
        // The star button stays in both states; only its picture fades to half for a creature that
        // is not a favourite.
        if (Widget* picture = star.find("Icon")) picture->alpha = a.data.favorite ? 1 : DIMMED_STAR;
    }

    // Works on the current selection, and changes the star at once because no fill follows a
    // click.
    void pressFavorite() {
        Actor* a = Config::selectedUnit.get();
        if (!a) return;
        // Its marker on the map comes and goes with the mark: the creature's drawing reads it.
        a->data.favorite = !a->data.favorite;
        updateStar(*a);
        // The tip appears when the mark is given, not when it is taken away.
        if (a->data.favorite) SelectedPowerNameTip::showNowTop("tip_favorite_icon");
    }

    static void clickVillage() {
        const Actor* a = Config::selectedUnit.get();
        if (!a) return;
        // Set before the opening, because the village window fills itself from
        // Config::selectedCity and does nothing if that is empty.
        Config::selectedCity = a->city;
        ObjectWindows::openInstead("village");
    }

    static void clickKingdom() {
        const Actor* a = Config::selectedUnit.get();
        // The kingdom is tested again, as it may have changed since the button was shown.
        if (!a || !a->kingdom) return;
        Config::selectedKingdom = *a->kingdom;
        ObjectWindows::openInstead("kingdom");
    }
};

} // namespace

void buildCreatureWindow(ScrollWindow& pWindow) {
    pWindow.add<CreatureWindow>(pWindow);
}
