// The one-time start-up of everything that outlives a world: definition tables, options and texts.
#pragma once

namespace InitLibraries {

/// Does nothing when called again.
void initLibs();

} // namespace InitLibraries
