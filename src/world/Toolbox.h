// Chance, distances, colours and ids: the small things that every system uses.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/graphics/Sprite.h"
#include "world/Config.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace Toolbox {

/// The world's main generator, behind every draw in this file. Making a world seeds it anew.
inline Random sharedRandom;
/// Picks from tile sets.
inline Random rand;
/// Chance that is only seen or heard, and so must not disturb the world's.
inline Random cosmeticRandom;
/// The sounds' own: how many of them start depends on the sound device, and that must not change what is seen.
inline Random soundRandom;

/// Seeds every generator of the game, that of the ids included.
void seedAll(uint64_t pSeed);

/// `pMax` is left out.
inline int randomInt(int pMin, int pMax) {
    return sharedRandom.range(pMin, pMax);
}

/// Both ends are included.
inline float randomFloat(float pMin, float pMax) {
    return sharedRandom.range(pMin, pMax);
}

inline bool randomBool() {
    return sharedRandom.value() > 0.5f;
}

/// The chance is a fraction: 0.3 for three times in ten.
inline bool randomChance(float pChance) {
    return pChance >= sharedRandom.value();
}

/// In a random direction, at a whole distance from `pRadiusMin` up to but not including `pRadiusMax`.
Vec2 randomPointOnCircle(int pRadiusMin, int pRadiusMax);

/// A random item; of an empty list, its type's empty value.
template <class List>
typename List::value_type getRandom(const List& pList) {
    if (pList.empty()) return {};
    return pList[randomInt(0, countOf(pList))];
}

/// One of an enumeration's values, from the first up to and including `pLast`.
template <class Enum>
Enum RandomEnumValue(Enum pLast) {
    return static_cast<Enum>(randomInt(0, static_cast<int>(pLast) + 1));
}

inline float Dist(float pX1, float pY1, float pX2, float pY2) {
    return std::sqrt((pX1 - pX2) * (pX1 - pX2) + (pY1 - pY2) * (pY1 - pY2));
}

inline float DistVec2(Vec2 pFrom, Vec2 pTo) {
    return Dist(pFrom.x, pFrom.y, pTo.x, pTo.y);
}

/// On the map: z is ignored.
inline float DistVec3(const Vec3& pFrom, const Vec3& pTo) {
    return Dist(pFrom.x, pFrom.y, pTo.x, pTo.y);
}

/// In radians.
inline float getAngle(float pX1, float pY1, float pX2, float pY2) {
    return std::atan2(pY2 - pY1, pX2 - pX1);
}

/// The point at `pDist` from the first point, on the line through the second. With `pConvertNegative` a point that
/// would lie beyond the second is folded back between the two.
Vec3 getNewPoint(float pX1, float pY1, float pX2, float pY2, float pDist, bool pConvertNegative = true);

/// Both bounds are left out.
inline bool inBounds(float pValue, float pMin, float pMax) {
    return pValue > pMin && pValue < pMax;
}

Vec3 cubeBezier3(const Vec3& pStart, const Vec3& pControl1, const Vec3& pControl2, const Vec3& pEnd, float pFraction);
float easeInOutQuart(float pFraction);

/// Reads "#RRGGBB" or "#RRGGBBAA". Anything else is logged and gives a glaring magenta.
Color makeColor(std::string_view pText);
std::string colorToHex(Color pColor, bool pAlpha = true);

inline constexpr Color color_heal = Color32{0x23, 0xF3, 0xFF, 0xFF};
inline constexpr Color color_plague = Color32{0xCE, 0x4A, 0x9B, 0xFF};
inline constexpr Color color_infected = Color32{0x35, 0xCC, 0x6E, 0xFF};
inline constexpr Color32 clear{};

std::string firstLetterToUpper(std::string pText);

/// A random UUID, as kingdoms, cities, creatures and buildings carry.
std::string generateID();

/// "mm:ss"
std::string formatTimer(float pSeconds);

/// A picture read from a file, and the sprite that shows the whole of it around its centre.
struct FileSprite {
    Texture texture;
    Sprite sprite;
};
/// The longest side of a picture that a world makes: one pixel a tile, on the largest map that a save may claim.
constexpr int LARGEST_FILE_PICTURE_SIDE = Config::LARGEST_MAP_BLOCKS * Config::MAP_BLOCK_SIZE;
/// The most bytes that the file of such a picture may take. Its rows stored without compression, each with its filter
/// byte, take a little over 4 MB; twice that leaves room for the chunks that frame them and for a painter's notes.
constexpr size_t LARGEST_FILE_PICTURE_BYTES =
    size_t{2} * LARGEST_FILE_PICTURE_SIDE * (1 + 4 * LARGEST_FILE_PICTURE_SIDE);
/// For pictures of the data folder. Nothing when there is no file at the path, it is no picture, or its file or its
/// sides are larger than any world makes.
std::unique_ptr<FileSprite> LoadSprite(const std::string& pPath);

} // namespace Toolbox
