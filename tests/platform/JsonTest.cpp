/*
 * Writes records to JSON and reads them back through their describe() methods, which name each
 * field once for both directions. The tests fix two ways of reading: the usual one keeps a default
 * where a value does not fit, and the strict one refuses the text if a misfit is in the record's
 * own fields. Damaged, too deeply nested or too memory-hungry text gives no record in either case.
 */
#include "platform/storage/Json.h"

#include <cmath>
#include <gmock/gmock.h>

namespace {

enum class Mood { Calm, Cross, Wild };
// Marks the end of the enum's range. Wild is 2, so a mood of 3 is unfit and leaves the default in
// place.
constexpr Mood lastValue(Mood) {
    return Mood::Wild;
}

struct Bag {
    std::string resource;
    int amount = 3;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("resource", resource);
        pFields("amount", amount);
    }
};

struct Trader {
    std::string name = "Ann";
    bool alive = true;
    int age = 7;
    float timer = 0.5f;
    Mood mood = Mood::Cross;
    std::optional<Bag> held;
    std::vector<Bag> bags;
    // A default that is not empty shows whether an absent or unfit list leaves the field alone or
    // clears it.
    std::vector<std::string> traits{"shy"};

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("name", name);
        pFields("alive", alive);
        pFields("age", age);
        pFields("timer", timer);
        pFields("mood", mood);
        pFields("held", held);
        pFields("bags", bags);
        pFields("traits", traits);
    }
};

Trader readTrader(std::string_view pText) {
    return Json::read<Trader>(pText).value();
}

} // namespace

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsItBack) {
    // Held is left out here, and the expected text shows it written as a Bag with default values.
    const Trader trader{.name = "Bö \"{\n", .age = -4, .timer = 0.1f, .bags = {{"ore", 1}, {"gold", 2}}, .traits = {}};
    const std::string text = Json::write(trader);
    EXPECT_EQ(text,
              R"({"name":"Bö \"{\n","alive":true,"age":-4,"timer":0.1,"mood":1,"held":{"resource":"","amount":3},)"
              R"("bags":[{"resource":"ore","amount":1},{"resource":"gold","amount":2}],"traits":[]})");
    // The texts are compared because the records differ: held is empty in the first and filled in
    // the one read back.
    EXPECT_EQ(Json::write(readTrader(text)), text);
}

TEST(Json, KeepsDefaultsForWhatIsAbsentUnknownOrUnfit) {
    for (const char* text : {
             "{}",
             R"({"pet":{"age":1,"toys":[{"name":"ball"}]}})",
             R"({"name":5,"alive":0,"age":"9","timer":null,"held":[1],"bags":{"amount":1},"traits":"bold"})",
             R"({"age":{"age":1},"name":["Bo"],"held":null})",
             R"({"mood":3})",
             R"({"mood":-1})",
         }) {
        const Trader trader = readTrader(text);
        EXPECT_EQ(Json::write(trader), Json::write(Trader{})) << text;
        // Needed beside the comparison above, because an empty held and a default Bag are written
        // alike.
        EXPECT_FALSE(trader.held) << text;
    }
    // Unfit elements of a list are dropped, not replaced by empty strings, so five elements become
    // two.
    EXPECT_THAT(readTrader(R"({"traits":["a",1,null,["b"],"c"]})").traits, testing::ElementsAre("a", "c"));
}

TEST(Json, CanRefuseValuesOfAnotherKindInTheRecordsOwnFields) {
    const auto strictly = [](std::string_view pText) { return Json::read<Trader>(pText, Json::Misfits::RefusedAtTop); };
    for (const char* text :
         {R"({"age":"9"})", R"({"name":5})", R"({"alive":0})", R"({"held":[1]})", R"({"bags":{"amount":1}})",
          R"({"traits":"bold"})", R"({"traits":["a",1]})", R"({"bags":[{"amount":1},[]]})", R"({"timer":true})",
          R"({"name":null})", R"({"held":null})", R"({"bags":null})", R"({"bags":[null]})",
          R"({"traits":["a",null]})"}) {
        EXPECT_FALSE(strictly(text)) << text;
        // The same text passes the lenient reading, which shows that it was refused for the misfit
        // and not for bad syntax.
        EXPECT_TRUE(Json::read<Trader>(text)) << text;
    }
    // What lies deeper is read as leniently as ever, null included.
    const std::optional<Trader> trader =
        strictly(R"({"held":{"amount":"2","resource":null},"bags":[{"resource":7,"amount":4},{"amount":null}]})");
    ASSERT_TRUE(trader);
    // The string "2" is not turned into a number, so the amount keeps its default of 3.
    EXPECT_EQ(trader->held->amount, 3);
    ASSERT_EQ(trader->bags.size(), 2u);
    EXPECT_EQ(Json::write(trader->bags[0]), R"({"resource":"","amount":4})");
    EXPECT_EQ(trader->bags[1].amount, 3);
    EXPECT_TRUE(strictly(R"({"unknown":[1],"pet":"x"})"));
}

TEST(Json, ReadsAnyNumberFormAndClampsIt) {
    // Fractions are cut towards zero, so -2.9 gives -2, and what an int cannot hold stops at its
    // nearest limit instead of wrapping round.
    const std::pair<std::string, int> cases[] = {
        {"12.0", 12}, {"1.2E+2", 120}, {"-2.9", -2}, {"18446744073709551615", INT32_MAX}, {"-1e300", INT32_MIN}};
    for (const auto& [number, age] : cases) EXPECT_EQ(readTrader("{\"age\":" + number + "}").age, age) << number;
    EXPECT_EQ(readTrader(R"({"timer":1e300})").timer, std::numeric_limits<float>::max());
    EXPECT_EQ(readTrader(R"({"mood":2.0})").mood, Mood::Wild);
}

TEST(Json, WhatJsonCannotHoldIsStillWrittenReadably) {
    // The byte 0xff is not valid UTF-8 and comes back as the replacement character; NaN, for which
    // JSON has no form, comes back as 0.
    const Trader trader = readTrader(Json::write(Trader{.name = "a\xff", .timer = NAN}));
    EXPECT_EQ(trader.name, "a\uFFFD");
    EXPECT_EQ(trader.timer, 0);
    EXPECT_EQ(readTrader(Json::write(Trader{.timer = -INFINITY})).timer, std::numeric_limits<float>::lowest());
}

TEST(Json, RefusesDamagedText) {
    // A thousand nested lists are valid JSON, but a reader that calls itself for each level could
    // run out of stack.
    const std::string deep = "{\"x\":" + std::string(1000, '[') + std::string(1000, ']') + "}";
    for (const char* text :
         {"", "[]", "7", "{\"age\":1", "{}{}", "{\"timer\":NaN}", "{\"name\":\"\xff\"}", deep.c_str()}) {
        EXPECT_FALSE(Json::read<Trader>(text)) << text;
    }
}

TEST(Json, RefusesASmallTextThatWouldFillTheMemory) {
    std::string text = "[";
    // Two characters ask for a whole Trader. Counting from 0 up to and including the quotient
    // gives one element more than fits in MAX_LIST_BYTES.
    for (size_t i = 0; i <= Json::MAX_LIST_BYTES / sizeof(Trader); ++i) text += "0,";
    EXPECT_FALSE(Json::read<std::vector<Trader>>(text + "{}]"));
}
