#include "world/Toolbox.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "world/ListExtensions.h"

#include <cctype>
#include <numbers>

namespace Toolbox {
namespace {

/// Ids have a generator that making a world leaves alone, or two worlds of one seed would share them.
Random idRandom;

} // namespace

void seedAll(uint64_t pSeed) {
    Random seeds(pSeed);
    for (Random* generator : {&sharedRandom, &rand, &ListExtensions::rnd, &cosmeticRandom, &idRandom, &soundRandom}) {
        generator->seed(seeds.bits());
    }
}

Vec2 randomPointOnCircle(int pRadiusMin, int pRadiusMax) {
    const float angle = randomFloat(0, 2 * std::numbers::pi_v<float>);
    const auto radius = static_cast<float>(randomInt(pRadiusMin, pRadiusMax));
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

Vec3 getNewPoint(float pX1, float pY1, float pX2, float pY2, float pDist, bool pConvertNegative) {
    const float distance = Dist(pX1, pY1, pX2, pY2);
    // Two points in one place give no line to follow.
    if (distance == pDist || distance == 0) return {pX2, pY2, 0};

    float ratio = pDist / (distance - pDist);
    if (ratio < 0 && pConvertNegative) ratio = -ratio;
    return {(pX1 + ratio * pX2) / (1 + ratio), (pY1 + ratio * pY2) / (1 + ratio), 0};
}

Vec3 cubeBezier3(const Vec3& pStart, const Vec3& pControl1, const Vec3& pControl2, const Vec3& pEnd, float pFraction) {
    const float t = pFraction;
    const float u = 1 - t;
    return u * u * u * pStart + 3 * u * u * t * pControl1 + 3 * u * t * t * pControl2 + t * t * t * pEnd;
}

float easeInOutQuart(float pFraction) {
    const float fromEdge = pFraction < 0.5f ? pFraction : 1 - pFraction;
    const float eased = 8 * fromEdge * fromEdge * fromEdge * fromEdge;
    return pFraction < 0.5f ? eased : 1 - eased;
}

Color makeColor(std::string_view pText) {
    if (const std::optional<Color32> color = parseColor(pText)) return *color;
    Log::error("Not a colour: {}", pText);
    return {1, 0, 1};
}

std::string colorToHex(Color pColor, bool pAlpha) {
    const Color32 bytes = pColor.toBytes();
    std::string text = fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
    if (pAlpha) text += fmt::format("{:02X}", bytes.a);
    return text;
}

std::string firstLetterToUpper(std::string pText) {
    if (!pText.empty()) pText[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(pText[0])));
    return pText;
}

std::string generateID() {
    uint32_t words[4];
    for (uint32_t& word : words) word = idRandom.bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFF,
                       0x8000 | words[2] >> 18, words[2] & 0xFFFF, words[3]);
}

std::string formatTimer(float pSeconds) {
    const int minutes = static_cast<int>(pSeconds / 60);
    const int seconds = static_cast<int>(pSeconds - 60.0f * static_cast<float>(minutes));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::unique_ptr<FileSprite> LoadSprite(const std::string& pPath) {
    // No world makes a picture larger than the largest map it may be, one pixel a tile. A larger one is damaged, and
    // reading or decoding it could take more memory than the game has.
    if (pPath.empty()) return nullptr;
    const std::optional<std::string> bytes = Files::read(pPath, LARGEST_FILE_PICTURE_BYTES);
    if (!bytes) return nullptr;
    std::optional<Image> image = decodePng(*bytes, LARGEST_FILE_PICTURE_SIDE);
    if (!image) return nullptr;

    auto loaded = std::make_unique<FileSprite>();
    loaded->texture = Texture(std::move(*image));
    loaded->sprite = Sprite::covering(loaded->texture);
    loaded->sprite.pivot = loaded->sprite.size() / 2.0f;
    return loaded;
}

} // namespace Toolbox
