/*
 * Finds sprites, pictures, texts and sounds in the resources folder beside the executable. The
 * first lookup that needs the index builds one static catalogue, which loads every atlas page and
 * picture at once; texts are read from disk at each call, and sounds are only located. A listed
 * file that fails to load ends the program, whereas an unknown path gives an empty result and is
 * noted as missing. Pointers handed out stay valid as long as the catalogue, which lives until the
 * program exits.
 */
#include "platform/storage/Resources.h"

#include "platform/core/StringMap.h"
#include "platform/graphics/Sprite.h"

#include <SDL.h>
#include <deque>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

/// Without its resources the game cannot show a message of its own, so it says so once, in a plain box over its window
/// if it has one, and stops.
[[noreturn]] void stopWithout(const std::string& pFile) {
    const std::string message = fmt::format(
        "Vellmora cannot start: {} is missing or damaged. The folder \"resources\" belongs beside the program; "
        "./run.sh builds it.",
        pFile);
    // Printed in any case, because the box below needs SDL's video to be running.
    fmt::print(stderr, "{}\n", message);
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vellmora", message.c_str(), nullptr);
    std::exit(EXIT_FAILURE);
}

std::string bakedFile(std::string_view pName) {
    // Follows Linux's link to the running executable, so the working directory does not matter. It
    // is resolved once.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
    return folder / pName;
}

std::string readBaked(std::string_view pName) {
    std::ifstream stream(bakedFile(pName), std::ios::binary);
    if (!stream) stopWithout(bakedFile(pName));
    return {std::istreambuf_iterator<char>(stream), {}};
}

Image readPicture(std::string_view pName) {
    std::optional<Image> picture = decodePng(readBaked(pName));
    if (!picture) stopWithout(bakedFile(pName));
    return std::move(*picture);
}

std::string soundFileName(std::string_view pPath) {
    return bakedFile(fmt::format("{}.wav", pPath));
}

/// Things found by their own path, or together by that of their sheet or folder.
template <class T>
struct Shelf {
    // A deque, because growth at its end leaves the earlier items in place. Both maps point into
    // it, and a vector would move the items away from under them.
    std::deque<T> items;
    StringMap<const T*> byPath;
    StringMap<std::vector<const T*>> byGroup;

    void add(const std::string& pGroup, const std::string& pName, T pItem) {
        const T* item = &items.emplace_back(std::move(pItem));
        // Sheet "ui" with the name "ok" is found as "ui/ok", and among the others under "ui". A
        // repeated path replaces the earlier item here, while the group lists both.
        byPath[pGroup + "/" + pName] = item;
        byGroup[pGroup].push_back(item);
    }

    bool contains(std::string_view pPath) const { return byPath.contains(pPath) || byGroup.contains(pPath); }
};

class Catalogue {
public:
    Catalogue() {
        // With exceptions off, malformed text gives a discarded value, which is no object. A wrong
        // shape further in throws from `at` or a conversion, and `readCatalogue` catches it.
        const json index = json::parse(readBaked("index.json"), nullptr, /*allow_exceptions=*/false);
        if (!index.is_object()) stopWithout(bakedFile("index.json"));

        // The pages come before the sheets, since each sprite takes the address of its page. A
        // page number beyond the count throws.
        for (int page = 0; page < index.at("pages"); ++page)
            pages.emplace_back(readPicture(fmt::format("atlas/{}.png", page)));
        for (const auto& [sheet, entries] : index.at("sheets").items()) {
            for (const json& entry : entries) sprites.add(sheet, entry.at("name"), readSprite(entry));
        }
        for (const auto& [folder, names] : index.at("pictures").items()) {
            for (const std::string name : names)
                pictures.add(folder, name, readPicture(fmt::format("pictures/{}/{}.png", folder, name)));
        }
        for (const std::string path : index.at("texts")) textFiles[path] = "texts/" + path + ".txt";
    }

    Shelf<Sprite> sprites;
    Shelf<Image> pictures;
    StringMap<std::string> textFiles;

private:
    static Vec2 readPoint(const json& pPoint) { return {pPoint.at(0).get<float>(), pPoint.at(1).get<float>()}; }

    Sprite readSprite(const json& pEntry) const {
        const json& area = pEntry.at("area");
        Sprite sprite{.name = pEntry.at("name"),
                      .texture = &pages.at(pEntry.at("page")),
                      .area = {area.at(0), area.at(1), area.at(2), area.at(3)},
                      .pivot = readPoint(pEntry.at("pivot"))};
        // Border and markers are optional in an entry; without them the sprite keeps its defaults.
        if (const auto border = pEntry.find("border"); border != pEntry.end()) {
            sprite.border = {border->at(0), border->at(1), border->at(2), border->at(3)};
        }
        if (const auto markers = pEntry.find("markers"); markers != pEntry.end()) {
            for (const auto& [name, offset] : markers->items()) sprite.markers.push_back({name, readPoint(offset)});
        }
        return sprite;
    }

    // Sprites point to these textures, so a page must not move once it is added, and a copied
    // catalogue would have sprites that point into the first one.
    std::deque<Texture> pages;
};

/// An index of the wrong shape is as damaged as one that is not JSON.
Catalogue readCatalogue() {
    try {
        // Constructs the catalogue directly in the caller's static, with no copy to upset the
        // pointers within it.
        return {};
    } catch (const std::exception&) {
        stopWithout(bakedFile("index.json"));
    }
}

const Catalogue& catalogue() {
    static const Catalogue instance = readCatalogue();
    return instance;
}

// Every failed lookup may add to this list, and no lock guards it, so lookups belong on one thread
// at a time.
std::vector<std::string>& missingNames() {
    static std::vector<std::string> names;
    return names;
}

/// What the table holds under the path, or else an empty result, with the path noted as missing.
template <class Result, class T>
Result lookUp(const StringMap<T>& pTable, std::string_view pPath) {
    // A span or string_view made here refers to the table's own entry, which holds because the
    // catalogue does not change once built.
    if (const auto found = pTable.find(pPath); found != pTable.end()) return found->second;
    Resources::noteMissing(pPath);
    return {};
}

} // namespace

namespace Resources {

const Sprite* sprite(std::string_view pPath) {
    return lookUp<const Sprite*>(catalogue().sprites.byPath, pPath);
}

SpriteList sheet(std::string_view pPath) {
    return lookUp<SpriteList>(catalogue().sprites.byGroup, pPath);
}

const Image* image(std::string_view pPath) {
    return lookUp<const Image*>(catalogue().pictures.byPath, pPath);
}

std::span<const Image* const> images(std::string_view pFolder) {
    return lookUp<std::span<const Image* const>>(catalogue().pictures.byGroup, pFolder);
}

std::optional<std::string> text(std::string_view pPath) {
    const auto file = lookUp<std::string_view>(catalogue().textFiles, pPath);
    // Empty means not found, and `lookUp` has noted it already: a stored name starts with "texts/"
    // and is never empty.
    if (file.empty()) return std::nullopt;
    return readBaked(file);
}

std::optional<std::string> soundFile(std::string_view pPath) {
    std::string file = soundFileName(pPath);
    // Sounds are not in the index, so the disk is asked each time. An error while asking counts as
    // absent.
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) return file;
    noteMissing(pPath);
    return std::nullopt;
}

// Notes nothing as missing, unlike the lookups, and also accepts the path of a whole sheet or
// picture folder.
bool exists(std::string_view pPath) {
    const Catalogue& baked = catalogue();
    std::error_code ignored;
    return baked.sprites.contains(pPath) || baked.pictures.contains(pPath) || baked.textFiles.contains(pPath) ||
           std::filesystem::exists(soundFileName(pPath), ignored);
}

void noteMissing(std::string_view pName) {
    std::vector<std::string>& names = missingNames();
    // Each name is kept once, in the order of the first misses.
    if (std::find(names.begin(), names.end(), pName) == names.end()) names.emplace_back(pName);
}

// This is the live list: a later miss may grow it and invalidate iterators into it.
const std::vector<std::string>& missing() {
    return missingNames();
}

} // namespace Resources
