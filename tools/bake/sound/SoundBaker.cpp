/*
 * Bakes a folder of recipe files into WAV files of sounds and music loops. The files are read
 * first, then the old output is deleted, then two passes run over the blocks: one defines the
 * instruments, the other renders sounds and loops with them. Instruments and the paths written so
 * far are shared between files, while a piece lasts until the next one or the end of its file.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/sound/Piece.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr float DEFAULT_LEVEL = -21;
constexpr float LOUDNESS_WINDOW = 0.15f;
/// How far the takes of a sound stray from its recipe's pitch, in semitones.
constexpr float TAKE_SPREAD = 1;

/// A line at the margin, and the indented ones under it.
struct Block {
    RecipeLine heading;
    std::vector<RecipeLine> lines;
};

std::vector<Block> readBlocks(const fs::path& pFile) {
    std::vector<Block> blocks;
    for (RecipeLine& recipeLine : RecipeLine::readFile(pFile)) {
        if (!recipeLine.indented)
            blocks.push_back({std::move(recipeLine)});
        else if (blocks.empty())
            recipeLine.fail("this indented line belongs to nothing");
        else
            blocks.back().lines.push_back(std::move(recipeLine));
    }
    return blocks;
}

/// Chance is seeded by name, so that editing one sound changes no other.
Random randomFor(std::string_view pName) {
    uint64_t seed = 0;
    // Overflow wraps, as unsigned arithmetic does. The cast gives letters beyond ASCII the same
    // value whether or not char is signed. 'ab' gives 97 * 131 + 98 = 12805.
    for (const char letter : pName) seed = seed * 131 + static_cast<uint8_t>(letter);
    return Random(seed);
}

void writeWav(const fs::path& pFile, const Signal& pSignal) {
    std::vector<int16_t> samples(pSignal.size());
    // Needs samples from -1 to 1; `matchLoudness` brings peaks to 0.85 at most, which becomes
    // 27851.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(pSignal[i] * INT16_MAX);
    const auto size = static_cast<uint32_t>(samples.size() * sizeof(int16_t));

    // The fields fall into place without padding, 44 bytes in all, and are written as they lie in
    // memory, so the little-endian WAV format needs a little-endian machine. `riffSize` leaves out
    // the first 8 bytes, hence 36 plus the samples.
    struct {
        char riff[4] = {'R', 'I', 'F', 'F'};
        uint32_t riffSize;
        char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        uint32_t formatSize = 16;
        uint16_t uncompressed = 1;
        uint16_t channels = 1;
        uint32_t sampleRate = SAMPLE_RATE;
        uint32_t bytesPerSecond = SAMPLE_RATE * sizeof(int16_t);
        uint16_t bytesPerSample = sizeof(int16_t);
        uint16_t bitsPerSample = 16;
        char data[4] = {'d', 'a', 't', 'a'};
        uint32_t dataSize;
    } const header{.riffSize = 36 + size, .dataSize = size};

    fs::create_directories(pFile.parent_path());
    std::ofstream stream(pFile, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof(header));
    stream.write(reinterpret_cast<const char*>(samples.data()), size);
    // Flushing brings out a late failure such as a full disk; a failed open or write shows here
    // too.
    if (!stream.flush()) throw std::runtime_error("cannot write " + pFile.string());
}

class SoundBaker {
public:
    explicit SoundBaker(fs::path pOutputFolder) : outputFolder(std::move(pOutputFolder)) {}

    void addInstruments(std::vector<Block>& pFile) {
        for (Block& block : pFile) {
            if (block.heading.word(0) != "instrument") continue;
            const std::string& name = block.heading.word(1);
            block.heading.finish(2);
            if (block.lines.empty()) block.heading.fail("an instrument needs a layer");
            // The patch is built before its name enters the map, so an instrument cannot play
            // itself. Layers keep pointers into the map, which hold because a std::map does not
            // move its entries.
            if (!instruments.emplace(name, Patch(block.lines, instruments)).second) {
                block.heading.fail(fmt::format("'{}' is defined twice", name));
            }
        }
    }

    void bake(std::vector<Block>& pFile) {
        std::optional<Piece> piece;
        for (Block& block : pFile) {
            const std::string& keyword = block.heading.word(0);
            if (keyword == "sound")
                bakeSound(block);
            else if (keyword == "piece")
                piece.emplace(block.heading);
            else if (keyword == "loop" && piece)
                bakeLoop(block, *piece);
            else if (keyword != "instrument")
                block.heading.fail("expected 'instrument', 'sound', 'piece' or, after a piece, 'loop'");
        }
    }

private:
    void bakeSound(Block& pBlock) {
        const std::string& name = pBlock.heading.word(1);
        const Mastering mastering(pBlock.heading, DEFAULT_LEVEL);
        const int takes = pBlock.heading.integer("takes", 1, 1, 9);
        pBlock.heading.finish(2);
        const Patch patch(pBlock.lines, instruments);
        // A sound is rendered with a held time of 0, so a layer that relies on being held would
        // have no length to last.
        if (patch.sustains()) pBlock.heading.fail("every layer of a sound needs 'len' or 'decay'");

        Random random = randomFor(name);
        for (int take = 1; take <= takes; ++take) {
            // The first take keeps the recipe's pitch. The takes draw from one Random in turn, so
            // adding a take leaves the earlier ones as they were.
            const float pitch = take == 1 ? 1 : ratioOf(random.range(-TAKE_SPREAD, TAKE_SPREAD));
            Signal signal = patch.render(pitch, 0, random);
            mastering.addRoom(signal);
            trimTail(signal);
            matchLoudness(signal, mastering.level, LOUDNESS_WINDOW);
            write(pBlock.heading, take == 1 ? "sounds/" + name : fmt::format("sounds/{}_{}", name, take), signal);
        }
    }

    void bakeLoop(Block& pBlock, Piece& pPiece) {
        const std::string& name = pBlock.heading.word(1);
        Random random = randomFor(name);
        write(pBlock.heading, "music/" + name, pPiece.renderLoop(pBlock.heading, pBlock.lines, instruments, random));
    }

    void write(const RecipeLine& pHeading, const std::string& pPath, const Signal& pSignal) {
        // Takes count as well: a sound named 'hit_2' clashes with the second take of 'hit'.
        if (!written.insert(pPath).second) pHeading.fail(fmt::format("'{}' is defined twice", pPath));
        if (peakOf(pSignal) == 0) pHeading.fail(fmt::format("'{}' is silent", pPath));
        writeWav(outputFolder / (pPath + ".wav"), pSignal);
    }

    fs::path outputFolder;
    Instruments instruments;
    std::set<std::string> written;
};

} // namespace

void bakeSounds(const fs::path& pSourceFolder, const fs::path& pOutputFolder) {
    // The set sorts the paths, as directory order is not specified; an instrument can then build
    // on those from files earlier in that order.
    std::set<fs::path> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pSourceFolder)) {
        if (entry.path().extension() == ".sound") sources.insert(entry.path());
    }
    std::vector<std::vector<Block>> files;
    files.reserve(sources.size());
    // Reading comes before deleting, so a line that cannot be parsed leaves the old output in
    // place.
    for (const fs::path& source : sources) files.push_back(readBlocks(source));

    // A sound that was renamed must not live on under its old name.
    fs::remove_all(pOutputFolder / "sounds");
    fs::remove_all(pOutputFolder / "music");

    SoundBaker baker(pOutputFolder);
    for (std::vector<Block>& file : files) baker.addInstruments(file);
    for (std::vector<Block>& file : files) baker.bake(file);
}
