// Counts of all that the player has ever done, in any world. The simulation counts in place:
// `++GameStats::data.treesGrown`.
#pragma once

#include <limits>
#include <string>
#include <string_view>

/// A count that stops at the largest int.
struct StatCounter {
    int value = 0;

    operator int() const { return value; }
    void operator++() { value += value < std::numeric_limits<int>::max(); }
    void operator++(int) { ++*this; }
};

struct GameStatsData {
    /// Seconds of play, paused or not.
    double gameTime = 0;
    StatCounter treesGrown;
    StatCounter meteoritesLaunched;
    StatCounter pixelsExploded;
    StatCounter creaturesBorn;
    StatCounter creaturesCreated;
    StatCounter creaturesDied;
    StatCounter gameLaunches;
    StatCounter bombsDropped;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("gameTime", gameTime);
        pFields("treesGrown", treesGrown.value);
        pFields("meteoritesLaunched", meteoritesLaunched.value);
        pFields("pixelsExploded", pixelsExploded.value);
        pFields("creaturesBorn", creaturesBorn.value);
        pFields("creaturesCreated", creaturesCreated.value);
        pFields("creaturesDied", creaturesDied.value);
        pFields("gameLaunches", gameLaunches.value);
        pFields("bombsDropped", bombsDropped.value);
    }
};

namespace GameStats {

inline GameStatsData data;

/// Loads the file, or begins at zero, and counts this launch. A damaged file is kept aside (`DamagedFile`) to be
/// replaced at the next save; one that is there but cannot be read is not written during the run.
void start();

/// Adds a frame's time to the play time, and saves every half minute.
void updateStats(float pTime);

/// On failure an error is logged, and the earlier file stays.
void saveData();

std::string dataPath();

/// The file is there but could not be read, and the log has said so.
bool isFileUnreadable();

/// The play time as the analytics service is told it: "h_5+".
std::string timeSpentBucket();

} // namespace GameStats
