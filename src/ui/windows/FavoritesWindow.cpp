// Every living creature that the player has marked with the star, as it was when the window opened, with the way to it
// on the map and to its own window.
#include "creatures/Actor.h"
#include "ui/pieces/UnitAvatarLoader.h"
#include "ui/windows/ObjectWindows.h"
#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

constexpr Vec2 AVATAR_ROOM{34, 30};

void clickLocate(const Handle<Actor>& pActor) {
    if (const Actor* actor = pActor.get()) world().locatePosition(actor->currentPosition);
}

void clickInspect(const Handle<Actor>& pActor) {
    if (!pActor) return;
    Config::selectedUnit = pActor;
    ObjectWindows::openInstead("creature_window");
}

void showElement(Widget& pList, Actor& pActor) {
    Widget& row = Pieces::row(Pieces::panel(pList));
    row.name = "favorite_unit";
    row.add<UnitAvatarLoader>(AVATAR_ROOM).load(pActor);

    Widget& about = Pieces::column(row, Theme::SMALL_GAP);
    about.grow = 1;
    Widget& title = Pieces::row(about, Theme::SMALL_GAP);
    Label& name = ObjectWindows::nameLabel(title, Theme::BODY);
    name.setText(pActor.data.firstName);
    name.grow = 1;
    const Handle<Actor> actor(pActor);
    ObjectWindows::linkIconButton(title, "favorite_locate", Theme::icon("iconWorldInfo"),
                                  [actor] { clickLocate(actor); });
    ObjectWindows::linkIconButton(title, "favorite_inspect", Theme::icon("powers/inspect"),
                                  [actor] { clickInspect(actor); });

    Widget& figures = Pieces::row(about, Theme::GAP);
    figures.layout.justify = 0;
    ObjectWindows::numberIcon(figures, "health", "iconHealth", "health")
        .setText(fmt::format("{}/{}", pActor.base_data.health, pActor.curStats.health));
    ObjectWindows::numberIcon(figures, "damage", "iconDamage", "damage")
        .setText(fmt::format("{}", pActor.curStats.damage));
    ObjectWindows::numberIcon(figures, "level", "iconLevel", "creature_statistics_character_level")
        .setText(fmt::format("{}", pActor.data.level));
    ObjectWindows::numberIcon(figures, "kills", "iconDeath", "creature_statistics_kills")
        .setText(fmt::format("{}", pActor.data.kills));
}

/// In the world's order of creatures. The rows keep the figures of this moment until the window opens again.
void showList(Widget& pList) {
    pList.destroyChildren();
    if (!Config::gameLoaded || !MapBox::instance) return;
    for (const auto& actor : world().creaturesList) {
        if (actor->isAlive() && actor->data.favorite) showElement(pList, *actor);
    }
    if (pList.children().empty()) Pieces::text(pList, "favorites_empty", Theme::CENTERED);
}

} // namespace

void buildFavoritesWindow(ScrollWindow& pWindow) {
    Widget& list = Pieces::column(pWindow.body, Theme::SMALL_GAP);
    pWindow.onShow += [&list] { showList(list); };
}
