// What tweens and routines share: a list of running tasks that end with their owners, and that may start and end one
// another while the list is walked.
#pragma once

#include "platform/core/Handle.h"

#include <memory>
#include <vector>

struct OwnedTask : Tracked {
    Handle<const Tracked> owner;

    bool isRunning() const { return !isDestroyed() && owner; }
};

template <class Task>
class TaskList {
public:
    Task& add(const Tracked& pOwner) {
        Task& task = *tasks.emplace_back(std::make_unique<Task>());
        task.owner = pOwner;
        return task;
    }

    void endAllOf(const Tracked& pOwner) {
        for (const auto& task : tasks) {
            if (task->owner == &pOwner) task->markDestroyed();
        }
    }

    /// Steps those that were running before the call, then frees those that have ended.
    template <class Step>
    void stepAll(Step pStep) {
        const size_t count = tasks.size();
        for (size_t i = 0; i < count; ++i) {
            if (tasks[i]->isRunning()) pStep(*tasks[i]);
        }
        std::erase_if(tasks, [](const auto& pTask) { return !pTask->isRunning(); });
    }

private:
    std::vector<std::unique_ptr<Task>> tasks;
};
