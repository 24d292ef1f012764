// A job: the round of tasks that a creature steps through again and again.
#pragma once

#include "assets/AssetLibrary.h"

struct ActorJob : Asset {
    /// A city hands it out and takes it back.
    bool cityJob = false;
    std::vector<std::string> tasks;
};

class ActorJobLibrary : public AssetLibrary<ActorJob> {
public:
    void init() override;
};
