#include "persistence/PlayerConfig.h"

#include "persistence/DamagedFile.h"
#include "persistence/FailureTip.h"
#include "platform/core/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/online/AnalyticsClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Encryption.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/system/Device.h"
#include "render/decor/PostProcessing.h"
#include "world/Config.h"

#include <algorithm>

namespace {

std::vector<PlayerOptionData> defaultOptions() {
    return {
        {.name = "portrait"},
        {.name = "sound"},
        {.name = "sound_ambient"},
        {.name = "vignette"},
        {.name = "bloom"},
        {.name = "fire"},
        {.name = "smoke"},
        {.name = "vsync"},
        {.name = "language", .boolVal = false, .stringVal = "en"},
        {.name = "shadows", .boolVal = !Config::isMobile},
        {.name = "tooltips", .boolVal = !Config::isMobile},
    };
}

} // namespace

void PlayerConfigData::initData() {
    for (PlayerOptionData& option : defaultOptions()) add(std::move(option));
}

PlayerOptionData& PlayerConfigData::add(PlayerOptionData pData) {
    if (PlayerOptionData* stored = get(pData.name)) return *stored;
    return list.emplace_back(std::move(pData));
}

PlayerOptionData* PlayerConfigData::get(std::string_view pKey) {
    const auto found = std::ranges::find(list, pKey, &PlayerOptionData::name);
    return found == list.end() ? nullptr : &*found;
}

namespace PlayerConfig {
namespace {

/// From the system's ISO code to the game's own, which is not always the same. Some systems still use the withdrawn
/// codes of Hebrew ("iw"), Indonesian ("in") and Serbo-Croatian ("sh").
constexpr std::pair<std::string_view, std::string_view> LANGUAGE_CODES[] = {
    {"bs", "hr"}, {"cs", "cs"}, {"da", "da"}, {"de", "de"}, {"el", "gr"}, {"es", "es"}, {"fi", "fn"}, {"he", "he"},
    {"hr", "hr"}, {"hu", "hu"}, {"id", "id"}, {"in", "id"}, {"it", "it"}, {"iw", "he"}, {"ja", "ja"}, {"ko", "ko"},
    {"nb", "no"}, {"nl", "nl"}, {"nn", "no"}, {"no", "no"}, {"pl", "pl"}, {"pt", "pt"}, {"ro", "ro"}, {"ru", "ru"},
    {"sh", "hr"}, {"sk", "sk"}, {"sr", "hr"}, {"sv", "sv"}, {"th", "th"}, {"tr", "tr"}, {"uk", "ua"}, {"vi", "vn"},
};

/// Much of the game counts frames, so a computer never runs at another rate, with vertical sync or without.
constexpr int FRAMES_PER_SECOND = 60;

bool created = false;
bool fileUnreadable = false;
FailureTip saveFailure("options_save_failed");

/// The country tells the script: "cz" is simplified, "ch" traditional.
std::string chineseCode(std::string_view pCountry) {
    if (pCountry == "CN" || pCountry == "SG") return "cz";
    if (pCountry == "TW" || pCountry == "HK" || pCountry == "MO") return "ch";
    return "en";
}

std::string& languageOption() {
    return data.get("language")->stringVal;
}

bool isPlain(const std::string& pText) {
    // Older versions stored the record unenciphered. No Base64 text holds a brace.
    return pText.starts_with('{');
}

std::optional<PlayerConfigData> readRecord(const std::string& pText) {
    if (isPlain(pText)) Log::info("Load old... \n{}", pText);
    const std::optional<std::string> text = isPlain(pText) ? pText : Encryption::decode(pText);
    if (!text || text->find("list") == std::string::npos) return std::nullopt;
    return Json::read<PlayerConfigData>(*text);
}

bool loadData(const std::string& pText) {
    std::optional<PlayerConfigData> stored = readRecord(pText);
    if (!stored) return false;
    data = std::move(*stored);
    data.initData();
    // Nobody could find the way back to the language window in it.
    if (languageOption() == "boat") languageOption() = detectLanguage();
    return true;
}

void initDefaults() {
    data = {};
    data.initData();
    languageOption() = detectLanguage();
}

void initNewSave() {
    initDefaults();
    saveData();
}

/// The player's options may well be in it, so it is left as it is for the whole run.
void playWithoutTheFile(std::string_view pReason) {
    Log::error("The options in {} could not be read ({}): the game plays with the defaults, and leaves the file alone",
               dataPath(), pReason);
    fileUnreadable = true;
    initDefaults();
}

/// A file that this run's key cannot open, while the key that earlier runs used is out of reach, may be whole.
void replaceDamagedFile(const std::string& pText) {
    if (!isPlain(pText) && !Device::identifierIsStable()) {
        playWithoutTheFile("the device identifier that opens them cannot be read");
    } else if (DamagedFile::keepAside(dataPath(), pText, "The options", "the game starts with the defaults")) {
        initNewSave();
    } else {
        playWithoutTheFile("they are damaged, and could not be kept aside");
    }
}

void refreshSwitches() {
    switches = {.sound = optionEnabled("sound"),
                .soundAmbient = optionEnabled("sound_ambient"),
                .fire = optionEnabled("fire"),
                .smoke = optionEnabled("smoke")};
}

void reportOptions() {
    for (const PlayerOptionData& option : defaultOptions()) {
        setUserProperty("option_" + option.name, optionEnabled(option.name) ? "on" : "off");
    }
    setUserProperty("option_language", languageOption());
}

} // namespace

void init() {
    if (created) return;
    Log::info("INIT PlayerConfig");
    create();
}

void create() {
    created = true;
    saveFailure.reset();
    Log::info("Init PlayerConfig ");
    const Files::Reading file = Files::tryRead(dataPath());
    fileUnreadable = false;
    if (file.status == Files::Reading::Status::Unreadable) {
        playWithoutTheFile(file.error.message());
    } else if (file.status == Files::Reading::Status::Absent) {
        initNewSave();
    } else if (!loadData(file.bytes)) {
        replaceDamagedFile(file.bytes);
    }
    refreshSwitches();
}

void saveData() {
    // The player's file must never give way to a record that was not loaded from it.
    if (!created) return;
    if (!fileUnreadable) saveFailure.note(Files::write(dataPath(), Encryption::encode(Json::write(data))));
    reportOptions();
}

bool isFileUnreadable() {
    return fileUnreadable;
}

std::string dataPath() {
    return DataFolder::path("vellmoraData");
}

bool optionEnabled(std::string_view pName, OptionType pType) {
    const PlayerOptionData* option = data.get(pName);
    return pType == OptionType::Bool && option && option->boolVal;
}

void switchOption(std::string_view pName, OptionType pType) {
    for (PlayerOptionData& option : data.list) {
        if (pType == OptionType::Bool && option.name == pName) option.boolVal = !option.boolVal;
    }
    checkSettings();
}

void checkSettings() {
    refreshSwitches();
    Config::shadowsActive = optionEnabled("shadows");
    Config::tooltipsActive = optionEnabled("tooltips");
    Config::setPortrait(optionEnabled("portrait"));
    if (Config::isComputer) {
        Screen::vsync = optionEnabled("vsync");
        Screen::targetFrameRate = FRAMES_PER_SECOND;
    }
    PostProcessing::vignetteEnabled = optionEnabled("vignette");
    PostProcessing::bloomEnabled = optionEnabled("bloom");
}

std::string detectLanguage() {
    const Device::Locale locale = Device::systemLocale();
    if (locale.language == "zh") return chineseCode(locale.country);
    for (const auto& [systemCode, gameCode] : LANGUAGE_CODES) {
        if (systemCode == locale.language) return std::string(gameCode);
    }
    return "en";
}

bool unlockAchievement(std::string_view pName) {
    if (!created || isAchievementUnlocked(pName)) return false;
    data.achievements.emplace_back(pName);
    saveData();
    return true;
}

bool isAchievementUnlocked(std::string_view pName) {
    return created && std::ranges::find(data.achievements, pName) != data.achievements.end();
}

void setUserProperty(std::string_view pName, std::string_view pValue) {
    if (!Config::isMobile) return;
    AnalyticsClient::setUserProperty(pName, pValue);
}

} // namespace PlayerConfig
