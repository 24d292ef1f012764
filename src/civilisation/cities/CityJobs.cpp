/*
 * Keeps one entry per job, matched by the job's address. An entry is made on first use and stays;
 * clearTasks and clearOccupied only reset their own fields, so holders are still counted while the
 * wants are drawn up again.
 */
#include "civilisation/cities/CityJobs.h"

#include <algorithm>

void CityJobs::clearTasks() {
    for (Entry& entry : entries) {
        entry.listed = false;
        entry.wanted = 0;
    }
}

void CityJobs::clearOccupied() {
    for (Entry& entry : entries) entry.occupied = 0;
}

void CityJobs::addJob(const ActorJob& pJob, int pWanted, int pMax) {
    Entry& entry = entryFor(pJob);
    entry.listed = true;
    // A pMax of 0 means no limit. With a pMax of 3, a want of 0 becomes 1 and a want of 7 becomes
    // 3.
    entry.wanted = pMax == 0 ? pWanted : std::clamp(pWanted, 1, pMax);
}

void CityJobs::freeJob(const ActorJob& pJob) {
    int& occupied = entryFor(pJob).occupied;
    occupied = std::max(occupied - 1, 0);
}

CityJobs::Entry CityJobs::find(const ActorJob& pJob) const {
    for (const Entry& entry : entries) {
        if (entry.job == &pJob) return entry;
    }
    return {};
}

CityJobs::Entry& CityJobs::entryFor(const ActorJob& pJob) {
    for (Entry& entry : entries) {
        if (entry.job == &pJob) return entry;
    }
    return entries.emplace_back(Entry{.job = &pJob});
}
