// References that may outlive their object.
//
// Objects are often destroyed in the middle of their own step, while lists go on naming them for seconds. Destroying
// one takes it out of play at once, so that every handle to it reads as nothing, but frees its memory only when the
// frame ends, so that the functions still running on it can return safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace detail {
/// For each slot, how many objects have left it. Slot 0 is never used: empty handles point there.
extern constinit const uint32_t* slotGenerations;
} // namespace detail

/// The base of everything that a `Handle` can name.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool isDestroyed() const { return slot == 0; }

    /// From now on every handle to this object reads as nothing. Doing so twice is harmless.
    void markDestroyed();

protected:
    /// For pooled objects: begins a new life, which the handles of the earlier ones do not name.
    void renewIdentity();

private:
    template <class T>
    friend class Handle;

    uint32_t slot = 0;
};

/// Names a `Tracked` object for as long as it is in play. `T` may be incomplete wherever a handle is only read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& pObject) : Handle(&pObject) {}
    Handle(T* pObject) {
        const Tracked* tracked = pObject;
        if (!tracked || tracked->isDestroyed()) return;
        object = pObject;
        slot = tracked->slot;
        generation = detail::slotGenerations[slot];
    }

    T* get() const { return detail::slotGenerations[slot] == generation ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Handle& pOther) const { return get() == pOther.get(); }
    bool operator==(const T* pObject) const { return get() == pObject; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* object = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Takes the object out of play now, and frees it when the frame ends.
void destroyLater(std::unique_ptr<Tracked> pObject);

/// The end of the frame: frees what was destroyed during it.
void freeDestroyedObjects();
