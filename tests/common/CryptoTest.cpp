/*
 * Compares the crypto helpers with known vectors and with the openssl command line tool, which
 * must be installed. It also checks that a sealed text opens only with the same key, context and
 * bytes. Bad input gives an empty optional when decoding or opening, but an exception when
 * signing.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/Crypto.h"
#include "support/TempFolder.h"

namespace {

using namespace Crypto;

TEST(Crypto, EncodingsMatchThePublishedVectors) {
    EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The bytes FB FF split into the six-bit values 62, 63 and 60, which reach the two characters
    // where the alphabets differ.
    const std::tuple<std::string, const char*, const char*> vectors[] = {
        {"", "", ""}, {"f", "Zg==", "Zg"}, {"foo", "Zm9v", "Zm9v"}, {"\xfb\xff", "+/8=", "-_8"}};
    for (const auto& [bytes, padded, urlSafe] : vectors) {
        EXPECT_EQ(Base64(bytes), padded);
        EXPECT_EQ(Base64Url(bytes), urlSafe);
        EXPECT_EQ(FromBase64(padded), bytes);
        EXPECT_EQ(FromBase64(urlSafe), bytes);
    }
    // In turn: one character holds only six bits, data follows the padding, a character is outside
    // the alphabet, and a space leads.
    for (const char* bad : {"Z", "Zg=Z", "Z!9v", " Zg"}) EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;
}

TEST(Crypto, ASealOpensOnlyUnchangedWithItsKeyAndContext) {
    const std::string key = RandomBytes(keySize);
    const std::string sealed = Seal(key, "secret", "name");
    EXPECT_EQ(Open(key, sealed, "name"), "secret");
    // Sealing the same text twice gives different bytes, so sealed texts cannot be compared to
    // find equal contents.
    EXPECT_NE(Seal(key, "secret", "name"), sealed);
    EXPECT_EQ(Open(key, sealed, "other"), std::nullopt);
    EXPECT_EQ(Open(RandomBytes(keySize), sealed, "name"), std::nullopt);
    // One bit is flipped in each byte, and each shorter prefix is tried, so no part of the seal
    // goes unchecked.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_EQ(Open(key, changed, "name"), std::nullopt);
        EXPECT_EQ(Open(key, sealed.substr(0, i), "name"), std::nullopt);
    }
}

TEST(Crypto, AnRs256SignatureIsTheOneThatOpensslMakes) {
    const TempFolder folder;
    const std::string script = fmt::format(
        "cd '{}' && openssl genrsa -out key.pem 2048 && openssl pkcs12 -export -nocerts -inkey key.pem "
        "-passout pass:word -out key.p12 && printf message | openssl dgst -sha256 -sign key.pem -out signature",
        folder.Path().string());
    ASSERT_EQ(std::system(script.c_str()), 0);
    const auto read = [&](const char* name) {
        std::ifstream file(folder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    // RS256 signatures contain nothing random, so they can be compared byte for byte; printf adds
    // no newline to the message.
    EXPECT_EQ(SignRs256(read("key.p12"), "word", "message"), read("signature"));
    EXPECT_THROW(SignRs256(read("key.p12"), "wrong", "message"), std::runtime_error);
    EXPECT_THROW(SignRs256(read("key.pem"), "word", "message"), std::runtime_error);
}

}  // namespace
