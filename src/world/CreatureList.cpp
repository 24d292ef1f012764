/*
 * Owns the creatures and keeps each one's `placeInWorld` equal to its index. Leaving only empties
 * a place, and the walks under way, which register themselves here, are told of it. Places move
 * only in `closeUp` and in a reorder, and both renumber afterwards.
 */
#include "world/CreatureList.h"

#include "creatures/Actor.h"

#include <algorithm>
#include <utility>

namespace {

/// Empty places are closed up once they are this share of the list, so that each departure costs a few moves at most.
constexpr size_t EMPTY_SHARE_TO_CLOSE_UP = 8;

} // namespace

CreatureList::~CreatureList() = default;

Actor& CreatureList::add(std::unique_ptr<Actor> pActor) {
    pActor->placeInWorld = static_cast<uint32_t>(slots.size());
    ++living;
    return *slots.emplace_back(std::move(pActor));
}

std::unique_ptr<Actor> CreatureList::take(Actor& pActor) {
    if (!contains(pActor)) return nullptr;
    const size_t place = pActor.placeInWorld;
    --living;
    for (CreatureWalk* walk : walks) {
        // With `nextPlace` at 5, the leaving of place 4 would shift the rest down by one in a
        // closed list, and a walk by index would miss one creature.
        if (place < walk->nextPlace) ++walk->passOver;
    }
    return std::move(slots[place]);
}

bool CreatureList::contains(const Actor& pActor) const {
    return pActor.placeInWorld < slots.size() && slots[pActor.placeInWorld].get() == &pActor;
}

const CreatureList::Slot& CreatureList::back() const {
    // The list must hold a creature, or this dereferences the end.
    return *std::find_if(slots.rbegin(), slots.rend(), [](const Slot& pSlot) { return pSlot != nullptr; });
}

void CreatureList::tidy() {
    // Of 100 places, 13 empty ones close up the list (104 > 100), and 12 do not (96).
    if (walks.empty() && (slots.size() - living) * EMPTY_SHARE_TO_CLOSE_UP > slots.size()) closeUp();
}

std::vector<CreatureList::Slot> CreatureList::takeAll() {
    closeUp();
    living = 0;
    return std::exchange(slots, {});
}

void CreatureList::closeUp() {
    const auto firstEmpty = std::find(slots.begin(), slots.end(), nullptr);
    // Places before the first gap are right already.
    const size_t from = firstEmpty - slots.begin();
    std::erase(slots, nullptr);
    renumber(from);
}

void CreatureList::renumber(size_t pFrom) {
    for (size_t place = pFrom; place < slots.size(); ++place) slots[place]->placeInWorld = static_cast<uint32_t>(place);
}

CreatureWalk::CreatureWalk(CreatureList& pList) : list(pList) {
    list.walks.push_back(this);
}

CreatureWalk::~CreatureWalk() {
    std::erase(list.walks, this);
}
