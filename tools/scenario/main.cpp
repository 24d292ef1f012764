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
#include <optional>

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

struct Line {
    int number = 0;
    std::string text;
};

/// The first word of a line, the command it names.
std::string commandOf(const std::string& pLine) {
    Arguments arguments(pLine);
    return arguments.hasMore() ? arguments.word() : "";
}

/// Reads one line ahead, and keeps count of where it is.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& pScript) : script(pScript) {}

    bool next(Line& pLine) {
        if (!std::getline(script, pLine.text)) return false;
        pLine.number = ++count;
        return true;
    }

private:
    std::istream& script;
    int count = 0;
};

/// `repeat N`: the lines up to its `end`, which may hold no other repeat, to be run N times.
std::vector<Line> repeatedBlock(ScriptReader& pReader, const Line& pRepeat, int& pTimes) {
    constexpr int MOST_REPEATS = 10000;
    Arguments arguments(pRepeat.text);
    arguments.word();
    pTimes = arguments.integer(0, MOST_REPEATS);
    std::vector<Line> block;
    for (Line line; pReader.next(line);) {
        const std::string command = commandOf(line.text);
        if (command == "end") return block;
        if (command == "repeat") throw ScriptError("a repeat cannot hold another");
        block.push_back(line);
    }
    throw ScriptError("the repeat has no end");
}

int runScript(std::istream& pScript, std::string_view pName) {
    // Every script starts in the same world.
    Toolbox::seedAll(1);
    Scenario scenario;
    ScriptReader reader(pScript);
    // The line that an error names.
    Line line;
    try {
        while (reader.next(line)) {
            if (commandOf(line.text) != "repeat") {
                runLine(scenario, line.text);
                continue;
            }
            int times = 0;
            const std::vector<Line> block = repeatedBlock(reader, line, times);
            for (int i = 0; i < times; ++i) {
                for (const Line& repeated : block) {
                    line = repeated;
                    runLine(scenario, line.text);
                }
            }
        }
    } catch (const ScriptError& error) {
        fmt::print(stderr, "{}: line {}: {}: {}\n", pName, line.number, line.text, error.what());
        return EXIT_FAILURE;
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
    fmt::print(stderr, "  repeat N ... end   runs the lines between them N times\n");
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
