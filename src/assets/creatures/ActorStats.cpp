/*
 * Builds the table of species and then links each row to the other tables. init runs the define
 * steps first and adjusts the finished rows afterwards. resolveIds then turns text ids into
 * pointers and flags, which go stale if a text changes later. Only the count of the living is
 * reset for a new world.
 */
#include "assets/creatures/ActorStats.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorJob.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "world/ListExtensions.h"

void ActorStats::addTraits(std::initializer_list<std::string_view> pIds) {
    for (const std::string_view trait : pIds) traits.emplace_back(trait);
}

void ActorStats::removeTrait(std::string_view pId) {
    removeFirst(traits, pId);
}

void ActorStats::setZombie() {
    race = "undead";
    kingdom = "undead";
    canAttackBrains = true;
    canTurnIntoZombie = false;
    // A zombie cannot turn again, so it needs no form to turn into.
    zombieID.clear();
    needFood = false;
    // Added to the traits that the row already has from its living form.
    addTraits({"zombie", "immortal"});
}

void ActorStatsLibrary::init() {
    Log::info("INIIT");
    defineCitizens();
    defineWalkers();
    defineGiants();
    defineTemplates();
    defineAnimals();
    defineMobs();
    defineBoats();
    Log::info("GENERATE ACTOR STATS {}", list.size());

    spawnInRuins = {"rat"};
    // Must follow all the define steps, as it sees only rows already in the list.
    makeSmallSpeciesWeightless();
}

void ActorStatsLibrary::makeSmallSpeciesWeightless() {
    for (ActorStats* species : list) {
        // Templates, eggs and zombie forms all have an underscore in their ids.
        if (species->id.find('_') != std::string::npos) continue;
        // Relies on the order of ActorSize: Tiny, VerySmall and Small pass, Normal and above do
        // not.
        if (species->actorSize <= ActorSize::Small) species->addTraits({"weightless"});
    }
}

void ActorStatsLibrary::resolveIds() {
    for (ActorStats* species : list) {
        ActorStats& s = *species;
        s.raceAsset = AssetManager::raceLibrary.find(s.race);
        s.jobAsset = AssetManager::jobs.find(s.job);
        s.defaultWeaponAsset = AssetManager::items.find(s.defaultWeapon);

        s.hasAntFlag = listContains(s.flags, "ant");
        s.hasEggFlag = listContains(s.flags, "egg");
        // Goes by the kingdom, not by the race.
        s.ofNature = s.kingdom == "nature";
        s.isBee = s.id == "bee";
        s.isDragon = s.id == "dragon" || s.id == "zombie_dragon";
        s.isGiantCrab = s.id == "giantCrab";
        s.isGodFinger = s.id == "godFinger";
        s.isLivingBuilding = s.id == "livingPlants" || s.id == "livingHouse";
        s.isPiranha = s.id == "piranha";
        s.isSanta = s.id == "santa";
        s.isTornado = s.id == "tornado";
        s.isUFO = s.id == "UFO";
    }
}

void ActorStatsLibrary::clear() {
    for (ActorStats* species : list) species->currentAmount = 0;
}
