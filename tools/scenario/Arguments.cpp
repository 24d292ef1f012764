/*
 * Splits a script line into words at white space and hands them out in order through one index
 * that only moves forward. Every typed reader goes through `word()`, so a word is used up even
 * when it turns out to be of the wrong kind.
 */
#include "scenario/Arguments.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <sstream>

namespace {

template <class Number>
Number parse(const std::string& pWord, std::string_view pKind) {
    Number value{};
    const char* end = pWord.data() + pWord.size();
    const auto [stop, error] = std::from_chars(pWord.data(), end, value);
    // The whole word must be used up, so "12x" fails, as does "1.5" for an integer. "inf" and
    // "nan" parse as doubles and are turned away here.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        throw ScriptError(fmt::format("\"{}\" is not {}", pWord, pKind));
    }
    return value;
}

} // namespace

Arguments::Arguments(const std::string& pLine) {
    // A "#" cuts the line even inside a word.
    std::istringstream stream(pLine.substr(0, pLine.find('#')));
    for (std::string word; stream >> word;) words.push_back(word);
}

const std::string& Arguments::word() {
    if (!hasMore()) throw ScriptError("an argument is missing");
    return words[next++];
}

int Arguments::integer() {
    return parse<int>(word(), "a whole number");
}

int Arguments::integer(int pMin, int pMax) {
    const int value = integer();
    if (value < pMin || value > pMax) throw ScriptError(fmt::format("{} is not from {} to {}", value, pMin, pMax));
    return value;
}

double Arguments::number() {
    return parse<double>(word(), "a number");
}

bool Arguments::onOff() {
    const std::string& value = word();
    if (value != "on" && value != "off") throw ScriptError(fmt::format("\"{}\" is neither on nor off", value));
    return value == "on";
}
