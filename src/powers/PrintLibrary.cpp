/*
 * Turns pictures into shuffled lists of tile offsets, a share of which is meant for each tick. The
 * library builds all its templates once, in its constructor, and leaves out pictures that are not
 * found. Prints are then looked up by name, while quakes are kept in a separate public list that
 * the lookup does not search.
 */
#include "powers/PrintLibrary.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/graphics/Image.h"
#include "platform/storage/Resources.h"
#include "world/generation/TextureRotator.h"

namespace {

constexpr const char* PRINTS[] = {"hexagon", "skull", "squares", "yinyang", "island1", "star", "heart", "diamond"};
constexpr const char* QUAKES[] = {"quake1", "quake2", "quake3"};
constexpr int QUAKE_TURNS[] = {90, 180, 360};
constexpr float SHARE_PER_TICK = 0.005f;
constexpr uint64_t SHUFFLE_SEED = 1;

// Colours must match exactly, alpha included: a near-black or a transparent white pixel counts
// once.
int timesWorked(Color32 pPixel) {
    if (pPixel == Color32{0xFF, 0xFF, 0xFF, 0xFF}) return 0;
    if (pPixel == Color32{0x7F, 0x7F, 0x7F, 0xFF}) return 2;
    return pPixel == Color32{0, 0, 0, 0xFF} ? 3 : 1;
}

const Image* pictureOf(const std::string& pName) {
    return Resources::image("prints/" + pName);
}

} // namespace

PrintTemplate::PrintTemplate(std::string pName, const Image& pPicture) : name(std::move(pName)) {
    for (int x = 1; x < pPicture.width - 1; ++x) {
        for (int y = 1; y < pPicture.height - 1; ++y) {
            const PrintStep step{x - 1 - pPicture.width / 2, y - 1 - pPicture.height / 2};
            steps.insert(steps.end(), timesWorked(pPicture.at(x, y)), step);
        }
    }
    // The prints are made before any world is seeded, so they cannot use its chance.
    Random random(SHUFFLE_SEED);
    const int count = countOf(steps);
    // Swapping each place with itself or a later one also scatters the repeats of dark pixels,
    // which were inserted side by side.
    for (int i = 0; i < count; ++i) std::swap(steps[i], steps[random.range(i, count)]);
    // The added 1 keeps small or empty prints from getting zero: 300 steps give 1.5 + 1, cut to 2.
    stepsPerTick = static_cast<int>(static_cast<float>(count) * SHARE_PER_TICK + 1);
}

PrintLibrary::PrintLibrary() {
    for (const std::string name : PRINTS) {
        if (const Image* picture = pictureOf(name)) list.emplace_back(name, *picture);
    }
    for (const std::string name : QUAKES) {
        const Image* picture = pictureOf(name);
        if (!picture) continue;
        listQuakes.emplace_back(name, *picture);
        // One picture yields four entries, for example quake1, quake1_90, quake1_180 and
        // quake1_360.
        for (const int degrees : QUAKE_TURNS) {
            listQuakes.emplace_back(name + "_" + std::to_string(degrees), TextureRotator::Rotate(*picture, degrees));
        }
    }
}

const PrintTemplate* PrintLibrary::get(std::string_view pName) const {
    for (const PrintTemplate& print : list) {
        if (print.name == pName) return &print;
    }
    return nullptr;
}
