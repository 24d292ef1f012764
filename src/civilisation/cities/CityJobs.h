// How many citizens a city wants in each job, and how many hold it.
#pragma once

#include <vector>

struct ActorJob;

class CityJobs {
public:
    struct Entry {
        const ActorJob* job = nullptr;
        /// The city names the job at all, if only to want nobody new for it.
        bool listed = false;
        int wanted = 0;
        int occupied = 0;
    };

    void clearTasks();
    void clearOccupied();
    /// With a `pMax`, at least one is wanted and at most that many.
    void addJob(const ActorJob& pJob, int pWanted, int pMax = 0);

    void takeJob(const ActorJob& pJob) { ++entryFor(pJob).occupied; }
    void freeJob(const ActorJob& pJob);
    int countWanted(const ActorJob& pJob) const { return find(pJob).wanted; }
    int countOccupied(const ActorJob& pJob) const { return find(pJob).occupied; }

    /// There is a free place.
    bool haveJob(const ActorJob& pJob) const { return countOccupied(pJob) < countWanted(pJob); }
    /// Whoever holds the job may go on with it.
    bool continueJob(const ActorJob& pJob) const { return find(pJob).listed; }

    std::vector<Entry> entries;

private:
    Entry find(const ActorJob& pJob) const;
    Entry& entryFor(const ActorJob& pJob);
};
