// Another running copy of the game on the test's data folder: a child process that holds the folder for as long as
// this object lives. The test's own process must not hold it yet.
#pragma once

#include <sys/types.h>

class OtherCopy {
public:
    OtherCopy();
    ~OtherCopy();
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

private:
    pid_t child = -1;
    /// Closed to let the child go.
    int release = -1;
};
