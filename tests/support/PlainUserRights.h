// The rights of a plain user, for tests that run as the superuser: while one lives, a file of mode 000 cannot be read
// here either, as it cannot for a player. For anyone else it changes nothing.
#pragma once

#include <linux/capability.h>

class PlainUserRights {
public:
    PlainUserRights();
    ~PlainUserRights();
    PlainUserRights(const PlainUserRights&) = delete;
    PlainUserRights& operator=(const PlainUserRights&) = delete;

private:
    __user_cap_data_struct usual[_LINUX_CAPABILITY_U32S_3]{};
};
