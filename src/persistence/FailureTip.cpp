/*
 * Compares each result with the one before, so a successful write re-arms the tip.
 */
#include "persistence/FailureTip.h"

#include "ui/SelectedPowerNameTip.h"

namespace {

constexpr float TIP_SECONDS = 4;

} // namespace

void FailureTip::note(bool pWritten) {
    if (!pWritten && !failing) SelectedPowerNameTip::showNow(key, true, "center", TIP_SECONDS);
    failing = !pWritten;
}
