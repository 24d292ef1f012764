/*
 * Appends keys, strings and numbers to the writer's text, in the order in which the templates of
 * the header call for them. No state besides the text is kept: whether a comma is due is read from
 * its last character.
 */
#include "platform/storage/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Json {
namespace {

/// The shortest form that reads back as the same value.
template <class Number>
void append(std::string& pText, Number pNumber) {
    // Room enough for the longest results, 20 characters for -9223372036854775808 and 24 for a
    // double, so to_chars cannot run out.
    char digits[32];
    pText.append(digits, std::to_chars(std::begin(digits), std::end(digits), pNumber).ptr);
}

template <class Number>
Number finite(Number pNumber) {
    using Limits = std::numeric_limits<Number>;
    return std::isnan(pNumber) ? 0 : std::clamp(pNumber, Limits::lowest(), Limits::max());
}

bool isPlain(unsigned char pByte) {
    return pByte >= ' ' && pByte <= '~' && pByte != '"' && pByte != '\\';
}

} // namespace

void Writer::writeKey(std::string_view pKey) {
    // A record's first key follows its '{'. A later one follows a finished value, which never ends
    // in '{'.
    if (text.back() != '{') text += ',';
    writeText(pKey);
    text += ':';
}

void Writer::writeText(std::string_view pText) {
    if (!std::all_of(pText.begin(), pText.end(), isPlain)) {
        // Without the `replace` handler, dump would throw on bytes that are not UTF-8.
        text += nlohmann::json(pText).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    text += '"';
    text += pText;
    text += '"';
}

void Writer::writeNumber(int64_t pNumber) {
    append(text, pNumber);
}

void Writer::writeNumber(uint64_t pNumber) {
    append(text, pNumber);
}

void Writer::writeNumber(float pNumber) {
    append(text, finite(pNumber));
}

void Writer::writeNumber(double pNumber) {
    append(text, finite(pNumber));
}

} // namespace Json
