#include "powers/GodPower.h"

#include "world/ListExtensions.h"

void GodPower::addPower(const GodPower& pPower, PowerButton& pButton) {
    if (listContains(godPowersOnCanvas, &pPower)) {
        Log::error("The power {} already has a button", pPower.id);
        return;
    }
    godPowersOnCanvas.push_back(&pPower);
    powersRank0.push_back(&pButton);
}
