// The writing half of Json.h. It appends straight to the text: a large world has half a million values, and a
// document tree of them would cost more than all the rest of saving.
#pragma once

#include "platform/storage/JsonKind.h"

#include <cstdint>
#include <string_view>

namespace Json {

class Writer {
public:
    /// One field of the record being written.
    template <class T>
    void operator()(std::string_view pKey, const T& pValue) {
        writeKey(pKey);
        write(pValue);
    }

    template <class T>
    void write(const T& pValue) {
        if constexpr (IS_OPTIONAL<T>) {
            pValue ? write(*pValue) : write(typename T::value_type{});
        } else if constexpr (kindOf<T>() == Kind::List) {
            writeList(pValue);
        } else if constexpr (kindOf<T>() == Kind::Record) {
            text += '{';
            // One `describe` serves both directions, so it is not const; writing changes nothing.
            const_cast<T&>(pValue).describe(*this);
            text += '}';
        } else if constexpr (kindOf<T>() == Kind::Text) {
            writeText(pValue);
        } else if constexpr (kindOf<T>() == Kind::Bool) {
            text += pValue ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<T>) {
            writeNumber(pValue);
        } else {
            writeNumber(static_cast<std::conditional_t<std::is_unsigned_v<T>, uint64_t, int64_t>>(pValue));
        }
    }

    std::string takeText() { return std::move(text); }

private:
    template <class T>
    void writeList(const std::vector<T>& pList) {
        text += '[';
        for (const T& element : pList) {
            if (text.back() != '[') text += ',';
            write(element);
        }
        text += ']';
    }

    void writeKey(std::string_view pKey);
    void writeText(std::string_view pText);
    void writeNumber(int64_t pNumber);
    void writeNumber(uint64_t pNumber);
    void writeNumber(float pNumber);
    void writeNumber(double pNumber);

    std::string text;
};

} // namespace Json
