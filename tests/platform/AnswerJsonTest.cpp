#include "platform/online/AnswerJson.h"

#include <gtest/gtest.h>

TEST(AnswerJson, RefusesNestingBeyondItsBoundAndTextThatIsNotJson) {
    const auto nested = [](size_t pDepth) { return std::string(pDepth, '[') + std::string(pDepth, ']'); };
    const std::string tooDeep = "the answer nests deeper than 16 levels";
    const std::pair<std::string, std::string> CASES[] = {
        {nested(AnswerJson::MAX_DEPTH), ""},
        {nested(AnswerJson::MAX_DEPTH + 1), tooDeep},
        {R"({"a":)" + nested(AnswerJson::MAX_DEPTH) + "}", tooDeep},
        // Brackets in a text are no nesting.
        {'"' + std::string(100, '[') + '"', ""},
        // Refused as deep even though it never closes: the bound comes before the end is seen.
        {std::string(250'000, '['), tooDeep},
        {"{\"status\": \"created\"} and more", "the answer is not JSON"},
        {"<html>", "the answer is not JSON"},
        {"", "the answer is not JSON"},
    };
    for (const auto& [text, error] : CASES) {
        const AnswerJson::Parsed parsed = AnswerJson::parse(text);
        EXPECT_EQ(parsed.error, error) << text.substr(0, 40);
        EXPECT_EQ(parsed.value.is_discarded() || parsed.value.is_null(), !error.empty()) << text.substr(0, 40);
    }
}
