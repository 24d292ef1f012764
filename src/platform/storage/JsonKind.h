// Which kind of JSON value stands for which type of field.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Json {

enum class Kind { Null, Bool, Number, Text, List, Record };

template <class T>
constexpr bool IS_OPTIONAL = false;
template <class T>
constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;

template <class T>
constexpr Kind kindOf() {
    // An optional asks again for the type it holds, so std::optional<int> is a Number and
    // std::optional<std::vector<int>> a List. Whatever matches none of these tests is taken for a
    // Record, and the compiler then rejects it where its `describe` is called, if it has none.
    if constexpr (IS_OPTIONAL<T>) return kindOf<typename T::value_type>();
    if constexpr (IS_LIST<T>) return Kind::List;
    if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return Kind::Number;
    if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
    return Kind::Record;
}

} // namespace Json
