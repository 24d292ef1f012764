/*
 * Tests the stat block through its JSON text instead of its members, so a field added later is
 * summed, cleared and compared without a change to the helpers.
 */
#include "assets/BaseStats.h"
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

namespace {

/// Every field of the block set to `pValue`, found from its JSON form so that no field can be left out.
std::string everyField(int pValue) {
    std::string text = Json::write(BaseStats{});
    // The search resumes one character on, so writing 0 over 0 still ends the loop.
    for (size_t at = text.find(":0"); at != std::string::npos; at = text.find(":0", at + 1)) {
        text.replace(at + 1, 1, std::to_string(pValue));
    }
    return text;
}

BaseStats readStats(const std::string& pText) {
    return Json::read<BaseStats>(pText).value();
}

std::string withScale(std::string pText, int pScale) {
    const size_t at = pText.find("\"scale\":") + 8;
    return pText.replace(at, pText.find('}', at) - at, std::to_string(pScale));
}

} // namespace

TEST(BaseStats, EveryFieldIsInItsJsonForm) {
    const std::string text = Json::write(BaseStats{});
    // Holds while each field has the size of a float and the block has no padding.
    EXPECT_EQ(std::count(text.begin(), text.end(), ':') * sizeof(float), sizeof(BaseStats));
    EXPECT_TRUE(text.starts_with(R"({"damage":0,"speed":0,"health":0,)")) << text;
    EXPECT_TRUE(text.ends_with(R"("mod_attackSpeed":0,"scale":0})")) << text;
}

TEST(BaseStats, SumsAndClearsEveryFieldButTheScale) {
    BaseStats stats = readStats(everyField(1));
    stats.addStats(readStats(everyField(2)));
    // 1 + 2 gives 3 everywhere but in the scale, which keeps the left side's 1.
    EXPECT_EQ(Json::write(stats), withScale(everyField(3), 1));

    stats.clear();
    EXPECT_EQ(Json::write(stats), withScale(everyField(0), 1));
}
