// Gives a new creature the behaviours of its species.
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "creatures/components/Baby.h"
#include "creatures/components/Bee.h"
#include "creatures/components/Egg.h"
#include "creatures/components/HoverModule.h"

void Actor::addChildren() {
    // TODO(GodFinger): by `stats->prefab`, a GodFinger, Dragon, UFO or Tornado joins `children_special`
    // TODO(Ant): if (stats->hasAntFlag) children_behaviour.push_back(std::make_unique<Ant>(*this));
    if (stats->hasEggFlag) children_pre_behaviour.push_back(std::make_unique<Egg>(*this));
    if (stats->baby) children_pre_behaviour.push_back(std::make_unique<Baby>(*this));
    if (stats->hovering) children_special.push_back(std::make_unique<HoverModule>(*this));
    if (stats->isBee) children_pre_behaviour.push_back(std::make_unique<Bee>(*this));
    if (stats->isBoat) children_pre_behaviour.push_back(std::make_unique<Boat>(*this));
}

void Actor::markComponentsDestroyed() {
    for (const ComponentList* list : {&children_special, &children_pre_behaviour, &children_behaviour}) {
        for (const auto& component : *list) component->markDestroyed();
    }
}
