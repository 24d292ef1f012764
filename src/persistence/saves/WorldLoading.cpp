// Bringing a saved world back: the tiles, then the kingdoms, cities, creatures and buildings through the operations
// that make new ones, then the links between them by their saved ids. Older saves are brought up to date on the way.
// Whatever a file says is checked where it is used: an unknown tile becomes deep ocean, and an object that has no
// place in this world is left out.
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorStats.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/BuildingAnimationLoader.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/buildings/components/UnitSpawner.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "persistence/saves/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/core/StringMap.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "world/MapBox.h"
#include "world/processes/GreyGooLayer.h"
#include "world/processes/LavaLayer.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"
#include "world/tiles/ZoneCalculator.h"

#include <algorithm>

namespace {

// What each save version changed.
constexpr int FIRST_TILE_TEXT_VERSION = 1;
constexpr int LAST_FOUNDED_BY_BUILDING_VERSION = 6;
constexpr int FIRST_WIDE_BLOCKS_VERSION = 7;
constexpr int LAST_TRAITLESS_VERSION = 5;
/// Before the wide blocks, a map block was 50 tiles a side in the tile text.
constexpr int OLD_BLOCK_SIZE = 50;

/// The objects of a world's list by their saved ids, for the many lookups of one load: the first of each id, as a
/// search of the list would find it. One destroyed since reads as nothing.
template <class T>
class ByID {
public:
    template <class List, class IdOf>
    ByID(const List& pList, IdOf pIdOf) {
        for (const auto& object : pList) found.try_emplace(std::string(pIdOf(*object)), object.get());
    }

    T* get(std::string_view pID) const {
        const auto entry = found.find(pID);
        return entry == found.end() || entry->second->isDestroyed() ? nullptr : entry->second;
    }

private:
    StringMap<T*> found;
};

ByID<City> citiesByID() {
    return {world().citiesList, [](const City& pCity) -> const std::string& { return pCity.data.cityID; }};
}

/// Looks a tile type up once for a run of equal names: the tile text is mostly long runs.
class TileTypeCache {
public:
    /// Nothing for an unknown id.
    const TileType* get(std::string_view pID) {
        if (pID == "waterBomb") pID = "water_bomb";
        if (pID != lastID) {
            lastID = pID;
            last = TileType::get(pID);
        }
        return last;
    }

private:
    std::string lastID;
    const TileType* last = nullptr;
};

void replaceAll(std::string& pText, std::string_view pOld, std::string_view pNew) {
    for (size_t at = pText.find(pOld); at != std::string::npos; at = pText.find(pOld, at + pNew.size())) {
        pText.replace(at, pOld.size(), pNew);
    }
}

/// The type of a tile that is being loaded, and what follows from it.
void setLoadedType(WorldTile& pTile, const TileType& pType) {
    pTile.setTileType(pType);
    if (pType.lava) world().lavaLayer->loadLavaTile(pTile);
    if (&pType == TileType::get("grey_goo")) world().greyGooLayer->add(pTile);
}

void setLoadedFire(WorldTile& pTile) {
    if (pTile.data.fire) return;
    pTile.data.fire = true;
    ++pTile.zone->tilesOnFire;
}

void setLoadedConway(WorldTile& pTile, ConwayType pType) {
    world().conwayLayer->add(pTile, pType);
}

void loadFirstVersionTiles(const std::vector<SavedTile>& pTiles) {
    TileTypeCache types;
    for (const SavedTile& saved : pTiles) {
        WorldTile* tile = world().GetTile(saved.x, saved.y);
        if (!tile) continue;
        const TileType* type = types.get(saved.type);
        setLoadedType(*tile, type ? *type : *TileTypeShortcut::deep_ocean);
        tile->setHeight(saved.height);
        tile->data.fire_stage = std::clamp(saved.fire_stage, 0, TileType::FIRE_STAGES - 1);
        if (saved.fire) setLoadedFire(*tile);
        // These saves knew one kind of cell only.
        if (saved.conwayType != ConwayType::None) setLoadedConway(*tile, ConwayType::Eater);
    }
}

/// A world map block was once 50 tiles wide in the text: each old row goes to the start of its row today.
std::vector<std::string_view> spreadOldRows(const std::vector<std::string_view>& pEntries) {
    std::vector<std::string_view> spread(world().tilesList.size());
    const size_t oldWidth = static_cast<size_t>(OLD_BLOCK_SIZE) * Config::ZONE_AMOUNT_X;
    const size_t gap = static_cast<size_t>(MapBox::width) - oldWidth;
    for (size_t j = 0; j < pEntries.size(); ++j) {
        const size_t slot = j + gap * (j / oldWidth);
        if (slot >= spread.size()) break;
        spread[slot] = pEntries[j];
    }
    return spread;
}

/// The first `pMost` entries at most: those after them could land on no tile, whatever the version.
std::vector<std::string_view> firstEntries(std::string_view pText, size_t pMost) {
    std::vector<std::string_view> entries;
    for (size_t start = 0; entries.size() < pMost;) {
        const size_t end = pText.find(',', start);
        entries.push_back(pText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return entries;
}

void loadEmptyTile(WorldTile& pTile) {
    setLoadedType(pTile, *TileTypeShortcut::deep_ocean);
    pTile.setHeight(TileTypeShortcut::deep_ocean->heightMin);
}

/// An entry of an unknown type counts as no entry at all.
void loadTile(WorldTile& pTile, std::string_view pEntry, TileTypeCache& pTypes) {
    // The flags follow the one ":"; an entry of more parts than two has none.
    const size_t colon = pEntry.find(':');
    const std::string_view rest = colon == std::string_view::npos ? std::string_view() : pEntry.substr(colon + 1);
    const std::string_view flags = rest.find(':') == std::string_view::npos ? rest : std::string_view();
    const TileType* type = pTypes.get(pEntry.substr(0, colon));
    if (!type) return loadEmptyTile(pTile);
    setLoadedType(pTile, *type);
    pTile.setHeight(type->heightMin);
    if (flags.find("fire") != std::string_view::npos) setLoadedFire(pTile);
    if (flags.find("conv0") != std::string_view::npos) setLoadedConway(pTile, ConwayType::Eater);
    if (flags.find("conv1") != std::string_view::npos) setLoadedConway(pTile, ConwayType::Creator);
}

TileZone* zoneOfTile(int pX, int pY) {
    WorldTile* tile = world().GetTile(pX, pY);
    return tile ? tile->zone : nullptr;
}

/// For each city id, the first building record that names it.
StringMap<const BuildingData*> firstBuildingOfEachCity(const std::vector<BuildingData>& pBuildings) {
    StringMap<const BuildingData*> first;
    for (const BuildingData& building : pBuildings) first.try_emplace(building.cityID, &building);
    return first;
}

TileZone* findZoneViaBuilding(std::string_view pCityID, const StringMap<const BuildingData*>& pFirstBuildings) {
    const auto found = pFirstBuildings.find(pCityID);
    return found == pFirstBuildings.end() ? nullptr : zoneOfTile(found->second->mainX, found->second->mainY);
}

/// A city whose race is not a civilised one could never be run.
const Race* cityRace(std::string& pRaceID) {
    if (pRaceID == "ork") pRaceID = "orc";
    const Race* race = AssetManager::raceLibrary.find(pRaceID);
    return race && race->civilization ? race : nullptr;
}

void loadKingdoms(const SavedMap& pData) {
    for (const KingdomData& saved : pData.kingdoms) {
        // A second kingdom of the same id could never be found by it.
        if (world().kingdoms->getKingdomByID(saved.id)) continue;
        world().kingdoms->addKingdom(saved);
    }
}

void loadCities(const SavedMap& pData) {
    ZoneCalculator& zones = *world().zoneCalculator;
    const bool foundedByBuilding = pData.saveVersion <= LAST_FOUNDED_BY_BUILDING_VERSION;
    const StringMap<const BuildingData*> firstBuildings =
        foundedByBuilding ? firstBuildingOfEachCity(pData.buildings) : StringMap<const BuildingData*>();
    for (CityData saved : pData.cities) {
        if (saved.zones.empty()) continue;
        const Race* race = cityRace(saved.race);
        TileZone* zone = foundedByBuilding ? findZoneViaBuilding(saved.cityID, firstBuildings)
                                           : zones.getZone(saved.zones[0].x, saved.zones[0].y);
        // Land is never shared: a second claim on a zone would leave the first city without it.
        if (!race || !zone || zone->city) continue;
        City* city = world().buildNewCity(*zone, &saved, *race, /*pLoad=*/true);
        if (!city || pData.saveVersion < FIRST_WIDE_BLOCKS_VERSION) continue;
        for (size_t i = 1; i < saved.zones.size(); ++i) {
            TileZone* more = zones.getZone(saved.zones[i].x, saved.zones[i].y);
            if (more && !more->city) city->addZone(*more);
        }
    }
}

void loadActors(const SavedMap& pData) {
    const ByID<City> cities = citiesByID();
    // A copy only where the record must change: a save can hold a great many.
    ActorData withGender;
    for (const ActorData& record : pData.actors) {
        WorldTile* tile = world().GetTile(record.x, record.y);
        if (!tile) continue;
        const ActorData* saved = &record;
        if (record.status.gender == ActorGender::Unknown) {
            withGender = record;
            withGender.status.gender = Toolbox::randomBool() ? ActorGender::Male : ActorGender::Female;
            saved = &withGender;
        }
        City* city = saved->cityID.empty() ? nullptr : cities.get(saved->cityID);
        Actor* actor = world().spawnAndLoadUnit(saved->status.statsID, *saved, *tile, city);
        if (!actor || pData.saveVersion > LAST_TRAITLESS_VERSION) continue;
        for (const std::string& id : actor->stats->traits) {
            if (const ActorTrait* trait = AssetManager::traits.find(id)) actor->addTrait(trait->kind);
        }
    }
}

/// Old saves kept a city's land only by where its buildings stood.
void giveBuildingZonesToCities(const SavedMap& pData) {
    const ByID<City> cities = citiesByID();
    for (const BuildingData& saved : pData.buildings) {
        City* city = cities.get(saved.cityID);
        TileZone* zone = zoneOfTile(saved.mainX, saved.mainY);
        if (city && zone && (!zone->city || zone->city == city)) city->addZone(*zone);
    }
}

void loadBuildings(const SavedMap& pData) {
    const ByID<City> cities = citiesByID();
    BuildingData renamed;
    for (const BuildingData& record : pData.buildings) {
        const BuildingData* saved = &record;
        if (record.templateID.find("ork") != std::string::npos) {
            renamed = record;
            replaceAll(renamed.templateID, "ork", "orc");
            saved = &renamed;
        }
        if (!BuildingLibrary::get(saved->templateID)) continue;
        world().loadBuilding(*saved, saved->cityID.empty() ? nullptr : cities.get(saved->cityID));
    }
}

void linkHomes() {
    const ByID<Building> buildings(
        world().buildingsList, [](const Building& pBuilding) -> const std::string& { return pBuilding.data.objectID; });
    for (CreatureWalk walk(world().creaturesList); Actor* each = walk.next();) {
        Actor& actor = *each;
        if (actor.data.homeBuildingID.empty()) continue;
        Building* home = buildings.get(actor.data.homeBuildingID);
        Docks* docks = home ? home->getComponent<Docks>() : nullptr;
        // A boat is at home in a harbour or nowhere.
        if (!home || (actor.stats->isBoat && !docks)) continue;
        actor.setHomeBuilding(home);
        if (home->isRuin()) continue;
        if (actor.stats->isBoat) docks->addBoatToDock(actor);
        if (UnitSpawner* spawner = home->getComponent<UnitSpawner>()) spawner->setUnitFromHere(actor);
    }
}

void linkKingdomsAndLeaders(const SavedMap& pData) {
    KingdomManager& kingdoms = *world().kingdoms;
    kingdoms.loadCivilisations();
    for (size_t i = 0; i < world().citiesList.size(); ++i) world().citiesList[i]->loadLeader();
    kingdoms.checkKingdoms();
    kingdoms.diplomacyManager.load(pData.relations);
    for (Kingdom* kingdom : std::vector(kingdoms.list)) {
        if (!kingdom->hidden) kingdoms.checkHiddenAllies(*kingdom);
    }
}

void boardPassengers() {
    const ByID<Actor> creatures(world().creaturesList,
                                [](const Actor& pActor) -> const std::string& { return pActor.data.actorID; });
    for (CreatureWalk walk(world().creaturesList); Actor* each = walk.next();) {
        Actor& actor = *each;
        if (actor.data.transportID.empty()) continue;
        Actor* carrier = creatures.get(actor.data.transportID);
        Boat* boat = carrier && carrier != &actor && !actor.stats->isBoat ? carrier->getComponent<Boat>() : nullptr;
        // An id that names no boat leaves the passenger where it stands.
        if (!boat) {
            actor.data.transportID.clear();
            continue;
        }
        actor.embarkInto(*boat);
    }
}

} // namespace

namespace SaveManager {

void loadData(const SavedMap& pData) {
    Config::worldLoading = true;
    world().setMapSize(pData.width, pData.height);
    world().mapStats = pData.mapStats;
    *world().worldLaws = pData.worldLaws;

    if (pData.saveVersion < FIRST_TILE_TEXT_VERSION) {
        loadFirstVersionTiles(pData.tiles);
    } else {
        loadTiles(pData.tileString, pData.saveVersion);
    }
    loadKingdoms(pData);
    loadCities(pData);
    loadActors(pData);
    if (pData.saveVersion <= LAST_FOUNDED_BY_BUILDING_VERSION) giveBuildingZonesToCities(pData);
    loadBuildings(pData);
    linkHomes();
    linkKingdomsAndLeaders(pData);
    boardPassengers();
    world().finishMakingWorld();
}

void loadTiles(std::string_view pText, int pSaveVersion) {
    std::vector<std::string_view> entries = firstEntries(pText, world().tilesList.size());
    if (pSaveVersion < FIRST_WIDE_BLOCKS_VERSION) entries = spreadOldRows(entries);
    TileTypeCache types;
    for (WorldTile& tile : world().tilesList) {
        const size_t id = static_cast<size_t>(tile.data.tile_id);
        if (id >= entries.size() || entries[id].empty()) {
            loadEmptyTile(tile);
        } else {
            loadTile(tile, entries[id], types);
        }
    }
}

} // namespace SaveManager

Building* MapBox::getBuildingByID(std::string_view pID) {
    for (const auto& building : buildingsList) {
        if (building->data.objectID == pID) return building.get();
    }
    return nullptr;
}

Actor* MapBox::getActorByID(std::string_view pID) {
    for (const auto& actor : creaturesList) {
        if (actor->data.actorID == pID) return actor.get();
    }
    return nullptr;
}

City* MapBox::getCityByID(std::string_view pID) {
    for (const auto& city : citiesList) {
        if (city->data.cityID == pID) return city.get();
    }
    return nullptr;
}

void MapBox::loadBuilding(const BuildingData& pData, City* pCity) {
    WorldTile* tile = GetTile(pData.mainX, pData.mainY);
    const BuildingAsset* buildingTemplate = BuildingLibrary::get(pData.templateID);
    if (!tile || !buildingTemplate) return;
    Building* building = addBuilding(*buildingTemplate, *tile, &pData);
    if (pCity) pCity->addBuilding(*building);
}

Actor* MapBox::spawnAndLoadUnit(std::string_view pStatsID, const ActorData& pSaveData, WorldTile& pTile, City* pCity) {
    // The creation takes over the saved status, bag and items.
    Actor* actor = createNewUnit(pStatsID, &pTile, 0, &pSaveData);
    if (!actor) return nullptr;
    if (actor->stats->unit) actor->reloadInventory();
    actor->loadFromSave();
    actor->cancelEverything();
    joinSavedCity(*actor, pCity);
    if (actor->stats->isLivingBuilding) showSavedBuildingSprite(*actor, pSaveData.special);
    return actor;
}

void MapBox::joinSavedCity(Actor& pActor, City* pCity) {
    if (!pCity) return;
    if (!pActor.stats->isBoat) return pCity->addNewUnit(pActor);
    // A boat serves its city without being one of its citizens.
    pActor.setKingdom(pCity->kingdom);
    if (Boat* boat = pActor.getComponent<Boat>()) boat->updateTexture();
    pActor.setCity(pCity, /*pSetJob=*/false);
}

void MapBox::showSavedBuildingSprite(Actor& pActor, std::string_view pSpriteName) {
    if (const Sprite* sprite = BuildingAnimationLoader::getSprite(pSpriteName)) {
        pActor.spriteRenderer.sprite = sprite;
    } else {
        Log::info("WTF {}", pSpriteName);
    }
}
