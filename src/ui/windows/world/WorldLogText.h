// How an entry of the world's history reads, and what its locate button would show.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <optional>
#include <string>

struct WorldLogMessage;

namespace WorldLogText {

struct Sentence {
    std::string text;
    /// None for a kind of entry that keeps the row's own colour.
    std::optional<Color32> color;
};

/// The entry's text in the player's language, with its names filled in. A name is never read for placeholders.
Sentence sentence(const WorldLogMessage& pMessage);
/// Where its subject stands now: the creature, else the kingdom's capital, else the city. Nothing once that is gone.
std::optional<Vec2> subjectPosition(const WorldLogMessage& pMessage);

} // namespace WorldLogText
