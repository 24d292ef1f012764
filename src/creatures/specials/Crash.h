// How a flying machine comes down: a bang, the end of it, a crater of the given blast and a puff of smoke.
#pragma once

class Actor;
struct TerraformOptions;

namespace Crash {

/// Where it stands now; off the map, it only dies.
void landHard(Actor& pFlier, const TerraformOptions& pBlast);

} // namespace Crash
