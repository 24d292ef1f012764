// Tells the player that a file which the game keeps by itself could not be written: once, and not again at every try
// while the failure lasts.
#pragma once

#include <string_view>

class FailureTip {
public:
    /// The text key of the tip.
    explicit FailureTip(std::string_view pKey) : key(pKey) {}

    /// After every try, with whether the file was written.
    void note(bool pWritten);
    void reset() { failing = false; }

private:
    std::string_view key;
    bool failing = false;
};
