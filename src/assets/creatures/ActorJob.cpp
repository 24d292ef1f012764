/*
 * Lists the jobs that creatures can hold, each as an ordered round of task names. Two helpers
 * build the rows and differ only in whether a city hands the job out. The names are plain text
 * here; they are matched to tasks or decisions later, so a misspelt one is not noticed when the
 * row is built.
 */
#include "assets/creatures/ActorJob.h"

#include <initializer_list>

namespace {

using Tasks = std::initializer_list<const char*>;

ActorJob job(const char* pId, Tasks pTasks) {
    // The inner braces fill the Asset base, whose first member has to be the id. The names are
    // copied into strings, and entries stays empty until the lookup.
    return {{pId}, false, {pTasks.begin(), pTasks.end()}};
}

ActorJob cityJob(const char* pId, Tasks pTasks) {
    return {{pId}, true, {pTasks.begin(), pTasks.end()}};
}

} // namespace

void ActorJobLibrary::init() {
    add(job("unit", {"random_move", "check_unit_action"}));
    add(job("citizen", {"city_idle_walking", "find_city_job", "stay_in_house", "try_to_return_home"}));
    // Most city jobs have this shape: the work first, then "become_citizen" as the last entry of
    // the round.
    add(cityJob("fireman", {"put_out_fire", "become_citizen"}));
    add(cityJob("hunter", {"look_for_animals", "become_citizen"}));
    add(cityJob("builder", {"build_new_building", "become_citizen"}));
    // Has no "become_citizen", so the round itself does not end this job; the same holds for
    // attacker and defender.
    add(cityJob("settler", {"city_idle_walking", "settler_same_island", "settler_check_boat", "try_to_return_home"}));
    add(cityJob("cleaner", {"cleaning", "become_citizen"}));
    add(cityJob("road_builder", {"build_road", "become_citizen"}));
    add(cityJob("woodcutter", {"chop_trees", "become_citizen"}));
    add(cityJob("miner", {"mine", "become_citizen"}));
    add(cityJob("miner_deposit", {"mine_deposit", "become_citizen"}));
    add(cityJob("metalworker", {"convert_ore", "become_citizen"}));
    add(cityJob("blacksmith", {"make_items", "become_citizen"}));
    add(cityJob("gatherer", {"collect_fruits", "become_citizen"}));
    add(cityJob("farmer_plower", {"farming_make_field", "become_citizen"}));
    add(cityJob("farmer", {"plant_crops", "harvest", "become_citizen"}));
    add(cityJob("attacker", {"check_warrior_attacker", "check_warrior_transport", "wait", "try_to_return_home"}));
    add(cityJob("defender", {"check_warrior_defender", "wait", "try_to_return_home"}));
    // A repeated name takes up more of the round: five of these seven steps look at hunger and one
    // at reproduction.
    add(job("animal", {"random_move", "check_hunger", "check_hunger", "check_hunger", "check_hunger", "check_hunger",
                       "check_reproduction"}));
    add(job("bee", {"pollinate"}));
    add(job("animal_herd", {"random_move", "check_hunger", "check_hunger", "check_hunger", "check_hunger",
                            "check_hunger", "check_reproduction", "follow_same_race"}));
    add(job("random_move", {"random_move"}));
    add(job("random_swim", {"random_swim"}));
    add(job("move_mob", {"random_move", "find_golden_brain"}));
}
