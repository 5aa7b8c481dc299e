#pragma once
// The compressed form of the merge save's MessagePack bytes: one MessagePack extension value of
// type 99 (under its shortest header) whose body is the plain length as an int32 (0xd2 and four
// big-endian bytes) followed by one LZ4 block of the plain bytes. Bytes shorter than the
// minimum length stay plain. Expanding accepts both forms; the declared length is capped and
// the block is expanded with the bounds-checked decoder, which must give exactly that length.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace MergeGame {

class Lz4BlockCodec {
public:
    static constexpr int8_t kExtensionType = 99;
    // Below this many plain bytes compression does not pay for its header.
    static constexpr size_t kMinCompressionLength = 64;
    // Far above any merge save (a full board and album stay under 64 KiB).
    static constexpr size_t kMaxPlainBytes = 16u << 20;

    static std::vector<uint8_t> Compress(std::span<const uint8_t> plain,
                                         size_t minLength = kMinCompressionLength);
    // The plain MessagePack bytes: a copy of bytes that are not an extension value, the expanded
    // block of a type 99 one. None, with the reason, for an extension of another type, a damaged
    // header or block, or a declared length over kMaxPlainBytes.
    static std::optional<std::vector<uint8_t>> Expand(std::span<const uint8_t> bytes,
                                                      std::string* error = nullptr);
};

}  // namespace MergeGame
