// The words of a script's line after the command, taken one by one.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// Ends the script. The driver adds the file and the line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Each of the readers takes the next word, and throws if it is absent or of the wrong kind. Read into named
/// variables: the arguments of one call are evaluated in no fixed order.
class Arguments {
public:
    /// Leaves out the line's comment.
    explicit Arguments(const std::string& pLine);

    bool hasMore() const { return next < words.size(); }

    const std::string& word();
    int integer();
    int integer(int pMin, int pMax);
    double number();
    /// "on" or "off".
    bool onOff();

private:
    std::vector<std::string> words;
    size_t next = 0;
};
