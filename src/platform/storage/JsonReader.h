// The reading half of Json.h. The parser hands each value straight to the field that its key names, with no document
// tree in between.
#pragma once

#include "platform/storage/JsonKind.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Json {

constexpr size_t MAX_DEPTH = 32;
/// Two characters of a file can stand for a record of hundreds of bytes, so the lists' memory has a bound of its own.
constexpr size_t MAX_LIST_BYTES = size_t{256} << 20;

struct Scalar {
    /// Wide enough to hold any 64-bit integer exactly. A bool is 0 or 1.
    long double number = 0;
    std::string_view text;
    /// A number written as an integer within 64 bits is also here, and fills an integer field without the wide
    /// arithmetic, which costs far more than the reading itself.
    bool isInteger = false;
    int64_t integer = 0;
};

/// What a value of another kind than its field's does to the reading. null is of another kind than every field: it is
/// never written, so a key that holds it is there, with no value that fits.
enum class Misfits {
    /// The value is dropped, wherever it stands.
    Dropped,
    /// In the root's own fields, and in the elements of the lists among them, the whole text is refused; deeper down
    /// the value is dropped.
    RefusedAtTop,
};

/// Where a value goes. An empty slot discards it.
struct Slot {
    void* field = nullptr;
    void (*assign)(void* pField, const Scalar& pValue) = nullptr;
    /// The slot of a record's member, or of a list's next element.
    Slot (*child)(void* pField, std::string_view pKey, Kind pKind) = nullptr;
    size_t elementSize = 0;
    /// Empty because the field is there, and the value of another kind.
    bool misfit = false;
};

bool parse(std::string_view pText, Kind pRootKind, Slot pRoot, Misfits pMisfits);

template <class T>
Slot slotFor(T& pField, Kind pKind);

template <class T>
void assignScalar(void* pField, const Scalar& pValue) {
    T& field = *static_cast<T*>(pField);
    if constexpr (kindOf<T>() == Kind::Text) {
        field = pValue.text;
    } else if constexpr (std::is_enum_v<T>) {
        using Number = std::underlying_type_t<T>;
        Number first = std::numeric_limits<Number>::min();
        Number last = std::numeric_limits<Number>::max();
        if constexpr (requires { lastValue(field); }) {
            first = 0;
            last = static_cast<Number>(lastValue(field));
        }
        if (pValue.number >= first && pValue.number <= last) field = static_cast<T>(static_cast<Number>(pValue.number));
    } else {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_integral_v<T> && sizeof(T) < sizeof(int64_t)) {
            if (pValue.isInteger) {
                field = static_cast<T>(std::clamp<int64_t>(pValue.integer, Limits::lowest(), Limits::max()));
                return;
            }
        }
        field = static_cast<T>(std::clamp<long double>(pValue.number, Limits::lowest(), Limits::max()));
    }
}

/// The empty slot of a field that cannot hold the value.
inline Slot misfit() {
    return {.misfit = true};
}

template <class List>
Slot nextElement(void* pList, std::string_view, Kind pKind) {
    if (pKind != kindOf<typename List::value_type>()) return misfit();
    return slotFor(static_cast<List*>(pList)->emplace_back(), pKind);
}

template <class Record>
Slot memberNamed(void* pRecord, std::string_view pKey, Kind pKind) {
    Slot found;
    // Most names differ in their length or first letter, which saves the full comparison for each field.
    auto search = [&](std::string_view pName, auto& pField) {
        if (pName.size() == pKey.size() && !pKey.empty() && pName[0] == pKey[0] && pName == pKey) {
            found = slotFor(pField, pKind);
        }
    };
    static_cast<Record*>(pRecord)->describe(search);
    return found;
}

/// Readies a field for a value of this kind, if it can hold one.
template <class T>
Slot slotFor(T& pField, Kind pKind) {
    if (pKind != kindOf<T>()) return misfit();
    if constexpr (IS_OPTIONAL<T>) {
        return slotFor(pField.emplace(), pKind);
    } else if constexpr (kindOf<T>() == Kind::List) {
        pField.clear();
        return {.field = &pField, .child = nextElement<T>, .elementSize = sizeof(typename T::value_type)};
    } else if constexpr (kindOf<T>() == Kind::Record) {
        return {.field = &pField, .child = memberNamed<T>};
    } else {
        return {.field = &pField, .assign = assignScalar<T>};
    }
}

} // namespace Json
