/*
 * Turns bytes into Base64 text and back with OpenSSL, and packs and unpacks zlib streams. The
 * shorter `decompress` hands the longer one a callback that accepts everything; the longer one
 * inflates piece by piece, so that the size limit or the callback can end it early.
 */
#include "platform/storage/Encoding.h"

#include "platform/storage/Bytes.h"

#include <array>
#include <new>
#include <openssl/evp.h>

#define ZLIB_CONST
#include <zlib.h>

namespace Base64 {

std::string encode(std::string_view pBytes) {
    // Each 3 bytes, or part of 3, become 4 characters: 5 bytes give 8. The closing zero that
    // OpenSSL adds falls on the string's own terminator.
    std::string text((pBytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableBytesOf(text), bytesOf(pBytes), static_cast<int>(pBytes.size()));
    return text;
}

std::optional<std::string> decode(std::string_view pText) {
    std::string text(pText);
    std::erase_if(text, [](char pChar) { return pChar == ' ' || pChar == '\t' || pChar == '\r' || pChar == '\n'; });
    if (text.empty()) return text;

    // OpenSSL reads "=" as zero bits wherever it stands, and leaves the padding to its caller.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Without any "=", `find` gives `npos`, which is never the smaller.
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // The size still counts the padding as bytes, and is -1 for a foreign character.
    if (size != static_cast<int>(bytes.size())) return std::nullopt;
    // "QUI=" decodes to 3 bytes and loses one, which leaves "AB".
    bytes.erase(bytes.size() - padding);
    return bytes;
}

} // namespace Base64

namespace Zlib {

std::string compress(std::string_view pBytes) {
    uLongf size = compressBound(pBytes.size());
    std::string stream(size, '\0');
    // With room for the worst case, only memory can run out.
    if (compress2(writableBytesOf(stream), &size, bytesOf(pBytes), pBytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    // `compress2` has replaced the bound with the length it used.
    stream.resize(size);
    return stream;
}

std::optional<std::string> decompress(std::string_view pStream, size_t pMaxSize) {
    return decompress(pStream, pMaxSize, [](std::string_view) { return true; });
}

std::optional<std::string> decompress(std::string_view pStream, size_t pMaxSize,
                                      const std::function<bool(std::string_view pPiece)>& pAccepts) {
    z_stream stream{.next_in = bytesOf(pStream), .avail_in = static_cast<uInt>(pStream.size())};
    std::string bytes;
    std::array<char, 1 << 16> piece;
    int status = inflateInit(&stream);
    bool accepted = true;
    // Checked after each piece, so `bytes` may pass the limit by up to 65536 bytes before the loop
    // stops.
    while (status == Z_OK && accepted && bytes.size() <= pMaxSize) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        // A stream cut short ends in `Z_BUF_ERROR` once the input runs out, and so never reaches
        // `Z_STREAM_END`.
        status = inflate(&stream, Z_NO_FLUSH);
        const std::string_view inflated(piece.data(), piece.size() - stream.avail_out);
        accepted = pAccepts(inflated);
        bytes.append(inflated);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || !accepted || bytes.size() > pMaxSize) return std::nullopt;
    return bytes;
}

} // namespace Zlib
