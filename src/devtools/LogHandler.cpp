#include "devtools/LogHandler.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/system/Device.h"

#include <algorithm>
#include <deque>
#include <filesystem>

namespace LogHandler {
namespace {

constexpr int LAST_ERROR_NUMBER = 100;
/// Of the lines since the last error, only the newest are held.
constexpr size_t MAX_TRACE_BYTES = 32 << 10;
constexpr size_t MAX_MESSAGE_BYTES = 8 << 10;

std::string text;
int errorNum = 0;
/// The sizes of the traces that `text` ends with, and their sum.
std::deque<size_t> traceSizes;
size_t traceBytes = 0;
/// While a message is handled, whatever the handling itself logs would only lead back here.
bool handling = false;

std::string header() {
    const Device::Description device = Device::describe();
    std::string lines = fmt::format("Game Version: {}", Device::applicationVersion());
    const auto add = [&](std::string_view pLabel, const auto& pValue) {
        lines += fmt::format("\n{}: {}", pLabel, pValue);
    };
    add("operatingSystemFamily", device.operatingSystemFamily);
    add("deviceModel", device.model);
    add("deviceName", device.name);
    add("deviceType", device.type);
    add("systemMemorySize", device.memoryMegabytes);
    add("graphicsDeviceID", Device::graphics.deviceId);
    add("GC.GetTotalMemory", fmt::format("{} mb", device.heapBytes / 1'000'000));
    add("graphicsMemorySize", Device::graphics.memoryMegabytes);
    add("maxTextureSize", Device::graphics.maxTextureSize);
    add("operatingSystem", device.operatingSystem);
    add("processorType", device.processor);
    return lines + "\n-----------\n\n";
}

/// A trace has no stack: taking one for every line would cost more than it tells.
void addTrace(std::string_view pMessage) {
    const std::string trace = fmt::format("- trace:\n{}\n-trace-stack:\n\n", pMessage);
    text += trace;
    traceSizes.push_back(trace.size());
    traceBytes += trace.size();
    while (traceBytes > MAX_TRACE_BYTES) {
        text.erase(text.size() - traceBytes, traceSizes.front());
        traceBytes -= traceSizes.front();
        traceSizes.pop_front();
    }
}

void addError(std::string_view pMessage) {
    if (errorNum == 0) text += header();
    text += fmt::format("error #{}\n- log:\n{}\n-stack:\n{}\n", errorNum++, pMessage, Device::stackTrace());
    traceSizes.clear();
    traceBytes = 0;
    // Logging a failure of this write would only lead back here.
    Files::writeSilently(getPath(), text);
}

void HandleLog(LogType pType, std::string_view pMessage) {
    if (handling || errorNum > LAST_ERROR_NUMBER) return;
    handling = true;
    const struct Done {
        ~Done() { handling = false; }
    } done;
    const std::string_view message = pMessage.substr(0, MAX_MESSAGE_BYTES);
    pType == LogType::Error ? addError(message) : addTrace(message);
}

} // namespace

void init() {
    static const Log::Listener listener(HandleLog);
    // Where the folder cannot be made, or the data folder is not this run's to write in, the game runs without an error
    // log, and the first file that it fails to write says why.
    std::error_code ignored;
    if (!DataFolder::refusal(getDirPath())) std::filesystem::create_directories(getDirPath(), ignored);
}

const std::string& log() {
    return text;
}

std::string getDirPath() {
    return DataFolder::path("logs");
}

std::string getPath() {
    std::string date = Device::localDate();
    const auto isSeparator = [](char pChar) { return pChar == '/' || pChar == '\\' || pChar == ' ' || pChar == ':'; };
    std::ranges::replace_if(date, isSeparator, '_');
    return fmt::format("{}/error_{}.log", getDirPath(), date);
}

} // namespace LogHandler
