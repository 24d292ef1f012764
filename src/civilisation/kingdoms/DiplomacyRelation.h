// How two kingdoms stand to each other, and since when. Those between civilisations are saved.
#pragma once

#include <string>

class Kingdom;

/// `Clear` is no state to be in, but the order to forget a relation.
enum class DiplomacyState { War, Ally, Clear };

constexpr DiplomacyState lastValue(DiplomacyState) {
    return DiplomacyState::Clear;
}

struct DiplomacyRelation {
    /// The two kingdoms' ids in ascending order, joined by "_".
    std::string id;
    std::string kingdom1_id;
    std::string kingdom2_id;
    /// Seconds before the two consider war or peace again.
    float timeout = 0;
    // World years.
    int peaceSince = 0;
    int warSince = 0;
    DiplomacyState state = DiplomacyState::War;

    Kingdom* kingdom1 = nullptr;
    Kingdom* kingdom2 = nullptr;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("id", id);
        pFields("kingdom1_id", kingdom1_id);
        pFields("kingdom2_id", kingdom2_id);
        pFields("timeout", timeout);
        pFields("peaceSince", peaceSince);
        pFields("warSince", warSince);
        pFields("state", state);
    }
};
