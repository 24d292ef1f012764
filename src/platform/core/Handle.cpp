/*
 * Hands out the slots by which handles recognise their objects. A handle remembers its slot's
 * generation; marking the object destroyed raises that number, so old handles stop matching even
 * after the slot is reused. `destroyLater` marks at once and queues the memory for
 * `freeDestroyedObjects`.
 */
#include "platform/core/Handle.h"

#include <vector>

namespace {

constexpr uint32_t EMPTY_SLOT_GENERATION = 0;

struct Slots {
    std::vector<uint32_t> generations{EMPTY_SLOT_GENERATION};
    std::vector<uint32_t> unused;
    std::vector<std::unique_ptr<Tracked>> destroyed;
};

/// Never freed: static objects give their slots back at exit, in no particular order.
Slots& slots() {
    static Slots& table = *std::make_unique<Slots>().release();
    return table;
}

uint32_t takeSlot() {
    Slots& table = slots();
    if (table.unused.empty()) {
        table.generations.push_back(0);
        // Growing may move the array, so the pointer that handles read through is set again.
        detail::slotGenerations = table.generations.data();
        return static_cast<uint32_t>(table.generations.size() - 1);
    }
    const uint32_t slot = table.unused.back();
    table.unused.pop_back();
    return slot;
}

} // namespace

constinit const uint32_t* detail::slotGenerations = &EMPTY_SLOT_GENERATION;

Tracked::Tracked() : slot(takeSlot()) {}

Tracked::~Tracked() {
    markDestroyed();
}

void Tracked::markDestroyed() {
    // Keeps slot 0 at generation 0, and a slot from being listed as unused twice.
    if (isDestroyed()) return;
    // From 2 to 3, say: handles holding 2 read as nothing, and the next owner's hold 3.
    ++slots().generations[slot];
    slots().unused.push_back(slot);
    slot = 0;
}

void Tracked::renewIdentity() {
    markDestroyed();
    slot = takeSlot();
}

void destroyLater(std::unique_ptr<Tracked> pObject) {
    if (!pObject) return;
    pObject->markDestroyed();
    slots().destroyed.push_back(std::move(pObject));
}

void freeDestroyedObjects() {
    // One at a time: a destructor may destroy further objects.
    auto& destroyed = slots().destroyed;
    while (!destroyed.empty()) {
        const std::unique_ptr<Tracked> object = std::move(destroyed.back());
        destroyed.pop_back();
    }
}
