// Shuffles and picks for any indexable list, on a generator of their own, and two everyday list chores.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "world/Toolbox.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace ListExtensions {

inline Random rnd;

/// Fills the first `pPlaces` places with random items of the list.
template <class List>
void shuffleFront(List& pList, int pPlaces) {
    const int count = countOf(pList);
    for (int i = 0; i < std::min(pPlaces, count); ++i) std::swap(pList[i], pList[rnd.range(i, count)]);
}

/// Shuffles only the first half and the middle, which is random enough for whoever takes from the front.
template <class List>
void Shuffle(List& pList) {
    shuffleFront(pList, countOf(pList) / 2 + 1);
}

template <class List>
void ShuffleFull(List& pList) {
    shuffleFront(pList, countOf(pList));
}

/// Brings a random item to the front.
template <class List>
void ShuffleOne(List& pList) {
    shuffleFront(pList, 1);
}

/// Swaps a random item, short of the last, with one at or behind it. Its first draw comes from the world's generator.
template <class List>
void ShuffleRandomOne(List& pList) {
    const int count = countOf(pList);
    if (count == 0) return;
    const int first = Toolbox::randomInt(0, count - 1);
    std::swap(pList[first], pList[rnd.range(first, count)]);
}

template <class List>
void Swap(List& pList, int pFirst, int pSecond) {
    std::swap(pList[pFirst], pList[pSecond]);
}

/// The list must not be empty.
template <class List>
decltype(auto) GetRandom(List& pList) {
    return pList[rnd.range(0, countOf(pList))];
}

/// As in ['a','b'], with nothing escaped.
inline std::string ToJson(std::span<const std::string> pItems) {
    if (pItems.empty()) return "[]";
    std::string text = "['";
    for (size_t i = 0; i < pItems.size(); ++i) {
        if (i > 0) text += "','";
        text += pItems[i];
    }
    return text + "']";
}

} // namespace ListExtensions

template <class List, class Item>
bool listContains(const List& pList, const Item& pItem) {
    return std::find(pList.begin(), pList.end(), pItem) != pList.end();
}

/// Removes the first such item and keeps the order of the rest. False when there is none.
template <class List, class Item>
bool removeFirst(List& pList, const Item& pItem) {
    const auto found = std::find(pList.begin(), pList.end(), pItem);
    if (found == pList.end()) return false;
    pList.erase(found);
    return true;
}
