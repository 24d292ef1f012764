#include "persistence/saves/SaveManager.h"

#include "persistence/saves/SaveLimits.h"

#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "powers/use/PowerActionsModule.h"
#include "render/layers/MapLayer.h"
#include "ui/Interface.h"
#include "ui/SelectedPowerNameTip.h"
#include "world/MapBox.h"

#include <cstring>
#include <fmt/core.h>

namespace {

/// Far more than the largest world needs, and far less than damaged or hostile input could inflate to.
constexpr size_t MAX_JSON_BYTES = size_t{256} << 20;
constexpr float FAILURE_TIP_SECONDS = 4;

int slotNumber(int pSlot) {
    return pSlot == SaveManager::CURRENT_SLOT ? Config::currentSlot : pSlot;
}

void tellThePlayer(std::string_view pKey) {
    SelectedPowerNameTip::showNow(pKey, true, "center", FAILURE_TIP_SECONDS);
}

Image previewOfWorld() {
    MapBox& map = world();
    Image preview(MapBox::width, MapBox::height);
    if (!map.worldLayer) return preview;
    for (const WorldTile& tile : map.tilesList) preview.at(tile.x, tile.y) = map.worldLayer->pixel(tile);
    return preview;
}

/// What a failed save left of the slot: the text key that tells the player, truly.
std::string_view whatIsLeft(bool pHadASave, Files::Together pLeft) {
    if (pLeft == Files::Together::Mixed) return "save_failed_slot_mixed";
    return pHadASave ? "save_failed" : "save_failed_slot_empty";
}

/// Nothing on success, else the text key that says what the slot still holds.
std::optional<std::string_view> writeSlot(int pSlot) {
    const bool hadASave = SaveManager::slotExists(pSlot);
    // The magnet holds its creatures outside the world's list: set them down first, or the save would lose them.
    if (world().powerActions) world().powerActions->dropPickedUnits();
    // The picture first: when it cannot be made, nothing is written and the earlier save stays whole.
    const std::string preview = encodePng(previewOfWorld());
    if (preview.empty()) return whatIsLeft(hadASave, Files::Together::EarlierKept);
    SavedMap record;
    record.create();
    const std::string map = SaveManager::encode(record);
    const std::string folder = SaveManager::getDirPath(pSlot);
    const bool wasEmpty = !Files::exists(folder);
    // Together, so that the slot keeps its earlier pair whole, or takes the new one whole.
    const Files::Together left =
        Files::replaceTogether({{SaveManager::getPath(pSlot), map}, {SaveManager::getPngPath(pSlot), preview}});
    if (left == Files::Together::Written) return std::nullopt;
    // A slot that was empty stays so, without even its folder.
    if (wasEmpty && Files::exists(folder)) Files::remove(folder);
    return whatIsLeft(hadASave, left);
}

bool isSizeAllowed(int pBlocks) {
    return pBlocks >= 1 && pBlocks <= Config::LARGEST_MAP_BLOCKS;
}

/// Watches the JSON text go by for a text longer than any that the game writes, which the parser would otherwise
/// gather whole, however long: many megabytes of commas pack into a few hundred kilobytes.
class TextLengthGuard {
public:
    explicit TextLengthGuard(size_t pLongest) : longest(pLongest) {}

    /// Counts as a text the opening quote and every character after it, escapes too, up to the closing quote.
    /// Between texts and within one, it leaps from quote to quote: a save is tens of megabytes.
    bool accepts(std::string_view pPiece) {
        const char* at = pPiece.data();
        const char* const end = at + pPiece.size();
        while (at < end) {
            if (!inText) {
                at = find(at, end, '"');
                if (at == end) return true;
                inText = true;
                length = 0;
            } else if (escaped) {
                escaped = false;
            } else {
                const char* const quote = find(at, end, '"');
                const char* const escape = find(at, quote, '\\');
                length += static_cast<size_t>(escape - at);
                if (length > longest) return false;
                at = escape;
                if (at == end) return true;
                if (at == quote) {
                    inText = false;
                    ++at;
                    continue;
                }
                escaped = true;
            }
            if (++length > longest) return false;
            ++at;
        }
        return true;
    }

private:
    static const char* find(const char* pFrom, const char* pEnd, char pCharacter) {
        const void* found = std::memchr(pFrom, pCharacter, static_cast<size_t>(pEnd - pFrom));
        return found ? static_cast<const char*>(found) : pEnd;
    }

    size_t longest;
    size_t length = 0;
    bool inText = false;
    bool escaped = false;
};

} // namespace

namespace SaveManager {

std::string getMainDirPath() {
    return DataFolder::path();
}

std::string getSaveDirPath() {
    return getMainDirPath() + "/saves/";
}

std::string getDirPath(int pSlot) {
    return getSaveDirPath() + "save" + std::to_string(slotNumber(pSlot));
}

std::string getPath(int pSlot) {
    return getDirPath(pSlot) + "/map.json";
}

std::string getPngPath(int pSlot) {
    return getDirPath(pSlot) + "/preview.png";
}

bool slotExists(int pSlot) {
    return Files::exists(getPath(pSlot));
}

bool saveSlot(int pSlot) {
    const std::optional<std::string_view> failure = writeSlot(pSlot);
    if (!failure) return true;
    Log::error("The world could not be saved in slot {}", slotNumber(pSlot));
    tellThePlayer(*failure);
    return false;
}

void clickSaveSlot() {
    if (saveSlot()) Interface::hideAllWindows(true);
}

bool loadSlot(int pSlot) {
    if (!slotExists(pSlot)) return false;
    const std::optional<std::string> text = Files::read(getPath(pSlot));
    std::optional<SavedMap> record = text ? decode(*text) : std::nullopt;
    if (!record) {
        Log::error("The world in slot {} is damaged, and was not loaded", slotNumber(pSlot));
        tellThePlayer("load_failed");
        return false;
    }
    record->worldLaws.check();
    loadData(*record);
    return true;
}

void startLoadSlot() {
    Interface::startTransition([] { loadSlot(); });
}

void deleteSave() {
    if (Files::exists(getDirPath()) && !Files::remove(getDirPath())) tellThePlayer("delete_failed");
    Interface::hideAllWindows(true);
}

std::optional<SavedMap> readSlot(int pSlot) {
    const std::optional<std::string> text = Files::read(getPath(pSlot));
    return text ? decode(*text) : std::nullopt;
}

std::string encode(const SavedMap& pMap) {
    return Base64::encode(Zlib::compress(Json::write(pMap)));
}

std::optional<SavedMap> decode(std::string_view pText) {
    const std::optional<std::string> compressed = Base64::decode(pText);
    if (!compressed) return std::nullopt;
    TextLengthGuard guard(SaveLimits::longestText());
    const std::optional<std::string> json =
        Zlib::decompress(*compressed, MAX_JSON_BYTES, [&](std::string_view pPiece) { return guard.accepts(pPiece); });
    if (!json) return std::nullopt;
    return decodeJson(*json);
}

std::optional<SavedMap> decodeJson(std::string_view pJson) {
    // A field of the wrong kind, or null, is no value left out: the file is damaged, or written by something else.
    std::optional<SavedMap> record = Json::read<SavedMap>(pJson, Json::Misfits::RefusedAtTop);
    if (record && !(isSizeAllowed(record->width) && isSizeAllowed(record->height))) record.reset();
    if (record && !SaveLimits::fitsItsWorld(*record)) record.reset();
    if (record) SaveLimits::bringIntoPlay(*record);
    return record;
}

} // namespace SaveManager
