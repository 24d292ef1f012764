// The pages of the developers' info panel. Most describe what lies under the pointer; the others count the world.
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingAsset.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorJob.h"
#include "assets/creatures/ActorStats.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "creatures/boats/TaxiManager.h"
#include "creatures/looks/ActorAnimationLoader.h"
#include "creatures/tasks/ActorTask.h"
#include "devtools/ui/DebugTool.h"
#include "persistence/GameStats.h"
#include "powers/ExplosionsEffects.h"
#include "powers/FallingPixels.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/camera/MoveCamera.h"
#include "render/layers/PixelFlashEffects.h"
#include "render/sound/MusicMan.h"
#include "render/terrain/WorldTilemap.h"
#include "world/MapBox.h"
#include "world/paths/CachedRaycastIslands.h"
#include "world/paths/RegionPathFinder.h"
#include "world/processes/GreyGooLayer.h"
#include "world/processes/LavaLayer.h"
#include "world/processes/WorldBehaviours.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/TileZone.h"

#include <algorithm>

namespace DebugPages {
namespace {

/// "Cities" stops after this many entries.
constexpr int CITY_ENTRIES = 31;
// Each pair holds the label on the page and the id the storage is asked for. The two are not
// interchangeable: the line "metal:" reads the id "metals".
constexpr std::string_view RESOURCES[][2] = {{"food:", "food"}, {"wood:", "wood"},    {"stone:", "stone"},
                                             {"ore:", "ore"},   {"metal:", "metals"}, {"gold:", "gold"}};

/// In the order of `TaxiRequestState`.
constexpr std::string_view TAXI_STATES[] = {"New", "Assigned", "Loading", "Transporting", "Finished"};

/// In the order of `EquipmentType`.
constexpr std::string_view EQUIPMENT_TYPES[] = {"Weapon", "Helmet", "Armor", "Boots", "Ring", "Amulet"};

// Gives an enum as a plain integer, either to be written by `setText` or to index one of the
// tables above. Those tables rely on the order of the enumerators, so adding or moving one means
// changing its table as well.
template <class Enum>
int number(Enum pValue) {
    return static_cast<int>(pValue);
}

// The view points into the city's own name, with no copy made, so it must be used while the city
// lives and keeps that name. The callers here hand it straight to `setText`, which copies it into
// the panel's text.
std::string_view cityName(const City* pCity) {
    return pCity ? std::string_view(pCity->data.cityName) : "-";
}

// A missing kingdom gives a dash and not an empty text, so the line stays in its place and the
// reader can tell "none" from a blank name.
std::string_view kingdomName(const Kingdom* pKingdom) {
    return pKingdom ? std::string_view(pKingdom->name) : "-";
}

// Null when there is no tile, when the tile has no zone, or when the zone has no city. `build`
// tests only the result, so all three cases leave the city pages empty.
City* tileCity(WorldTile* pTile) {
    return pTile && pTile->zone ? pTile->zone->city.get() : nullptr;
}

/// The first of the nearest wins.
Actor* nearestCreature(const WorldTile& pTile, bool pBoatsOnly) {
    // Walks all the creatures of the world with no limit on distance. As long as one creature
    // qualifies, the page has somebody to show, however far that one is from the pointer.
    Actor* nearest = nullptr;
    float best = 0;
    for (const auto& actor : world().creaturesList) {
        // Without a current tile there is nothing to measure from, and the dereference below would
        // fail.
        if (!actor->currentTile || (pBoatsOnly && !actor->stats->isBoat)) continue;
        const float distance = Toolbox::DistTile(*actor->currentTile, pTile);
        // `best` means nothing until there is a `nearest`, so the first candidate is taken without
        // a comparison. With distances 5, 3 and 3 the second actor is kept, as the third is not
        // strictly nearer.
        if (!nearest || distance < best) {
            nearest = actor.get();
            best = distance;
        }
    }
    return nearest;
}

// Leaves out a count of zero, so the zone block lists just what the zone contains and its length
// changes from tile to tile.
void zoneCount(DebugTool& pTool, std::string_view pLabel, size_t pCount) {
    if (pCount > 0) pTool.setText(pLabel, pCount);
}

// Writes up to three blocks: the tile, its zone, and the building that stands on it. Without a
// tile the page is blank, since the panel's text was cleared before the call.
void tileInfo(DebugTool& pTool, WorldTile* pTile) {
    if (!pTile) return;
    pTool.setText("x", pTile->x);
    pTool.setText("y", pTile->y);
    pTool.setText("id", pTile->data.tile_id);
    pTool.setText("type", pTile->Type().name);
    pTool.setText("burned", pTile->burned_stages);
    // The cast matters: `setText` writes "True" or "False" only when the type is exactly `bool`,
    // and this shows whether there is a targeting object, not which one.
    pTool.setText("targetedBy", static_cast<bool>(pTile->targetedBy));
    pTool.setText("units", pTile->units.size());
    pTool.setText("good_for_boat", pTile->isGoodForBoat());
    pTool.setSeparator();
    pTool.setText("--zone:", "");
    const TileZone& zone = *pTile->zone;
    zoneCount(pTool, "buildings:", zone.buildings.size());
    zoneCount(pTool, "ruins:", zone.ruins.size());
    zoneCount(pTool, "trees:", zone.trees.size());
    zoneCount(pTool, "stone:", zone.stone.size());
    zoneCount(pTool, "ore_deposits:", zone.ore.size());
    zoneCount(pTool, "gold:", zone.gold.size());
    zoneCount(pTool, "fruits:", zone.food.size());
    zoneCount(pTool, "fire:", zone.tilesOnFire);
    zoneCount(pTool, "water tiles:", zone.tilesWithWater);
    zoneCount(pTool, "ground tiles:", zone.tilesWithGround);
    // In this block a missing city or kingdom drops its line; the building block further down
    // writes a dash instead.
    if (const City* city = zone.city.get()) {
        pTool.setText("city:", city->data.cityName);
        if (city->kingdom) pTool.setText("kingdom:", city->kingdom->name);
    }
    const Building* building = pTile->building;
    if (!building) return;
    pTool.setSeparator();
    pTool.setText("--building:", "");
    pTool.setText("name:", building->stats->name);
    pTool.setText("resources:", building->haveResources);
    pTool.setText("alive:", building->data.alive);
    // This is the city the building itself refers to, read apart from the zone's city above, so
    // the page can show the two side by side.
    const City* city = building->city.get();
    pTool.setText("city:", cityName(city));
    pTool.setText("kingdom:", kingdomName(city ? city->kingdom : nullptr));
}

// Goes by the building on the tile under the pointer and writes nothing when there is none. Unlike
// the nearest creature in `unitInfo`, no search is made around the pointer.
void buildingInfo(DebugTool& pTool, WorldTile* pTile) {
    const Building* building = pTile ? pTile->building : nullptr;
    if (!building) return;
    // The asset flag says that this kind of building has docks; the component is still tested for
    // null before its boats are counted.
    if (building->stats->docks) {
        if (const Docks* docks = building->getComponent<Docks>())
            pTool.setText("boats_fishing:", docks->boats_fishing.size());
    }
    pTool.setText("id:", building->data.objectID);
    pTool.setText("template:", building->data.templateID);
    pTool.setText("health:", building->data.health);
    if (building->kingdom) pTool.setText("kingdom:", building->kingdom->name);
    pTool.setSeparator();
    pTool.setText("tiles:", building->tiles.size());
    pTool.setText("zones:", building->zones.size());
    pTool.setSeparator();
    pTool.setText("alive:", building->data.alive);
    pTool.setText("under construction:", building->data.underConstruction);
    pTool.setText("progress:", building->data.progress);
    if (const City* city = building->city.get()) pTool.setText("city:", city->data.cityName);
    pTool.setSeparator();
    pTool.setText("tween_active:", building->isScaleTweenActive());
    pTool.setSeparator();
    pTool.setText("state:", building->stateName());
    pTool.setText("on fire:", building->isOnFire());
    pTool.setText("is_visible:", building->_is_visible);
    pTool.setText("scaleVal:", building->scaleVal());
    // The renderer's scale has two axes, so the third number in the text is a constant 1. A scale
    // of 0.5 by 0.5 reads "(0.5, 0.5, 1)".
    const Vec2 scale = building->spriteRenderer.scale;
    pTool.setText("transform.localScale:", fmt::format("({}, {}, 1)", scale.x, scale.y));
}

// Needs no tile, so this page shows the same wherever the pointer is. Its figures come from the
// world, the saved statistics and the caches.
void gameInfo(DebugTool& pTool) {
    MapBox& map = world();
    pTool.setText("rightClickTimer:", map.rightClickTime());
    pTool.setText("cache g paths:", map.regionPathFinder->cachedRouteCount());
    pTool.setText("cache raycasts:", CachedRaycastIslands::count());
    pTool.setText("buildings:", map.buildingsList.size());
    pTool.setText("cities:", map.citiesList.size());
    pTool.setText("kingdoms:", map.kingdoms->list.size());
    pTool.setSeparator();
    // Shown as a whole number.
    pTool.setText("gameTime:", static_cast<int64_t>(GameStats::data.gameTime));
    pTool.setText("gameLaunches:", GameStats::data.gameLaunches.value);
    pTool.setText("worldTime:", map.mapStats.worldTime);
    pTool.setSeparator();
    const MapChunkManager& chunks = *map.mapChunkManager;
    pTool.setText("chunks:", chunks.list.size());
    pTool.setText("- dirty:", chunks.dirtyChunks.size());
    pTool.setText("- dirty last:", chunks.dirtyLast);
    pTool.setText("- regions:", chunks.calcRegions());
    pTool.setText("- hashes:", chunks.links.count());
    pTool.setText("- islands:", map.islandsCalculator->islands.size());
    pTool.setSeparator();
    pTool.setSeparator();
    // Counted afresh over all creatures each time the page is built, which is once a frame for
    // each panel open on it.
    pTool.setText("visible actors:",
                  std::ranges::count_if(map.creaturesList, [](const auto& pActor) { return pActor->_is_visible; }));
}

// Totals first, then a section for each entry of `list_civs`. The figure "#kingdoms" is the size
// of `list`, a different list, so it need not equal the number of sections below it.
void kingdoms(DebugTool& pTool) {
    const MapBox& map = world();
    pTool.setText("#kingdoms:", map.kingdoms->list.size());
    pTool.setText("- units total:", map.creaturesList.size());
    pTool.setText("- units no kingdom:",
                  std::ranges::count_if(map.creaturesList, [](const auto& pActor) { return !pActor->kingdom; }));
    // Copied on purpose of order: the sort below then moves pointers in the copy and leaves the
    // manager's own list as it was.
    std::vector<Kingdom*> civs = map.kingdoms->list_civs;
    // Largest first. The sort is stable, so kingdoms with equal numbers of units keep their order
    // from one frame to the next and the sections do not swap places while one reads them.
    std::ranges::stable_sort(civs, std::greater{}, [](const Kingdom* pKingdom) { return pKingdom->units.size(); });
    for (const Kingdom* kingdom : civs) {
        pTool.setSeparator();
        pTool.setText("#name", kingdom->name);
        pTool.setText("age", kingdom->age);
        pTool.setText("units", kingdom->units.size());
    }
}

// Sizes of the world's tile sets, layers and effects. Most are asked of their owner through a
// counting call, so a new layer needs such a call before it can have a line here.
void behaviours(DebugTool& pTool) {
    MapBox& map = world();
    pTool.setText("dirty last:", map.dirtyTilesLast);
    pTool.setText("dirty tiles:", map.tilesDirty.size());
    pTool.setSeparator();
    pTool.setText("tiles:", map.tilesList.size());
    pTool.setText("tilemap tiles:", map.tilemap->countTiles());
    pTool.setSeparator();
    pTool.setText("water:", map.behaviours->waterTiles().Count());
    pTool.setText("soil:", map.behaviours->soilTiles().Count());
    pTool.setText("burned_tiles:", map.behaviours->burned().Count());
    pTool.setSeparator();
    pTool.setText("lava:", map.lavaLayer->countTiles());
    pTool.setText("grey goo:", map.greyGooLayer->countTiles());
    pTool.setText("conway", map.conwayLayer->countAlive());
    pTool.setText("falling pixels active:", map.fallingPixels->flying().size());
    pTool.setText("falling pixels pool:", map.fallingPixels->pooled());
    pTool.setText("flash effect:", map.flashEffects->queued());
    pTool.setSeparator();
    // The explosion layer supplies its own labels and values; an entry with an empty label becomes
    // an empty line.
    pTool.setLines(map.explosionLayer->debug());
}

// Lists cities by falling population and cuts the list short, because the panel grows with each
// line it is given.
void cities(DebugTool& pTool) {
    auto& list = world().citiesList;
    // `list` is a reference, so this orders the world's own list of cities and not a copy. Cities
    // of equal population keep their relative order.
    std::ranges::stable_sort(list, std::greater{}, [](const auto& pCity) { return pCity->getPopulationTotal(); });
    for (const auto& city : list) {
        // Separators go between cities, not before the first. `textCount` is still zero for the
        // first, as the panel resets it before building.
        if (pTool.textCount > 0) pTool.setSeparator();
        pTool.setText("#name:", city->data.cityName);
        pTool.setText("race:", city->race->id);
        pTool.setText("units:", city->getPopulationTotal());
        pTool.setText("zones:", city->zones.size());
        pTool.setText("buildings:", city->buildings.size());
        // The limit is tested after a whole city, so no city is cut in half. Each writes five
        // entries and separators do not count: after six cities the count is 30, below 31, and
        // after the seventh it is 35, so the list ends there.
        if (pTool.textCount >= CITY_ENTRIES) {
            pTool.setSeparator();
            pTool.setText("more...", "...");
            return;
        }
    }
}

// Shows the counters held in the city's `tasks` as they stand; nothing is counted again here.
void cityTasks(DebugTool& pTool, const City& pCity) {
    const CityTasks& tasks = pCity.tasks;
    const std::pair<std::string_view, int> counters[] = {{"trees:", tasks.trees},
                                                         {"stone:", tasks.stone},
                                                         {"ore:", tasks.ore},
                                                         {"metal:", tasks.metal},
                                                         {"gold:", tasks.gold},
                                                         {"bushes:", tasks.bushes},
                                                         {"farmFields:", tasks.farmFields},
                                                         {"canBeFarms:", tasks.canBeFarms},
                                                         {"wheats:", tasks.wheats},
                                                         {"ruins:", tasks.ruins},
                                                         {"roads:", tasks.roads},
                                                         {"fire:", tasks.fire}};
    // One loop writes all the lines, so a new counter needs only a new pair in the table, and the
    // order of the table is the order on the page.
    for (const auto& [label, value] : counters) pTool.setText(label, value);
}

// Each line reads occupied/wanted, and the sums of both sides make the last line. Entries of 2/3
// and 1/0 give a total of 3/3, so a full total does not prove that each job is filled.
void cityJobs(DebugTool& pTool, const City& pCity) {
    int occupied = 0;
    int places = 0;
    // A job that someone still holds, though the city no longer asks for it, shows with no places.
    for (const CityJobs::Entry& entry : pCity.jobs.entries) {
        pTool.setText(fmt::format("{}:", entry.job->id), fmt::format("{}/{}", entry.occupied, entry.wanted));
        occupied += entry.occupied;
        places += entry.wanted;
    }
    pTool.setText("total:", fmt::format("{}/{}", occupied, places));
}

// Part of the "City Info" page. The prefix sets these lines apart from the other figures there;
// `cityStorage` shows the same resources without it.
void storage(DebugTool& pTool, const City& pCity) {
    for (const auto& [label, id] : RESOURCES)
        pTool.setText(fmt::format("storage {}", label), pCity.data.storage.get(id));
}

// Combines the city's saved data, its computed `status` and its live lists. Leader and kingdom
// lines appear only when the city has them, so the lines below move up when it has none.
void cityInfo(DebugTool& pTool, const City& pCity) {
    pTool.setText("#name:", pCity.data.cityName);
    pTool.setText("conquer timeout:", pCity.timeoutConquer);
    pTool.setText("race:", pCity.race->id);
    // Inhabitants against the total of homes: 12 people and 20 homes read "12/20".
    pTool.setText("units:", fmt::format("{}/{}", pCity.getPopulationTotal(), pCity.status.homesTotal));
    pTool.setText("in houses:", pCity.countInHouses());
    pTool.setSeparator();
    if (const Actor* leader = pCity.leader.get()) pTool.setText("leader:", leader->data.firstName);
    if (pCity.kingdom) {
        pTool.setText("kingdom:", pCity.kingdom->name);
        pTool.setText("#name:", pCity.kingdom->id);
    }
    pTool.setSeparator();
    pTool.setText("zones:", pCity.zones.size());
    pTool.setText("buildings:", pCity.buildings.size());
    pTool.setText("homes free:", pCity.status.homesFree);
    pTool.setText("homes occupied:", pCity.status.homesOccupied);
    pTool.setSeparator();
    pTool.setText("culture:", pCity.data.storage.culture);
    pTool.setText("progress:", pCity.data.progress);
    pTool.setText("level:", pCity.data.level);
    pTool.setSeparator();
    pTool.setText("roads to build:", pCity.roadTilesToBuild.size());
    pTool.setSeparator();
    // Null when no building is planned. The line is still written, with an empty value.
    const auto* next = pCity._debug_nextPlannedBuilding;
    pTool.setText("next building:", next ? std::string_view(next->name) : "");
    storage(pTool, pCity);
}

// Resources come first and keep their lines even at zero; after them comes one line for each
// equipment slot that holds something.
void cityStorage(DebugTool& pTool, const City& pCity) {
    const CityStorage& storage = pCity.data.storage;
    for (const auto& [label, id] : RESOURCES) pTool.setText(label, storage.get(id));
    for (const ActorEquipmentSlot* slot : storage.itemStorage.slots()) {
        // This test must come before the item is read, as the next step dereferences the slot's
        // `data`.
        if (slot->isEmpty()) continue;
        const ItemData& item = *slot->data;
        // The slot's type picks the label by position in `EQUIPMENT_TYPES`. An item without a
        // prefix or suffix leaves its space in the text.
        pTool.setText(EQUIPMENT_TYPES[number(slot->type)],
                      fmt::format("{} {} {} {}", item.prefix, item.material, item.id, item.suffix));
    }
}

// Counts the same city's buildings in two ways, through the city's grouping by type and by walking
// its full list, then puts the totals next to each other for comparison.
void cityBuildings(DebugTool& pTool, const City& pCity) {
    pTool.setSeparator();
    pTool.setText("#type", "");
    size_t totalByType = 0;
    // Goes through the enum by number, which needs its values to run from 0 to
    // `BUILDING_TYPE_COUNT` - 1 without gaps.
    for (int kind = 0; kind < BUILDING_TYPE_COUNT; ++kind) {
        const std::vector<Building*>& ofType = pCity.buildingsOfType(static_cast<BuildingType>(kind));
        if (ofType.empty()) continue;
        // The type's name is taken from the first building of the group, which exists because
        // empty groups were skipped above.
        pTool.setText(fmt::format("{}:", ofType.front()->stats->type), ofType.size());
        totalByType += ofType.size();
    }
    // By template name, in the order first met.
    std::vector<std::pair<std::string_view, int>> byName;
    // A linear search in a small vector, not a map, keeps the names in the order they were met.
    // The views point into the building assets' names and are used only within this call.
    for (const Building* building : pCity.buildings) {
        const auto found = std::ranges::find(byName, std::string_view(building->stats->name),
                                             &std::pair<std::string_view, int>::first);
        // For a farm, a house and another farm this leaves farm 2 and house 1, in that order.
        if (found == byName.end()) {
            byName.emplace_back(building->stats->name, 1);
        } else {
            ++found->second;
        }
    }
    pTool.setSeparator();
    pTool.setText("#name", "");
    int total = 0;
    for (const auto& [name, count] : byName) {
        pTool.setText(fmt::format("{}:", name), count);
        total += count;
    }
    pTool.setSeparator();
    pTool.setText("total:", pCity.buildings.size());
    // The total by name equals the size of `buildings`, since each building adds exactly one to
    // it. A different total by type means that the grouping and the full list do not agree.
    pTool.setText("total by type:", totalByType);
    pTool.setText("total by name:", total);
    const auto* next = pCity._debug_nextPlannedBuilding;
    pTool.setText("next building:", next ? std::string_view(next->name) : "");
}

// The first line is the size of the city's unit list; the lines after it ask the city for one
// profession at a time.
void cityProfessions(DebugTool& pTool, const City& pCity) {
    pTool.setSeparator();
    pTool.setText("total:", pCity.units.size());
    const std::pair<std::string_view, UnitProfession> professions[] = {
        {"king:", UnitProfession::King},   {"leader:", UnitProfession::Leader},    {"units:", UnitProfession::Unit},
        {"babies:", UnitProfession::Baby}, {"warriors:", UnitProfession::Warrior}, {"null:", UnitProfession::Null}};
    // "null:" counts the units whose profession is `Null`, so units without a real profession show
    // up here too.
    for (const auto& [label, profession] : professions) pTool.setText(label, pCity.countProfession(profession));
}

// Goes through the race assets, not the world's creatures: each race keeps its own collection of
// units, and a race with none is left out.
void races(DebugTool& pTool) {
    for (const Race* race : AssetManager::raceLibrary.list) {
        if (race->units.empty()) continue;
        // Tests the entries written, not the position in the library, so races skipped at the
        // start leave no empty line at the top.
        if (pTool.textCount > 0) pTool.setSeparator();
        pTool.setText("race:", race->id);
        pTool.setText("units:", race->units.size());
    }
}

// Three answers: a dash for no target, "False" for a target that is still referred to but no
// longer alive, and "True" for a living one. A plain flag could not tell the first two apart.
std::string_view aliveText(const BaseSimObject* pTarget) {
    if (!pTarget) return "-";
    return pTarget->isAlive() ? "True" : "False";
}

// Describes the creature nearest to the pointer's tile, which need not stand on it. Optional parts
// such as the job or the sprite are tested first, and either lose their line or show a dash.
void unitInfo(DebugTool& pTool, WorldTile* pTile) {
    const Actor* actor = pTile ? nearestCreature(*pTile, false) : nullptr;
    if (!actor) return;
    pTool.setText("profession:", number(actor->data.profession));
    if (actor->job) pTool.setText("current_job:", actor->job->id);
    // States and professions appear as the numbers of their enumerators, so reading them takes the
    // enum's declaration.
    pTool.setText("currentState:", number(actor->core.currentState));
    pTool.setText("currentTaskName:", actor->currentTask ? std::string_view(actor->currentTask->name) : "-");
    pTool.setText("currentTaskIndex:", actor->currentTaskIndex);
    pTool.setText("currentJobIndex:", actor->currentJobIndex);
    pTool.setSeparator();
    pTool.setText("name:", actor->data.firstName);
    pTool.setText("commands:", actor->commands.size());
    pTool.setText("stayingInBuilding:", static_cast<bool>(actor->insideBuilding));
    pTool.setText("bag res:", actor->inventory.resource);
    pTool.setText("bag amount:", actor->inventory.amount);
    pTool.setText("ignore:", actor->targetsToIgnore.size());
    pTool.setText("path global:", actor->current_path_global.size());
    pTool.setText("path local:", actor->current_path.size());
    // Current health against the maximum from the unit's present stats.
    pTool.setText("health:", fmt::format("{}/{}", actor->data.health, actor->curStats.health));
    // The two sides mean something else than in the health line: the asset's base damage first,
    // then the unit's present damage. A base of 10 raised to 14 reads "10/14".
    pTool.setText("damage:", fmt::format("{}/{}", actor->stats->baseStats.damage, actor->curStats.damage));
    pTool.setText("race:", actor->race ? std::string_view(actor->race->id) : "-");
    pTool.setText("city:", cityName(actor->city.get()));
    pTool.setText("kingdom:", kingdomName(actor->kingdom));
    pTool.setSeparator();
    pTool.setText("hunger:", fmt::format("{}/{}", actor->data.hunger, actor->stats->maxHunger));
    pTool.setSeparator();
    pTool.setText("texturePath:", actor->texturePath());
    if (const Sprite* sprite = actor->spriteRenderer.sprite) pTool.setText("curTexture:", sprite->name);
    if (const AnimationDataUnit* animations = actor->animationData())
        pTool.setText("actorAnimationData:", animations->id);
    pTool.setText("stats name:", actor->stats->id);
    pTool.setSeparator();
    pTool.setText("timer_action:", actor->core.timer_action);
    pTool.setText("_timeout_targets:", actor->core._timeout_targets);
    // The actor's own target and the attack target are separate references, so one may be a dash
    // while the other is alive.
    pTool.setText("actor_target:", aliveText(actor->actorTarget.get()));
    pTool.setText("unitAttackTarget:", aliveText(actor->core.attackTarget.get()));
    pTool.setSeparator();
    pTool.setText("zPosition.y:", actor->zPosition.y);
    pTool.setText("timer_checkedUpdateBehaviour:", actor->timer_checkedUpdateBehaviour);
    pTool.setText("timer_checkedTargets:", actor->timer_checkedTargets);
    pTool.setText("timer_checkedTasks:", actor->timer_checkedTasks);
    pTool.setText("attackTimer:", actor->core.attackTimer);
    pTool.setSeparator();
    pTool.setText("moveJumpOffset:", actor->moveJumpOffset.y);
    pTool.setText("alive:", actor->isAlive());
    pTool.setText("zPosition.y:", actor->zPosition.y);
}

// Lists the objects of the tile's chunk by kingdom. The first figure is the number of groups, the
// last the sum over them: groups of 4 and 6 show 2 at the top and 10 at the bottom.
void mapChunk(DebugTool& pTool, WorldTile* pTile) {
    const MapChunk* chunk = pTile ? pTile->chunk : nullptr;
    if (!chunk) return;
    pTool.setText("objects_kingdom:", chunk->objectsByKingdom().size());
    size_t total = 0;
    for (const KingdomObjects& group : chunk->objectsByKingdom()) {
        pTool.setText(fmt::format("{}:", group.kingdom->name), group.objects.size());
        total += group.objects.size();
    }
    pTool.setText("units_total:", total);
}

// Returns false when the tile has no region or the region no island. `DebugTool::update` then
// leaves its labels alone, so the last island stays readable while the pointer is elsewhere.
bool islandInfo(DebugTool& pTool, WorldTile* pTile) {
    const TileIsland* island = pTile && pTile->region ? pTile->region->island : nullptr;
    if (!island) return false;
    pTool.setText("regions:", island->regions.size());
    pTool.setText("tiles:", island->getTileCount());
    // Worked out here from the number of regions: an island of three regions shows 12.
    pTool.setText("unit limit:", island->regions.size() * 4);
    pTool.setText("docks:", island->docks.size());
    return true;
}

// Keeps the last region on show in the same way as `islandInfo`, by returning false before
// anything is written.
bool region(DebugTool& pTool, WorldTile* pTile) {
    const MapRegion* region = pTile ? pTile->region : nullptr;
    if (!region) return false;
    pTool.setText("- used in path :", region->usedByPathLock);
    pTool.setText("- region wave:", region->path_wave_id);
    pTool.setText("- region:", region->id());
    pTool.setText("- region tiles:", region->tiles.size());
    pTool.setText("- region neigbours:", region->neighbours.size());
    pTool.setText("- links:", region->links.size());
    // The label carries the position in `links`, counted from 0, so two links read "- hash 0:" and
    // "- hash 1:".
    for (size_t i = 0; i < region->links.size(); ++i) pTool.setText(fmt::format("- hash {}:", i), region->links[i]);
    return true;
}

// Shows the boat nearest to the pointer, on whatever tile it is. The component is looked up after
// the search and may be null, in which case the page stays blank.
void boat(DebugTool& pTool, WorldTile* pTile) {
    const Actor* actor = pTile ? nearestCreature(*pTile, true) : nullptr;
    const Boat* boat = actor ? actor->getComponent<Boat>() : nullptr;
    if (!boat) return;
    pTool.setSeparator();
    pTool.setText("curState:", number(boat->curState));
    pTool.setText("wait:", boat->timer_wait);
    pTool.setText("units:", boat->unitsInside.size());
    pTool.setText("passengerWaitCounter:", boat->passengerWaitCounter);
}

// Lists the taxi requests with the largest groups first.
void taxi(DebugTool& pTool) {
    const auto& requests = TaxiManager::requests();
    pTool.setText("requests:", requests.size());
    pTool.setSeparator();
    // Plain pointers are sorted in a vector of their own, so the order of requests inside
    // `TaxiManager` does not change. They are used only until this call ends.
    std::vector<const TaxiRequest*> sorted;
    sorted.reserve(requests.size());
    for (const auto& request : requests) sorted.push_back(request.get());
    std::ranges::stable_sort(sorted, std::greater{},
                             [](const TaxiRequest* pRequest) { return pRequest->actors.size(); });
    for (const TaxiRequest* request : sorted) {
        // A request may have no boat; its line then counts 0 units inside.
        const Boat* boat = request->taxi.get();
        // The state's name is followed by units in the boat and actors in the request. With two
        // inside and five in the request, a loading taxi reads "Loading 2/5".
        pTool.setText("state", fmt::format("{} {}/{}", TAXI_STATES[number(request->state)],
                                           boat ? boat->unitsInside.size() : 0, request->actors.size()));
    }
}

} // namespace

// Picks the page by its exact name, so each text here must match its entry in `DebugTool::PAGES`;
// a new page needs both. The result is true even for a page that wrote nothing, which blanks the
// panel. Only "Island Info" and "Region" can return false and so keep their last text.
bool build(DebugTool& pTool, std::string_view pPage) {
    // Asked again on each call, so the page follows the pointer. The tile may be null, which the
    // tile pages and `tileCity` each handle.
    WorldTile* tile = world().getMouseTilePos();
    City* city = tileCity(tile);
    // Lets the city pages take a reference and skip the null test: without a city under the
    // pointer the function is not called and the page is blank.
    const auto forCity = [&](void (*pWrite)(DebugTool&, const City&)) {
        if (city) pWrite(pTool, *city);
    };
    if (pPage == "Tile Info")
        tileInfo(pTool, tile);
    else if (pPage == "Building Info")
        buildingInfo(pTool, tile);
    else if (pPage == "Game Info")
        gameInfo(pTool);
    else if (pPage == "Kingdoms")
        kingdoms(pTool);
    else if (pPage == "Behaviours")
        behaviours(pTool);
    else if (pPage == "Cities")
        cities(pTool);
    else if (pPage == "City Tasks")
        forCity(cityTasks);
    else if (pPage == "City Jobs")
        forCity(cityJobs);
    else if (pPage == "City Info")
        forCity(cityInfo);
    else if (pPage == "City Storage")
        forCity(cityStorage);
    else if (pPage == "City Buildings")
        forCity(cityBuildings);
    else if (pPage == "City Professions")
        forCity(cityProfessions);
    else if (pPage == "Races")
        races(pTool);
    else if (pPage == "Unit Info")
        unitInfo(pTool, tile);
    else if (pPage == "Map Chunk")
        mapChunk(pTool, tile);
    else if (pPage == "Island Info")
        return islandInfo(pTool, tile);
    else if (pPage == "Camera")
        pTool.setLines(world().moveCamera->debug());
    else if (pPage == "Music")
        pTool.setLines(MusicMan::debug());
    else if (pPage == "Region")
        return region(pTool, tile);
    else if (pPage == "Boat")
        boat(pTool, tile);
    else if (pPage == "Taxi")
        taxi(pTool);
    // "Zone Info" has nothing to say yet, and a name that is no page builds nothing.
    return true;
}

} // namespace DebugPages
