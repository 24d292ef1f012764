/*
 * Feeds the shared `counters` to two boxes of layers, one for each zoom state. The boxes are
 * filled from the music rules on the first update with the switch on, and both are updated in
 * every later pass, whichever view is shown. Each rule checks the view itself, so a change of zoom
 * fades one box out while the other fades in.
 */
#include "render/sound/MusicMan.h"

#include "render/sound/MusicPlayBox.h"
#include "world/Config.h"
#include "world/DebugConfig.h"

namespace {

MusicPlayBox music_god;
MusicPlayBox music_world;
// Never reset, so switching the music off and on again does not load the clips twice or add second
// copies of the layers.
bool layersBuilt = false;

void buildLayers() {
    // The layers keep references to these rules, which works because `musicRules` returns a list
    // that lives as long as the program.
    for (const MusicRule& rule : musicRules()) (rule.godView ? music_god : music_world).add(rule);
    layersBuilt = true;
}

void describeBox(std::vector<DebugLine>& pLines, const char* pLabel, const MusicPlayBox& pBox) {
    pLines.push_back({pLabel, fmt::format("{:.2f}", pBox.currentTime)});
    // Lists only the layers being heard, including those fading out, each with its play position
    // and volume.
    for (const MusicLayer* layer : pBox.active) {
        pLines.push_back(
            {layer->rule.id + " t|v", fmt::format("{:.2f} {:.2f}", layer->voice.time(), layer->voice.volume())});
    }
}

} // namespace

void MusicMan::update(float pElapsed) {
    // Until a game is loaded, no clip is loaded and no fade moves on.
    if (!Config::gameLoaded) return;
    const bool on = DebugConfig::isOn(DebugOption::SystemMusic);
    if (on && !layersBuilt) buildLayers();
    // Null counters make every layer unwanted, so switching the music off fades it out over
    // several frames instead of cutting it. The boxes must therefore go on being updated while the
    // switch is off.
    music_god.update(pElapsed, on ? &counters : nullptr);
    music_world.update(pElapsed, on ? &counters : nullptr);
}

const MusicPlayBox& MusicMan::godBox() {
    return music_god;
}

const MusicPlayBox& MusicMan::worldBox() {
    return music_world;
}

std::vector<DebugLine> MusicMan::debug() {
    std::vector<DebugLine> lines{
        {"godView:", fmt::to_string(counters.godView)},
        {"worldSize:", fmt::to_string(counters.world_size)},
        {"orc:", fmt::to_string(counters.of(MusicRace::Orc).buildings)},
        {"elf:", fmt::to_string(counters.of(MusicRace::Elf).buildings)},
        {"human:", fmt::to_string(counters.of(MusicRace::Human).buildings)},
        {"dwarf:", fmt::to_string(counters.of(MusicRace::Dwarf).buildings)},
        {"forest:", fmt::to_string(counters.of(MusicBiome::Forest))},
        {"tropical:", fmt::to_string(counters.of(MusicBiome::Tropical))},
        {"grassland:", fmt::to_string(counters.of(MusicBiome::Grassland))},
        {"desert:", fmt::to_string(counters.of(MusicBiome::Desert))},
        {},
    };
    describeBox(lines, "cur_time_god:", music_god);
    lines.insert(lines.end(), 2, DebugLine{});
    describeBox(lines, "cur_time_world:", music_world);
    return lines;
}
