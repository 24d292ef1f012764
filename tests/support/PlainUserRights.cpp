/*
 * Takes two file-access capabilities out of the effective set for the object's lifetime, and puts
 * the saved set back at the end.
 */
#include "support/PlainUserRights.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

__user_cap_header_struct header() {
    // A pid of 0 means the calling thread.
    return {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
}

bool setRights(__user_cap_data_struct* pRights) {
    __user_cap_header_struct process = header();
    return syscall(SYS_capset, &process, pRights) == 0;
}

} // namespace

PlainUserRights::PlainUserRights() {
    __user_cap_header_struct process = header();
    if (syscall(SYS_capget, &process, usual) != 0) throw std::runtime_error("the rights could not be read");
    // Version 3 spreads the rights over two 32-bit words; both capabilities here are numbered
    // below 32, so the first word holds them.
    __user_cap_data_struct plain[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(usual), std::end(usual), plain);
    // Kept among the permitted rights, so that they can be taken up again.
    plain[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    if (!setRights(plain)) throw std::runtime_error("the rights could not be changed");
}

PlainUserRights::~PlainUserRights() {
    setRights(usual);
}
