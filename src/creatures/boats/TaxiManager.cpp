/*
 * Keeps the open ferry requests and hands them out to boats. newRequest joins a creature to a
 * request between the same two islands or opens a new one; a ferry fetches a New one, assigns
 * itself and moves it on through its states, and finishing or cancelling takes it off the list.
 * The one static list owns the requests, while boats hold only handles to them. Every few seconds
 * update drops those with no passengers left.
 */
#include "creatures/boats/TaxiManager.h"

#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "world/tiles/WorldTile.h"

#include <algorithm>

namespace {

/// A crowd larger than this waits for a boat of its own.
constexpr size_t MOST_PASSENGERS = 100;
constexpr float CHECK_SECONDS = 5;

bool isAmong(const std::vector<Handle<Actor>>& pActors, const Actor& pActor) {
    return std::any_of(pActors.begin(), pActors.end(), [&](const Handle<Actor>& pEach) { return pEach == &pActor; });
}

} // namespace

std::vector<std::unique_ptr<TaxiRequest>> TaxiManager::list;
float TaxiManager::timer_check = 0;

bool TaxiRequest::isStillLegit() {
    checkList();
    return !actors.empty() && state != TaxiRequestState::Finished;
}

void TaxiRequest::checkList() {
    std::erase_if(actors, [&](const Handle<Actor>& pHandle) {
        const Actor* actor = living(pHandle);
        return !actor || !actor->currentTile->isSameIsland(*requestTile) || actor->currentTile->isSameIsland(*target);
    });
}

void TaxiRequest::assign(Boat& pBoat) {
    taxi = pBoat;
    state = TaxiRequestState::Assigned;
}

// With eight listed and five of them aboard, five stay on the list; without a boat none do.
void TaxiRequest::cancelForLatePassengers() {
    const Boat* boat = taxi.get();
    std::erase_if(actors, [&](const Handle<Actor>& pHandle) {
        const Actor* actor = pHandle.get();
        return !actor || !boat || actor->insideBoat != boat;
    });
}

bool TaxiRequest::everyoneEmbarked() {
    // The pruning must come first, since each handle left is dereferenced below.
    checkList();
    const Boat* boat = taxi.get();
    return std::all_of(actors.begin(), actors.end(),
                       [&](const Handle<Actor>& pHandle) { return boat && isAmong(boat->unitsInside, *pHandle); });
}

void TaxiManager::newRequest(Actor& pActor, WorldTile& pTarget) {
    for (const auto& request : list) {
        if (!request->target->isSameIsland(pTarget) || !request->requestTile->isSameIsland(*pActor.currentTile))
            continue;
        // With 100 listed one more may join; at 101 the search goes on and may end in a second
        // request for the same islands.
        if (request->actors.size() > MOST_PASSENGERS) continue;
        if (!isAmong(request->actors, pActor)) request->actors.emplace_back(pActor);
        return;
    }
    auto& request = *list.emplace_back(std::make_unique<TaxiRequest>());
    request.kingdom = pActor.kingdom;
    request.actors.emplace_back(pActor);
    request.target = &pTarget;
    request.requestTile = pActor.currentTile;
}

TaxiRequest* TaxiManager::getRequestForActor(const Actor& pActor) {
    for (const auto& request : list) {
        if (isAmong(request->actors, pActor)) return request.get();
    }
    return nullptr;
}

TaxiRequest* TaxiManager::getNewRequestForBoat(const Actor& pBoat) {
    TaxiRequest* best = nullptr;
    for (const auto& request : list) {
        // isStillLegit trims the passengers but takes no request off the list, so it does not
        // disturb this loop.
        if (!request->isState(TaxiRequestState::New) || !request->isStillLegit()) continue;
        if (request->kingdom != pBoat.kingdom) continue;
        // On a tie the older request wins, as new ones are added at the end.
        if (!best || request->actors.size() > best->actors.size()) best = request.get();
    }
    return best;
}

void TaxiManager::cancelRequest(TaxiRequest& pRequest) {
    pRequest.setState(TaxiRequestState::Finished);
    remove(pRequest);
}

void TaxiManager::finish(TaxiRequest& pRequest) {
    pRequest.setState(TaxiRequestState::Finished);
    remove(pRequest);
}

void TaxiManager::clear() {
    while (!list.empty()) remove(*list.back());
    timer_check = 0;
}

void TaxiManager::update(float pElapsed) {
    if (timer_check > 0) {
        timer_check -= pElapsed;
        return;
    }
    timer_check = CHECK_SECONDS;
    for (size_t i = 0; i < list.size();) {
        TaxiRequest& request = *list[i];
        // After a removal the next request has moved into place i, so the index must stay.
        if (request.isStillLegit()) {
            ++i;
        } else {
            request.setState(TaxiRequestState::Finished);
            remove(request);
        }
    }
}

void TaxiManager::remove(TaxiRequest& pRequest) {
    const auto place =
        std::find_if(list.begin(), list.end(), [&](const auto& pEach) { return pEach.get() == &pRequest; });
    if (place == list.end()) return;
    // Destruction is put off, so a caller's reference outlives this call; erase then removes only
    // an empty pointer.
    destroyLater(std::move(*place));
    list.erase(place);
}
