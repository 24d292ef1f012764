/*
 * Forks a child that takes the data folder and answers over one pipe, then sleeps on a second
 * until the destructor closes it.
 */
#include "support/OtherCopy.h"

#include "platform/storage/DataFolder.h"

#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

OtherCopy::OtherCopy() {
    int held[2];
    int letGo[2];
    if (pipe(held) != 0 || pipe(letGo) != 0) throw std::runtime_error("no pipes for the other copy");
    child = fork();
    if (child < 0) throw std::runtime_error("the other copy could not start");
    if (child == 0) {
        close(held[0]);
        // A write end left open here would keep the child's own read from ever ending.
        close(letGo[1]);
        const char answer = DataFolder::hold() ? 'n' : 'y';
        (void)!write(held[1], &answer, 1);
        char ignored;
        (void)!read(letGo[0], &ignored, 1);
        // Skips the exit handlers inherited from the test.
        _exit(0);
    }
    close(held[1]);
    close(letGo[0]);
    release = letGo[1];
    char answer = 'n';
    const bool told = read(held[0], &answer, 1) == 1;
    close(held[0]);
    if (!told || answer != 'y') throw std::runtime_error("the other copy could not hold the data folder");
}

OtherCopy::~OtherCopy() {
    close(release);
    waitpid(child, nullptr, 0);
}
