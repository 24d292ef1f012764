// The scenario driver: runs the real game from a script, one command a line, with no display and no frame cap.
// Standard output carries the reports alone.
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "scenario/Tables.h"
#include "world/Toolbox.h"

#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <iostream>

namespace {

void runLine(Scenario& pScenario, const std::string& pLine) {
    Arguments arguments(pLine);
    if (!arguments.hasMore()) return;
    const Command* command = Table<Command>::find(arguments.word());
    if (!command) throw ScriptError("there is no such command");
    command->run(pScenario, arguments);
    if (arguments.hasMore())
        throw ScriptError(fmt::format("too many arguments for {} {}", command->name, command->usage));
}

int runScript(std::istream& pScript, std::string_view pName) {
    // Every script starts in the same world.
    Toolbox::seedAll(1);
    Scenario scenario;
    std::string line;
    for (int number = 1; std::getline(pScript, line); ++number) {
        try {
            runLine(scenario, line);
        } catch (const ScriptError& error) {
            fmt::print(stderr, "{}: line {}: {}: {}\n", pName, number, line, error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

int runFile(const std::string& pFile) {
    if (pFile == "-") return runScript(std::cin, "standard input");
    std::ifstream script(pFile);
    // A folder opens, and fails only when it is read.
    script.peek();
    if (script.fail()) {
        fmt::print(stderr, "cannot read {}\n", pFile);
        return EXIT_FAILURE;
    }
    return runScript(script, pFile);
}

int printUsage() {
    fmt::print(stderr, "usage: vellmora-scenario [--data DIR] FILE   (- reads standard input)\ncommands:\n");
    for (const Command& command : Table<Command>::all()) fmt::print(stderr, "  {} {}\n", command.name, command.usage);
    return EXIT_FAILURE;
}

} // namespace

int main(int pCount, char** pArguments) {
    const std::vector<std::string> arguments(pArguments + 1, pArguments + pCount);
    const bool namesData = arguments.size() == 3 && arguments[0] == "--data";
    if (!namesData && (arguments.size() != 1 || arguments[0].starts_with("--"))) return printUsage();

    const TemporaryFolder scratch;
    DataFolder::setPath(namesData ? arguments[1] : scratch.path());
    return runFile(arguments.back());
}
