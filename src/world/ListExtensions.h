// Shuffles and picks for any indexable list, on a generator of their own, and two everyday list chores.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Random.h"

#include <algorithm>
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

/// The list must not be empty.
template <class List>
decltype(auto) GetRandom(List& pList) {
    return pList[rnd.range(0, countOf(pList))];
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
