// A job: the round of tasks that a creature steps through again and again.
#pragma once

#include "assets/AssetLibrary.h"

struct ActorTask;

/// The entries of a job that are no tasks, but choices made in code.
enum class JobDecision {
    None,
    FindGoldenBrain,
    FindCityJob,
    CheckWarriorDefender,
    CheckWarriorAttacker,
    BecomeCitizen
};

/// A task, or else a decision.
struct JobEntry {
    const ActorTask* task = nullptr;
    JobDecision decision = JobDecision::None;
};

struct ActorJob : Asset {
    /// A city hands it out and takes it back.
    bool cityJob = false;
    std::vector<std::string> tasks;
    /// `tasks`, looked up once the task table is built.
    std::vector<JobEntry> entries;
};

class ActorJobLibrary : public AssetLibrary<ActorJob> {
public:
    void init() override;
};
