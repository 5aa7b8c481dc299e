/*
 * Turns digests and random bytes into hexadecimal text. RandomHex draws through RandomBytes, so a
 * source set for the engine feeds both, and failures come back as empty results rather than
 * exceptions from this code.
 */
#include "sdk/signin/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/PerEngine.h"

namespace sdk::crypto {
namespace {
struct State {
    std::function<std::vector<uint8_t>(size_t)> source;
};

std::string Hex(const unsigned char* bytes, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // High half first: byte 0x2f gives 2, then 15, written "2f".
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 15]);
    }
    return out;
}
}  // namespace

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
    return Hex(digest, size);
}

std::vector<uint8_t> RandomBytes(size_t n) {
    auto& source = engine::PerEngine<State>().source;
    if (source) return source(n);
    std::vector<uint8_t> out(n);
    if (n > 0 && RAND_bytes(out.data(), static_cast<int>(n)) != 1) return {};
    return out;
}

void SetRandomSource(std::function<std::vector<uint8_t>(size_t)> source) {
    engine::PerEngine<State>().source = std::move(source);
}

std::string RandomHex(size_t n) {
    const std::vector<uint8_t> bytes = RandomBytes(n);
    // Catches the empty vector of a failed draw and also a replacement source that returns the
    // wrong number of bytes.
    if (bytes.size() != n) return {};
    return Hex(bytes.data(), bytes.size());
}

}  // namespace sdk::crypto
