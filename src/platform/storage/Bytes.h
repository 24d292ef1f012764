// Bytes are held in strings; the C libraries want them unsigned.
#pragma once

#include <string>
#include <string_view>

inline const unsigned char* bytesOf(std::string_view pText) {
    return reinterpret_cast<const unsigned char*>(pText.data());
}

inline unsigned char* writableBytesOf(std::string& pText) {
    return reinterpret_cast<unsigned char*>(pText.data());
}
