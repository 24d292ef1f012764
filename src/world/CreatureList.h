// The world's creatures, in the order in which they step. A creature knows its place in the list, so that it leaves
// without a search; the place stays empty until the list is closed up, in order, once a frame at most. Creatures come
// and go while the list is walked, so a walk that can see them leave goes through `CreatureWalk`, which steps exactly
// as a walk by index over a list that closes up at once would: one that leaves at or before the walker's place makes
// it pass over the next one.
#pragma once

#include <memory>
#include <span>
#include <vector>

class Actor;
class CreatureWalk;

class CreatureList {
public:
    using Slot = std::unique_ptr<Actor>;

    /// Over the creatures in their order, past the empty places. No creature may leave during such a walk.
    class Iterator {
    public:
        using value_type = Slot;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const Slot* pAt, const Slot* pEnd) : at(pAt), end(pEnd) { skipEmpty(); }
        const Slot& operator*() const { return *at; }
        const Slot* operator->() const { return at; }
        Iterator& operator++() {
            ++at;
            skipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& pOther) const { return at == pOther.at; }

    private:
        void skipEmpty() {
            while (at != end && !*at) ++at;
        }
        const Slot* at = nullptr;
        const Slot* end = nullptr;
    };

    CreatureList() = default;
    CreatureList(const CreatureList&) = delete;
    CreatureList& operator=(const CreatureList&) = delete;
    ~CreatureList();

    Actor& add(std::unique_ptr<Actor> pActor);
    /// Takes the creature out, or nothing when it is not in the list.
    std::unique_ptr<Actor> take(Actor& pActor);
    bool contains(const Actor& pActor) const;

    size_t size() const { return living; }
    bool empty() const { return living == 0; }
    Iterator begin() const { return {slots.data(), slots.data() + slots.size()}; }
    Iterator end() const { return {slots.data() + slots.size(), slots.data() + slots.size()}; }
    const Slot& front() const { return *begin(); }
    const Slot& back() const;

    /// Every place, the empty ones too, for sweeps that read ahead of themselves and take nobody out.
    std::span<const Slot> places() const { return slots; }
    /// Closes up the empty places when they have grown many and nobody is walking.
    void tidy();
    /// Closed up, and in the order that `pReorder` gives the list.
    template <class Reorder>
    void reorder(Reorder pReorder) {
        closeUp();
        pReorder(slots);
        renumber(0);
    }
    /// Takes everything out, in order.
    std::vector<Slot> takeAll();

private:
    friend class CreatureWalk;

    void closeUp();
    void renumber(size_t pFrom);

    std::vector<Slot> slots;
    size_t living = 0;
    std::vector<CreatureWalk*> walks;
};

/// A walk over the world's creatures that goes on while they come and go: `while (Actor* actor = walk.next())`.
class CreatureWalk {
public:
    explicit CreatureWalk(CreatureList& pList);
    ~CreatureWalk();
    CreatureWalk(const CreatureWalk&) = delete;
    CreatureWalk& operator=(const CreatureWalk&) = delete;

    Actor* next();
    /// The creature that many places ahead of the last one given, if that place is filled: for reading ahead.
    Actor* ahead(size_t pPlaces) const;

private:
    friend class CreatureList;

    CreatureList& list;
    /// Just past the last creature given; 0 before the first.
    size_t nextPlace = 0;
    /// Creatures still to pass over: as many as have left before `nextPlace` since the last was given.
    size_t passOver = 0;
};

// The walk over the crowd runs once a creature, every frame: inline.
inline Actor* CreatureWalk::next() {
    const CreatureList::Slot* slots = list.slots.data();
    const size_t end = list.slots.size();
    for (size_t place = nextPlace; place < end; ++place) {
        Actor* actor = slots[place].get();
        if (!actor) continue;
        if (passOver == 0) {
            nextPlace = place + 1;
            return actor;
        }
        --passOver;
    }
    nextPlace = end;
    return nullptr;
}

inline Actor* CreatureWalk::ahead(size_t pPlaces) const {
    const size_t place = nextPlace - 1 + pPlaces;
    return place < list.slots.size() ? list.slots[place].get() : nullptr;
}
