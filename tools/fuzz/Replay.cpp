// Runs the fuzz target over saved inputs, for builds without the fuzzer: `vellmora-fuzz-replay FILE_OR_FOLDER...`.
#include "platform/storage/Files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize);

int main(int pCount, char** pArguments) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < pCount; ++i) {
        const std::filesystem::path argument = pArguments[i];
        if (!std::filesystem::is_directory(argument)) {
            inputs.push_back(argument);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(argument)) inputs.push_back(entry.path());
    }
    // In a fixed order, so that a failure can be run again just as it was.
    std::sort(inputs.begin(), inputs.end());
    for (const std::filesystem::path& input : inputs) {
        const std::optional<std::string> bytes = Files::read(input);
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
