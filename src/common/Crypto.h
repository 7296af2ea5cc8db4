#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in strings. A failure of the library itself throws std::runtime_error.
namespace Crypto {

/// From the system's secure source, whatever the game's seed.
std::string RandomBytes(std::size_t count);

/// Lower case.
std::string Hex(std::string_view bytes);

std::string Base64(std::string_view bytes);
/// The URL-safe alphabet, without padding.
std::string Base64Url(std::string_view bytes);
/// Reads either alphabet, padded or not.
std::optional<std::string> FromBase64(std::string_view text);

/// The 32 raw bytes of the digest.
std::string Sha256(std::string_view bytes);

/// Takes the same time wherever the two differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

/// A salted scrypt hash, as a text that records its own cost. Slow on purpose: about a tenth of a second.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view hash);

inline constexpr std::size_t keySize = 32;

/// Encrypts and authenticates with AES-256-GCM under a fresh nonce. `context` is not stored, but must be the same
/// to open: it ties a value to its place, such as its name.
std::string Seal(std::string_view key, std::string_view plain, std::string_view context = {});
/// None when the key or the context is another, or the bytes were changed.
std::optional<std::string> Open(std::string_view key, std::string_view sealed, std::string_view context = {});

/// The RS256 signature of `message` by the private key in a PKCS#12 file. Throws when the file does not open with
/// the password or holds no RSA key.
std::string SignRs256(std::string_view pkcs12, const std::string& password, std::string_view message);

}  // namespace Crypto
