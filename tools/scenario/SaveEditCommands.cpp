// Saves that the game could never write, made from one that it did: the slot's "map.json" is opened, edited as a
// hostile hand would edit it, and packed again, so that loading and the slot's window can be tried on it.
#include "persistence/saves/SaveManager.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "scenario/Tables.h"

#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

/// The decoded text of the slot's save.
std::string openSave(int pSlot) {
    const std::optional<std::string> file = Files::read(SaveManager::getPath(pSlot));
    const std::optional<std::string> packed = file ? Base64::decode(*file) : std::nullopt;
    const std::optional<std::string> json = packed ? Zlib::decompress(*packed, std::string::npos) : std::nullopt;
    if (!json) throw ScriptError(fmt::format("slot {} holds no save that the game wrote", pSlot));
    return *json;
}

/// Where the list of that key opens, just after its "[".
size_t listStart(const std::string& pJson, std::string_view pKey) {
    const std::string opening = fmt::format("\"{}\":[", pKey);
    const size_t at = pJson.find(opening);
    if (at == std::string::npos) throw ScriptError(fmt::format("the save has no list \"{}\"", pKey));
    return at + opening.size();
}

/// `pCount` records at the head of the list, each made by `pRecord` from its number.
template <class Record>
void prepend(std::string& pJson, std::string_view pKey, int pCount, Record pRecord) {
    const size_t at = listStart(pJson, pKey);
    std::string records;
    for (int i = 0; i < pCount; ++i) {
        if (i > 0) records += ',';
        records += pRecord(i);
    }
    if (pCount > 0 && pJson[at] != ']') records += ',';
    pJson.insert(at, records);
}

/// Kingdoms without a city, of a race that could found one.
void addKingdoms(std::string& pJson, int pCount) {
    prepend(pJson, "kingdoms", pCount,
            [](int pIndex) { return fmt::format(R"({{"id":"k{}","raceID":"human"}})", pIndex); });
}

/// Copies of the save's first creature, each boarded on a boat that is not there.
void addPassengers(std::string& pJson, int pCount) {
    const size_t at = listStart(pJson, "actors");
    if (pJson[at] == ']') throw ScriptError("the save holds no creature to copy");
    // The first creature's record ends where the list's next one starts, or the list itself.
    const nlohmann::json actors =
        nlohmann::json::parse(pJson.substr(at - 1, pJson.find("],\"buildings\"", at) - at + 2));
    nlohmann::json passenger = actors.at(0);
    prepend(pJson, "actors", pCount, [&](int pIndex) {
        passenger["status"]["actorID"] = fmt::format("passenger{}", pIndex);
        passenger["status"]["transportID"] = "nope";
        return passenger.dump();
    });
}

/// The tile text becomes commas alone.
void fillTilesWithCommas(std::string& pJson, long pCount) {
    const std::string opening = "\"tileString\":\"";
    const size_t start = pJson.find(opening);
    if (start == std::string::npos) throw ScriptError("the save has no tile text");
    const size_t from = start + opening.size();
    pJson.replace(from, pJson.find('"', from) - from, static_cast<size_t>(pCount), ',');
}

/// The first number of that key, wherever it stands, becomes `pValue`.
void setNumber(std::string& pJson, std::string_view pKey, std::string_view pValue) {
    const std::string opening = fmt::format("\"{}\":", pKey);
    const size_t found = pJson.find(opening);
    if (found == std::string::npos) throw ScriptError(fmt::format("the save has no \"{}\"", pKey));
    const size_t at = found + opening.size();
    pJson.replace(at, pJson.find_first_of(",}", at) - at, pValue);
}

/// Writes the peak of resident memory down to what is resident now, so that what follows is measured alone.
void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// `edit SLOT kingdoms|passengers|commas|size|KEY N`: a key of the save's own sets its first number.
void edit(Scenario&, Arguments& pArguments) {
    const int slot = pArguments.integer(0, SaveManager::SLOTS);
    const std::string what = pArguments.word();
    const double count = pArguments.number();
    const std::string number = fmt::format("{}", count);
    std::string json = openSave(slot);
    if (what == "kingdoms") {
        addKingdoms(json, static_cast<int>(count));
    } else if (what == "passengers") {
        addPassengers(json, static_cast<int>(count));
    } else if (what == "commas") {
        fillTilesWithCommas(json, static_cast<long>(count));
    } else if (what == "size") {
        setNumber(json, "width", number);
        setNumber(json, "height", number);
    } else {
        setNumber(json, what, number);
    }
    if (!Files::write(SaveManager::getPath(slot), Base64::encode(Zlib::compress(json)))) {
        throw ScriptError(fmt::format("slot {} could not be written", slot));
    }
    json = {};
    json.shrink_to_fit();
    forgetPeakMemory();
}

const Table<Command> COMMANDS{
    {"edit", "SLOT kingdoms|passengers|commas|size|KEY N", edit},
};

} // namespace
