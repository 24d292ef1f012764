/*
 * Bakes a folder of art and text sources into atlas pages, single pictures, texts and an index,
 * and draws contact sheets beside them. bakePictures first draws every sprite and reads every
 * text, and only then clears the old output and writes the new. The writers share one JSON index,
 * which each extends and which is saved last.
 */
#include "bake/pictures/PictureBaker.h"

#include "bake/pictures/Atlas.h"
#include "bake/pictures/ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that can't be opened reads as empty. writeContactSheets relies on this for a digest that
// doesn't exist yet.
std::string readFile(const fs::path& pFile) {
    std::ifstream stream(pFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const fs::path& pFile, std::string_view pBytes) {
    fs::create_directories(pFile.parent_path());
    std::ofstream stream(pFile, std::ios::binary);
    // The flush belongs to the check, as a full disk may only show when the buffer is written out.
    if (!(stream << pBytes).flush()) throw std::runtime_error("cannot write " + pFile.string());
}

std::vector<fs::path> filesIn(const fs::path& pFolder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(pFolder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The file system lists files in no fixed order. Sorting makes each bake read them in the same
    // one.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<BakedSprite> drawSprites(const fs::path& pSourceFolder) {
    ArtLibrary library;
    const fs::path palette = pSourceFolder / "palette.art";
    // The shared palette goes in before any other art, and the loop below leaves it out so that it
    // isn't read twice.
    library.readPalette(palette, readFile(palette));
    for (const fs::path& file : filesIn(pSourceFolder)) {
        if (file.extension() == ".art" && file != palette) library.read(file, readFile(file));
    }
    return library.bake();
}

void checkJson(const fs::path& pFile, const std::string& pText) {
    try {
        [[maybe_unused]] const json parsed = json::parse(pText);
    } catch (const json::parse_error& error) {
        const auto fault = pText.begin() + static_cast<std::ptrdiff_t>(std::min(error.byte, pText.size()));
        throw SourceError(pFile, 1 + static_cast<int>(std::count(pText.begin(), fault, '\n')), error.what());
    }
}

/// The texts by their path, which has no extension.
std::map<std::string, std::string> readTexts(const fs::path& pSourceFolder) {
    std::map<std::string, std::string> texts;
    for (const fs::path& file : filesIn(pSourceFolder)) {
        if (file.extension() != ".json" && file.extension() != ".txt") continue;
        const std::string path = file.lexically_relative(pSourceFolder).replace_extension().generic_string();
        // The extension is dropped from the path, so menu.json and menu.txt in one folder collide
        // and are refused.
        const auto [text, isNew] = texts.emplace(path, readFile(file));
        if (!isNew) throw SourceError(file, 1, fmt::format("duplicate text '{}'", path));
        if (file.extension() == ".json") checkJson(file, text->second);
    }
    return texts;
}

json describe(const BakedSprite& pSprite, const Atlas::Place& pPlace) {
    const Drawing& drawing = pSprite.drawing;
    const Vec2 pivot = drawing.pivotInPixels();
    const RectInt area = pPlace.area;
    json entry = {{"name", pSprite.name},
                  {"page", pPlace.page},
                  {"area", {area.x, area.y, area.width, area.height}},
                  {"pivot", {pivot.x, pivot.y}}};
    // A border goes into the index only if at least one edge isn't zero.
    if (const auto [left, bottom, right, top] = drawing.border; left || bottom || right || top) {
        entry["border"] = {left, bottom, right, top};
    }
    // Markers are written relative to the pivot: a marker at x 10 with the pivot at 4 becomes 6.
    for (const auto& [name, point] : drawing.markers) entry["markers"][name] = {point.x - pivot.x, point.y - pivot.y};
    return entry;
}

void writeAtlas(const std::vector<BakedSprite>& pSprites, const fs::path& pOutputFolder, json& pIndex) {
    std::vector<const BakedSprite*> drawn;
    for (const BakedSprite& sprite : pSprites) {
        if (!sprite.isPicture) drawn.push_back(&sprite);
    }
    const Atlas atlas = packAtlas(drawn);
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        writeFile(pOutputFolder / fmt::format("atlas/{}.png", page), encodePng(atlas.pages[page]));
    }
    pIndex["pages"] = atlas.pages.size();
    // The places are in the order of the sprites given to packAtlas, so both lists must be walked
    // with the same index.
    for (size_t i = 0; i < drawn.size(); ++i)
        pIndex["sheets"][drawn[i]->sheet].push_back(describe(*drawn[i], atlas.places[i]));
}

void writePictures(const std::vector<BakedSprite>& pSprites, const fs::path& pOutputFolder, json& pIndex) {
    for (const BakedSprite& sprite : pSprites) {
        if (!sprite.isPicture) continue;
        writeFile(pOutputFolder / "pictures" / (sprite.path() + ".png"), encodePng(sprite.drawing.image));
        pIndex["pictures"][sprite.sheet].push_back(sprite.name);
    }
}

/// Enlarging and compressing take most of a bake, so a sheet whose sprites are unchanged is left alone.
size_t digestOf(const std::vector<const BakedSprite*>& pSprites) {
    std::string contents;
    for (const BakedSprite* sprite : pSprites) {
        // The area holds only the width, as the place in the atlas has no bearing on a contact
        // sheet. The width has to count because 2 by 8 and 4 by 4 pixels can have the same bytes.
        contents += sprite->sheet + describe(*sprite, {.area = {.width = sprite->drawing.image.width}}).dump();
        contents += bytesOf(sprite->drawing.image);
    }
    return std::hash<std::string>{}(contents);
}

void writeContactSheets(const std::vector<BakedSprite>& pSprites, const fs::path& pSourceFolder,
                        const fs::path& pFolder) {
    std::map<fs::path, std::vector<const BakedSprite*>> spritesOfFile;
    for (const BakedSprite& sprite : pSprites) spritesOfFile[sprite.sourceFile].push_back(&sprite);
    for (const auto& [source, sprites] : spritesOfFile) {
        const fs::path name = source.lexically_relative(pSourceFolder);
        const fs::path picture = (pFolder / name).replace_extension("png");
        const fs::path digestFile = pFolder / ".digests" / name;
        const std::string digest = std::to_string(digestOf(sprites));
        // A missing digest reads as empty and never equals a number, so the sheet is drawn. The
        // picture must exist too, in case it alone was deleted.
        if (fs::exists(picture) && readFile(digestFile) == digest) continue;
        writeFile(picture, encodePng(drawContactSheet(sprites)));
        // Written after the picture, so that a sheet that failed to draw or save isn't taken for
        // finished next time.
        writeFile(digestFile, digest);
    }
}

} // namespace

void bakePictures(const fs::path& pSourceFolder, const fs::path& pOutputFolder, const fs::path& pContactSheetFolder) {
    // Errors in the sources are thrown here, before anything is deleted, and leave the previous
    // output in place.
    const std::vector<BakedSprite> sprites = drawSprites(pSourceFolder);
    const auto texts = readTexts(pSourceFolder);

    // Clearing the folders removes files of sprites and texts that are no longer in the sources.
    for (const char* folder : {"atlas", "pictures", "texts"}) fs::remove_all(pOutputFolder / folder);
    // The empty containers keep these keys in the index even when nothing of that kind was found.
    json index = {{"sheets", json::object()}, {"pictures", json::object()}, {"texts", json::array()}};
    writeAtlas(sprites, pOutputFolder, index);
    writePictures(sprites, pOutputFolder, index);
    for (const auto& [path, text] : texts) {
        writeFile(pOutputFolder / "texts" / (path + ".txt"), text);
        index["texts"].push_back(path);
    }
    writeContactSheets(sprites, pSourceFolder, pContactSheetFolder);
    writeFile(pOutputFolder / "index.json", index.dump());
}
