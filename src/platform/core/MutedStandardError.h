// The system's libraries complain on standard error about every device that they try and do not find. While one of
// these lives, what they print goes nowhere, and the game says in one line of its own what it found.
#pragma once

class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int original;
};
