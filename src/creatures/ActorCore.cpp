#include "creatures/ActorCore.h"

#include <array>
#include <memory>
#include <vector>

namespace {

/// Records come in pages, which are never moved or freed: a creature's reference stays good as the crowd grows.
constexpr size_t RECORDS_PER_PAGE = 1024;
using Page = std::array<ActorCore, RECORDS_PER_PAGE>;

struct CoreTable {
    std::vector<std::unique_ptr<Page>> pages;
    size_t used = 0;
    /// The last freed first: the crowd's records stay as close together as its size allows.
    std::vector<ActorCore*> unused;
};

/// Never freed: creatures made by static objects may be freed at exit, in no particular order.
CoreTable& table() {
    static CoreTable& cores = *std::make_unique<CoreTable>().release();
    return cores;
}

} // namespace

ActorCore& takeActorCore() {
    CoreTable& cores = table();
    ActorCore* core = nullptr;
    if (!cores.unused.empty()) {
        core = cores.unused.back();
        cores.unused.pop_back();
    } else {
        if (cores.used == cores.pages.size() * RECORDS_PER_PAGE) cores.pages.push_back(std::make_unique<Page>());
        core = &(*cores.pages.back())[cores.used % RECORDS_PER_PAGE];
        ++cores.used;
    }
    *core = ActorCore{};
    return *core;
}

void giveBackActorCore(ActorCore& pCore) {
    table().unused.push_back(&pCore);
}
