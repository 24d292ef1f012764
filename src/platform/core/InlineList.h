// A short list that lives inside its owner and never allocates.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

// The first `count` items of a fixed array are in use. All `CAPACITY` items exist from the start,
// so `T` needs a default constructor.
template <class T, size_t CAPACITY>
class InlineList {
public:
    using value_type = T;

    void push_back(const T& pItem) {
        assert(count < CAPACITY);
        items[count++] = pItem;
    }
    // Old items stay in the array until overwritten, and keep whatever they own until then.
    void clear() { count = 0; }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t pIndex) { return items[pIndex]; }
    const T& operator[](size_t pIndex) const { return items[pIndex]; }
    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

private:
    uint32_t count = 0;
    std::array<T, CAPACITY> items{};
};
