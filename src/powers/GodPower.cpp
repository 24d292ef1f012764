/*
 * Registers a power's button, adding to both lists or, for a repeated id, neither.
 */
#include "powers/GodPower.h"

void GodPower::addPower(const GodPower& pPower, PowerButton& pButton) {
    if (!godPowersOnCanvas.emplace(pPower.id, &pPower).second) {
        Log::error("The power {} already has a button", pPower.id);
        return;
    }
    powersRank0.push_back(&pButton);
}
