/*
 * Wraps OpenSSL for random bytes, text encodings, password hashes, sealed values and RSA
 * signatures. Failures of the library go through Require and throw, while input that is merely
 * malformed or does not match gives false or nothing where the result allows it. Password hashes
 * and sealed values carry their own random salt or nonce in front, so the reading side cuts them
 * apart by the fixed sizes below. Changing a size or a scrypt parameter therefore makes values
 * already stored unreadable.
 */
#include "common/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Crypto {
namespace {

constexpr int nonceSize = 12;
constexpr int tagSize = 16;

// Names the cost as a power of two, the block size and the parallelism, so 15 stands for 1 << 15.
// It must change together with the constants below, because VerifyPassword recomputes with those
// and only checks this prefix.
constexpr std::string_view passwordScheme = "scrypt-15-8-1$";
constexpr std::uint64_t scryptCost = 1 << 15;
constexpr std::uint64_t scryptBlockSize = 8;
// Scrypt needs 128 * 32768 * 8 bytes, which is 32 MiB, and a little more to work in. A limit of
// exactly 32 MiB would make every hash fail.
constexpr std::uint64_t scryptMemoryLimit = 64 << 20;
constexpr std::size_t saltSize = 16;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as int, so inputs must stay below 2 GiB.
int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* message) {
    if (!succeeded) throw std::runtime_error(message);
}

std::string Scrypt(std::string_view password, std::string_view salt) {
    std::string hash(keySize, '\0');
    Require(EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), scryptCost, scryptBlockSize, 1,
                           scryptMemoryLimit, Out(hash), hash.size()) == 1,
            "Cannot hash the password");
    return hash;
}

/// One pass of AES-256-GCM in either direction.
class Gcm {
public:
    // The values go to OpenSSL as its direction flag, where 0 decrypts and 1 encrypts, so the
    // order matters.
    enum Direction { Decrypt, Encrypt };

    // The nonce must have nonceSize bytes, GCM's default length; OpenSSL gets a bare pointer and
    // cannot check it.
    Gcm(Direction direction, std::string_view key, std::string_view nonce, std::string_view context) {
        Require(key.size() == keySize, "The key has the wrong size");
        Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction),
                "Cannot start the cipher");
        // Without an output buffer the bytes are authenticated but not encrypted. GCM wants them
        // before any of the text.
        Feed(context, nullptr);
    }

    // GCM works as a stream, so the output is as long as the input. When decrypting, it proves
    // nothing until FinishAgainst returns true.
    std::string Transform(std::string_view input) {
        std::string output(input.size(), '\0');
        Feed(input, Out(output));
        return output;
    }

    std::string FinishWithTag() {
        std::string tag(tagSize, '\0');
        Require(Finish() && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()),
                "Cannot finish the cipher");
        return tag;
    }

    // The expected tag has to be set before finishing, since that is the step that compares it.
    // When encrypting it is the other way round: the tag exists only afterwards.
    bool FinishAgainst(std::string tag) {
        return EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) && Finish();
    }

private:
    void Feed(std::string_view input, unsigned char* output) {
        int written = 0;
        // Empty input is skipped, as its view may hold a null pointer.
        Require(input.empty() || EVP_CipherUpdate(cipher.get(), output, &written, In(input), Size(input)),
                "The cipher failed");
    }

    bool Finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        return EVP_CipherFinal_ex(cipher.get(), rest, &written) == 1;
    }

    Owned<EVP_CIPHER_CTX> cipher{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

Owned<EVP_PKEY> ReadRsaKey(std::string_view pkcs12, const std::string& password) {
    const unsigned char* cursor = In(pkcs12);
    const Owned<PKCS12> file(d2i_PKCS12(nullptr, &cursor, Size(pkcs12)), PKCS12_free);
    Require(file != nullptr, "The key file is not a PKCS#12 file");

    EVP_PKEY* parsed = nullptr;
    Require(PKCS12_parse(file.get(), password.c_str(), &parsed, nullptr, nullptr) == 1,
            "The key file does not open with this password");
    Owned<EVP_PKEY> key(parsed, EVP_PKEY_free);
    // PKCS12_parse can succeed on a file without a private key, which leaves the pointer null.
    Require(key && EVP_PKEY_is_a(key.get(), "RSA"), "The key file holds no RSA key");
    return key;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "The system has no randomness to give");
    return bytes;
}

std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Base64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the terminating zero that OpenSSL
    // writes. Four bytes need 8 + 1, and the resize drops the zero again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::string Base64Url(std::string_view bytes) {
    std::string text = Base64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text.substr(0, text.find_last_not_of('=') + 1));
    // One digit left over holds 6 bits, too few for a byte. Blanks and inner padding are refused
    // here because OpenSSL's decoder would tolerate some of them.
    if (digits.size() % 4 == 1 || digits.find_first_of("= \t\r\n") != std::string::npos) return std::nullopt;
    std::ranges::replace(digits, '-', '+');
    std::ranges::replace(digits, '_', '/');
    // Taken before the padding is put back, because the decoder counts padding as zero bytes. Six
    // digits give 4 bytes; padded to eight they decode to 6, and the last 2 are cut off.
    const std::size_t size = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, '=');

    std::string bytes(digits.size(), '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), Size(digits)) < 0) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256(In(bytes), bytes.size(), Out(digest)) != nullptr, "Cannot hash");
    return digest;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    const std::string salt = RandomBytes(saltSize);
    // The salt is stored with the hash, since verifying needs it: 16 + 32 bytes become 64
    // characters after the prefix.
    return std::string(passwordScheme) + Base64(salt + Scrypt(password, salt));
}

bool VerifyPassword(std::string_view password, std::string_view hash) {
    if (!hash.starts_with(passwordScheme)) return false;
    const auto stored = FromBase64(hash.substr(passwordScheme.size()));
    // The exact size makes both cuts below valid. A malformed hash counts as a wrong password and
    // does not throw.
    if (!stored || stored->size() != saltSize + keySize) return false;
    return ConstantTimeEquals(Scrypt(password, stored->substr(0, saltSize)), stored->substr(saltSize));
}

std::string Seal(std::string_view key, std::string_view plain, std::string_view context) {
    const std::string nonce = RandomBytes(nonceSize);
    Gcm gcm(Gcm::Encrypt, key, nonce, context);
    // Encrypted in a statement of its own, because the tag covers this text and must be taken
    // after it. The result is nonce, tag, text: 28 bytes more than the plain text.
    const std::string encrypted = gcm.Transform(plain);
    return nonce + gcm.FinishWithTag() + encrypted;
}

std::optional<std::string> Open(std::string_view key, std::string_view sealed, std::string_view context) {
    // A key of the wrong size gives nothing here, whereas Seal throws.
    if (key.size() != keySize || sealed.size() < nonceSize + tagSize) return std::nullopt;
    Gcm gcm(Gcm::Decrypt, key, sealed.substr(0, nonceSize), context);
    std::string plain = gcm.Transform(sealed.substr(nonceSize + tagSize));
    if (!gcm.FinishAgainst(std::string(sealed.substr(nonceSize, tagSize)))) return std::nullopt;
    return plain;
}

std::string SignRs256(std::string_view pkcs12, const std::string& password, std::string_view message) {
    const Owned<EVP_PKEY> key = ReadRsaKey(pkcs12, password);
    const Owned<EVP_MD_CTX> signer(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The key's size is the upper bound for a signature; signing reports the length it really
    // used.
    std::string signature(EVP_PKEY_get_size(key.get()), '\0');
    std::size_t size = signature.size();
    Require(signer && EVP_DigestSignInit(signer.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
                EVP_DigestSign(signer.get(), Out(signature), &size, In(message), message.size()) == 1,
            "Cannot sign");
    signature.resize(size);
    return signature;
}

}  // namespace Crypto
