/*
 * Turns a history entry into a sentence with a colour, and finds the place on the map that it
 * speaks of. The entry's text key serves twice: it fetches the localised template, and it picks
 * the row of a table that gives the colour and says which tag stands for which of the entry's two
 * values. Positions are worked out anew at each call from the entry's handles, so the answer can
 * change as creatures, kingdoms and cities fall.
 */
#include "ui/windows/world/WorldLogText.h"

#include "civilisation/WorldLog.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "platform/graphics/text/Utf8.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Theme.h"

#include <array>
#include <span>

namespace {

constexpr Color32 NEUTRAL = Theme::CREAM;
constexpr Color32 WARNING = Theme::BAD;
constexpr Color32 GOOD = Theme::GOOD;

// An empty tag marks an unused place, as in the kinds that name one subject.
struct Placeholder {
    std::string_view tag;
    /// 1 or 2: which of the entry's values it stands for.
    int special;
};

struct Kind {
    std::string_view key;
    Color32 color;
    std::array<Placeholder, 2> placeholders;
};

constexpr Kind KINDS[] = {
    {"king_new", NEUTRAL, {{{"$kingdom$", 1}, {"$king$", 2}}}},
    {"king_dead", WARNING, {{{"$kingdom$", 1}, {"$king$", 2}}}},
    {"kingdom_new", NEUTRAL, {{{"$name$", 1}, {}}}},
    {"kingdom_destroyed", WARNING, {{{"$name$", 1}, {}}}},
    {"city_new", NEUTRAL, {{{"$name$", 1}, {}}}},
    {"city_destroyed", WARNING, {{{"$name$", 1}, {}}}},
    {"log_city_revolted", NEUTRAL, {{{"$name$", 1}, {"$kingdom$", 2}}}},
    {"diplomacy_war_started", WARNING, {{{"$kingdom1$", 1}, {"$kingdom2$", 2}}}},
    {"diplomacy_peace", GOOD, {{{"$kingdom1$", 1}, {"$kingdom2$", 2}}}},
};

/// In one pass, so that a name which happens to hold a tag stays as it was typed. However long the names, the sentence
/// stays a sentence.
std::string fillIn(std::string_view pTemplate, const Kind& pKind, const WorldLogMessage& pMessage) {
    std::string filled;
    for (size_t at = 0; at < pTemplate.size();) {
        const Placeholder* found = nullptr;
        for (const Placeholder& each : pKind.placeholders) {
            // The test for an empty tag is needed: every text starts with an empty one, and a
            // match of length 0 would leave `at` where it is and loop for ever. The closing $
            // keeps "$king$" from matching inside "$kingdom$".
            if (!each.tag.empty() && pTemplate.substr(at).starts_with(each.tag)) found = &each;
        }
        if (!found) {
            filled += pTemplate[at++];
            continue;
        }
        // With "$name$ fell" and the value Ada, this appends Ada, then `at` jumps from 0 to 6 and
        // the rest is copied byte by byte.
        filled += Utf8::shortened(found->special == 1 ? pMessage.special1 : pMessage.special2, Theme::NAME_IN_TEXT);
        at += found->tag.size();
    }
    return filled;
}

} // namespace

namespace WorldLogText {

Sentence sentence(const WorldLogMessage& pMessage) {
    std::string text = LocalizedTextManager::getText(pMessage.text);
    for (const Kind& kind : KINDS) {
        if (kind.key == pMessage.text) return {fillIn(text, kind, pMessage), kind.color};
    }
    // A kind that the table lacks keeps its text as it is, tags included.
    return {std::move(text), std::nullopt};
}

// An entry names one subject at most, so a gone one leaves nothing else to find.
std::optional<Vec2> subjectPosition(const WorldLogMessage& pMessage) {
    if (const Actor* actor = pMessage.unit.get()) {
        // A dead creature ends the search here; the kingdom and the city are asked only when the
        // handle gives no creature.
        if (!actor->isAlive()) return std::nullopt;
        return Vec2(actor->currentPosition);
    }
    if (const Kingdom* kingdom = pMessage.kingdom.get()) {
        const City* capital = kingdom->alive ? kingdom->capital.get() : nullptr;
        if (!capital) return std::nullopt;
        return Vec2(capital->cityCenter);
    }
    const City* city = pMessage.city.get();
    if (!city || !city->alive) return std::nullopt;
    return Vec2(city->cityCenter);
}

} // namespace WorldLogText
