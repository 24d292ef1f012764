// The sound device, for listening to what the game plays or recording it.
#include "platform/audio/Audio.h"
#include "render/sound/Sfx.h"
#include "scenario/Tables.h"

namespace {

/// The registry is built anew each way, as the clips that it has loaded belong to the device that they were made for.
void sound(Scenario& pScenario, Arguments& pArguments) {
    if (pArguments.onOff()) {
        Audio::openDevice();
        if (!Audio::hasDevice()) throw ScriptError("there is no sound device");
        Sfx::start();
        pScenario.pacer.emplace();
    } else {
        Sfx::start();
        Audio::closeDevice();
        pScenario.pacer.reset();
    }
}

const Table<Command> COMMANDS{{"sound", "on|off", sound}};

} // namespace
