/*
 * Derives a key from a pass phrase, runs the text through OpenSSL's cipher and wraps the result in
 * Base64; decrypting goes the other way. `encode` and `decode` do this with a pass phrase joined
 * from two build settings and the device's identifier. A change to those settings, the vector or
 * the key's derivation leaves text encrypted earlier unreadable.
 */
#include "platform/storage/Encryption.h"

#include "BuildSettings.h"
#include "platform/storage/Bytes.h"
#include "platform/storage/Encoding.h"
#include "platform/system/Device.h"

#include <fmt/core.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Encryption {
namespace {

// The length of an AES block, and so of the CBC vector and of the most that padding can add.
constexpr size_t BLOCK_SIZE = 16;
constexpr size_t KEY_SIZE = 32;
constexpr int KEY_ITERATIONS = 100;

constexpr size_t PASS_PHRASE_TEXT_LENGTH = 17;
constexpr size_t PASS_PHRASE_DIGIT_COUNT = 3;

// OpenSSL is given only a pointer to the vector and reads a whole block from it, so a shorter one
// would be read past its end.
static_assert(BuildSettings::CIPHER_VECTOR.size() == BLOCK_SIZE, "VELLMORA_CIPHER_VECTOR must be 16 bytes long");
static_assert(BuildSettings::PASS_PHRASE_TEXT.size() == PASS_PHRASE_TEXT_LENGTH,
              "VELLMORA_PASS_PHRASE_TEXT must be 17 characters long");
static_assert(BuildSettings::PASS_PHRASE_DIGITS.size() == PASS_PHRASE_DIGIT_COUNT &&
                  BuildSettings::PASS_PHRASE_DIGITS.find_first_not_of("0123456789") == std::string_view::npos,
              "VELLMORA_PASS_PHRASE_DIGITS must be 3 decimal digits");

enum class Direction { Decrypt, Encrypt };

std::string sha1(std::string_view pBytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(bytesOf(pBytes), pBytes.size(), writableBytesOf(digest));
    return digest;
}

/// PBKDF1 without salt. One digest is too short for the key, so the last round is done again behind a counter.
std::string deriveKey(std::string_view pPassPhrase) {
    std::string base(pPassPhrase);
    // These are 99 rounds; the hundredth is the first `sha1(base)` below.
    for (int i = 1; i < KEY_ITERATIONS; ++i) base = sha1(base);
    // Two digests of 20 bytes make 40, and the key is all of the first and 12 bytes of the second.
    return (sha1(base) + sha1("1" + base)).substr(0, KEY_SIZE);
}

std::optional<std::string> runCipher(Direction pDirection, std::string_view pInput, std::string_view pPassPhrase) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const std::string key = deriveKey(pPassPhrase);
    // Padding adds 1 to 16 bytes: 32 bytes of text become 48, which just fits.
    std::string output(pInput.size() + BLOCK_SIZE, '\0');
    unsigned char* target = writableBytesOf(output);
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), bytesOf(key), bytesOf(BuildSettings::CIPHER_VECTOR),
                       pDirection == Direction::Encrypt) &&
        EVP_CipherUpdate(context.get(), target, &body, bytesOf(pInput), static_cast<int>(pInput.size())) &&
        EVP_CipherFinal(context.get(), target + body, &tail);
    // When decrypting, `EVP_CipherFinal` fails if the input is not whole blocks or does not end in
    // valid padding, which is how a wrong pass phrase usually shows.
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::string devicePassPhrase() {
    return fmt::format("{}{}{}", BuildSettings::PASS_PHRASE_TEXT, BuildSettings::PASS_PHRASE_DIGITS,
                       Device::uniqueIdentifier());
}

} // namespace

std::string EncryptString(std::string_view pPlainText, std::string_view pPassPhrase) {
    // `value` throws if the cipher fails, so a failure is not taken for an encrypted text.
    return Base64::encode(runCipher(Direction::Encrypt, pPlainText, pPassPhrase).value());
}

std::optional<std::string> DecryptString(std::string_view pCipherText, std::string_view pPassPhrase) {
    const auto bytes = Base64::decode(pCipherText);
    // An empty text passes as Base64, but holds no block to decrypt and also gives nothing.
    return bytes ? runCipher(Direction::Decrypt, *bytes, pPassPhrase) : std::nullopt;
}

std::string encode(std::string_view pPlainText) {
    return EncryptString(pPlainText, devicePassPhrase());
}

std::optional<std::string> decode(std::string_view pCipherText) {
    return DecryptString(pCipherText, devicePassPhrase());
}

} // namespace Encryption
