/*
 * Builds brushes as lists of tile offsets: squares by a double loop, circles by trimming a square,
 * the rest from the white pixels of a picture. What passes through add is shuffled, listed in ids
 * and stored in dictionary, while circles points into dictionary for lookup by size. init has to
 * run before a lookup, since an unknown id falls back on the first circle, which addDot puts
 * there.
 */
#include "powers/Brush.h"

#include "platform/core/Log.h"
#include "platform/core/StringMap.h"
#include "platform/graphics/Image.h"
#include "platform/storage/Resources.h"
#include "world/Toolbox.h"

#include <deque>

namespace Brush {

namespace {

constexpr std::string_view CIRCLE = "circ_";
constexpr std::string_view SQUARE = "sqr_";
constexpr int LARGEST_CONTINUOUS_SIZE = 5;

StringMap<BrushData> dictionary;
/// In the order in which they were made.
std::deque<std::string> ids;
/// By size, since creatures and effects ask for circles at every step.
std::vector<BrushData*> circles;

std::string idOf(std::string_view pPrefix, int pSize) {
    return fmt::format("{}{}", pPrefix, pSize);
}

/// A brush outlives every world and may be made at any moment, so its order owes nothing to the world's generators.
void shuffle(std::vector<BrushPixelData>& pPixels) {
    // The number of offsets is the seed, so brushes with equally many offsets get the same swaps.
    // Only the first half and one more are drawn: of the 5 offsets of circle 1, places 0, 1 and 2.
    // The test against count leaves an empty list alone.
    const int count = countOf(pPixels);
    Random random(count);
    for (int i = 0; i <= count / 2 && i < count; ++i) std::swap(pPixels[i], pPixels[random.range(i, count)]);
}

BrushData& add(const std::string& pID, BrushData pData) {
    shuffle(pData.pos);
    ids.push_back(pID);
    return dictionary[pID] = std::move(pData);
}

BrushData makeSquare(int pSize) {
    BrushData brush{.size = pSize, .continuous = pSize <= LARGEST_CONTINUOUS_SIZE};
    for (int x = -pSize; x <= pSize; ++x) {
        for (int y = -pSize; y <= pSize; ++y) brush.pos.push_back({x, y});
    }
    return brush;
}

void keepCircle(int pSize, BrushData& pBrush) {
    // Slots skipped by the growth stay null, which get takes for a circle not made yet.
    if (pSize >= countOf(circles)) circles.resize(pSize + 1);
    circles[pSize] = &pBrush;
}

void addCircle(int pSize) {
    BrushData brush = makeSquare(pSize);
    // Circle 1 keeps 5 of the square's 9 offsets: (1, 1) goes, as 1 + 1 is more than 1.
    std::erase_if(brush.pos, [&](BrushPixelData pAt) { return pAt.x * pAt.x + pAt.y * pAt.y > pSize * pSize; });
    keepCircle(pSize, add(idOf(CIRCLE, pSize), std::move(brush)));
}

/// The smallest square and the smallest circle are one brush.
void addDot() {
    keepCircle(0, add(idOf(SQUARE, 0), makeSquare(0)));
    // Listed only, with no entry in dictionary: getRandom can return this id, and get then answers
    // with the first circle without logging.
    ids.push_back(idOf(CIRCLE, 0));
}

/// A brush whose picture is missing is a dot.
void addSpecial(const std::string& pID, bool pContinuous) {
    const Image* mask = Resources::image("brushes/brush_" + pID);
    BrushData brush = mask ? fromMask(*mask) : makeSquare(0);
    brush.continuous = pContinuous;
    add(pID, std::move(brush));
}

} // namespace

void init() {
    if (!ids.empty()) return;
    for (int size : {1, 2, 4, 5, 10, 11, 15}) addCircle(size);
    addDot();
    for (int size : {1, 5, 10, 15}) add(idOf(SQUARE, size), makeSquare(size));
    for (const char* id : {"diamond_1", "diamond_2", "diamond_4"}) addSpecial(id, true);
    for (const char* id : {"diamond_5", "diamond_7", "special_1", "special_2", "special_3"}) addSpecial(id, false);
    for (const char* id : {"special_4", "special_5"}) addSpecial(id, true);
}

BrushData& get(std::string_view pID) {
    const auto found = dictionary.find(pID);
    if (found != dictionary.end()) return found->second;
    if (pID != "circ_0") Log::error("There is no brush {}", pID);
    return *circles.front();
}

BrushData& get(int pSize, std::string_view pPrefix) {
    if (pPrefix != CIRCLE || pSize < 0) return get(idOf(pPrefix, pSize));
    if (pSize >= countOf(circles) || !circles[pSize]) addCircle(pSize);
    return *circles[pSize];
}

const std::string& getRandom() {
    return ids[Toolbox::randomInt(0, countOf(ids))];
}

BrushData fromMask(const Image& pMask) {
    // An even width is lopsided: 4 pixels give a centre of 2 and x offsets from 2 down to -1.
    const BrushPixelData center{pMask.width / 2, pMask.height / 2};
    BrushData brush{.size = center.x};
    for (int x = 0; x < pMask.width; ++x) {
        for (int y = 0; y < pMask.height; ++y) {
            if (pMask.at(x, y) == Color::WHITE.toBytes()) brush.pos.push_back({center.x - x, center.y - y});
        }
    }
    return brush;
}

} // namespace Brush
