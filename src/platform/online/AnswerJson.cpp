#include "platform/online/AnswerJson.h"

#include <fmt/core.h>

namespace AnswerJson {
namespace {

/// Follows the parser's events without keeping anything, and stops it at the first level too many.
class DepthCheck final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(size_t) override { return enter(); }
    bool end_object() override { return leave(); }
    bool start_array(size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool tooDeep = false;

private:
    bool enter() {
        tooDeep = ++depth > MAX_DEPTH;
        return !tooDeep;
    }

    bool leave() {
        --depth;
        return true;
    }

    size_t depth = 0;
};

} // namespace

Parsed parse(std::string_view pText) {
    DepthCheck check;
    const bool wellFormed = nlohmann::json::sax_parse(pText, &check);
    if (check.tooDeep) return {.error = fmt::format("the answer nests deeper than {} levels", MAX_DEPTH)};
    nlohmann::json value =
        wellFormed ? nlohmann::json::parse(pText, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (value.is_discarded()) return {.error = "the answer is not JSON"};
    return {.value = std::move(value)};
}

} // namespace AnswerJson
