// The start of the online services, once a run, a few seconds after the game has loaded.
#pragma once

#include "BuildSettings.h"

#include <string>

namespace InitStuff {

inline bool initiated = false;
/// The game's hosted database; tests put a server of their own here.
inline std::string databaseAddress{BuildSettings::DATABASE_ADDRESS};

/// Only the first call does anything, whatever came of it.
void initOnlineServices();

} // namespace InitStuff
