// Answers from the online services read as JSON values. Copying, comparing and writing out a value go one call deeper
// for each level of nesting, so an answer that nests deeper than any real one is refused before its value is built.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace AnswerJson {

/// A queue item holds one object within it, at most; the rest is room to spare.
constexpr size_t MAX_DEPTH = 16;

struct Parsed {
    nlohmann::json value;
    /// Empty when the text is JSON within the bound.
    std::string error;
};

Parsed parse(std::string_view pText);

} // namespace AnswerJson
