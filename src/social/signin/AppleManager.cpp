/*
 * Makes the nonces for a sign-in and their SHA-256 form. The generator draws random bytes and
 * keeps those that index its alphabet; Start only logs that the provider is off.
 */
#include "social/signin/AppleManager.h"

#include "common/Crypto.h"
#include "social/core/Logger.h"

namespace SocialServices {

std::string AppleManager::GenerateRandomString(int length) {
    // Without W, which makes it 64 characters.
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    constexpr std::size_t bytesPerDraw = 16;
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");

    std::string nonce;
    while (std::ssize(nonce) < length) {
        for (const unsigned char byte : Crypto::RandomBytes(bytesPerDraw)) {
            // Bytes of 64 and above are dropped, so each character is equally likely: 10 gives A,
            // 200 gives nothing. About 4 of 16 bytes survive, hence the outer loop. The length
            // test ends the nonce exactly, even in mid-draw.
            if (byte < alphabet.size() && std::ssize(nonce) < length) nonce += alphabet[byte];
        }
    }
    return nonce;
}

std::string AppleManager::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Crypto::Hex(Crypto::Sha256(rawNonce));
}

void AppleManager::Start() {
    Logger::LogError("Enable Apple Login first! (Tools/Social Services/Provider Login/Apple/Enable)");
}

}  // namespace SocialServices
