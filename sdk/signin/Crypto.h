#pragma once
// SHA-256 and a cryptographically secure random source (OpenSSL's libcrypto). Tests may put
// their own byte source in place of the secure one, per engine.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdk::crypto {

// 64 lower-case hexadecimal digits of the SHA-256 digest of the bytes of text.
std::string Sha256Hex(const std::string& text);
// n random bytes; an empty vector when the source fails.
std::vector<uint8_t> RandomBytes(size_t n);
// A byte source in place of the secure one (none: the secure one again).
void SetRandomSource(std::function<std::vector<uint8_t>(size_t)> source);
// n random bytes as 2n lower-case hexadecimal digits; empty when the source fails.
std::string RandomHex(size_t n);

}  // namespace sdk::crypto
