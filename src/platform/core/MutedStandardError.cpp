/*
 * Points the process's standard error at /dev/null, keeping a duplicate of the original descriptor
 * to restore it from.
 */
#include "platform/core/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

MutedStandardError::MutedStandardError() : original(dup(STDERR_FILENO)) {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    close(sink);
}

MutedStandardError::~MutedStandardError() {
    dup2(original, STDERR_FILENO);
    close(original);
}
