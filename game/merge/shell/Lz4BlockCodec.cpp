#include "game/merge/shell/Lz4BlockCodec.h"

#include <lz4.h>

namespace MergeGame {

namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t ReadBigEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

std::optional<std::vector<uint8_t>> Refuse(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> Lz4BlockCodec::Compress(std::span<const uint8_t> plain, size_t minLength) {
    if (plain.size() < minLength || plain.size() > kMaxPlainBytes)
        return {plain.begin(), plain.end()};
    const int bound = LZ4_compressBound(static_cast<int>(plain.size()));
    std::vector<uint8_t> block(static_cast<size_t>(bound));
    const int packed = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()),
                                            reinterpret_cast<char*>(block.data()),
                                            static_cast<int>(plain.size()), bound);
    if (packed <= 0) return {plain.begin(), plain.end()};
    const size_t body = 5 + static_cast<size_t>(packed);

    std::vector<uint8_t> out;
    out.reserve(body + 6);
    switch (body) {  // the fixext forms for the sizes they cover, else ext 8/16/32
        case 1: out.push_back(0xd4); break;
        case 2: out.push_back(0xd5); break;
        case 4: out.push_back(0xd6); break;
        case 8: out.push_back(0xd7); break;
        case 16: out.push_back(0xd8); break;
        default:
            if (body <= 0xff) {
                out.push_back(0xc7);
                PutBigEndian(out, body, 1);
            } else if (body <= 0xffff) {
                out.push_back(0xc8);
                PutBigEndian(out, body, 2);
            } else {
                out.push_back(0xc9);
                PutBigEndian(out, body, 4);
            }
    }
    out.push_back(static_cast<uint8_t>(kExtensionType));
    out.push_back(0xd2);
    PutBigEndian(out, plain.size(), 4);
    out.insert(out.end(), block.begin(), block.begin() + packed);
    return out;
}

std::optional<std::vector<uint8_t>> Lz4BlockCodec::Expand(std::span<const uint8_t> bytes,
                                                          std::string* error) {
    if (bytes.empty()) return Refuse(error, "no bytes");
    size_t headerSize = 0;
    size_t bodySize = 0;
    switch (bytes[0]) {
        case 0xd4: headerSize = 1, bodySize = 1; break;
        case 0xd5: headerSize = 1, bodySize = 2; break;
        case 0xd6: headerSize = 1, bodySize = 4; break;
        case 0xd7: headerSize = 1, bodySize = 8; break;
        case 0xd8: headerSize = 1, bodySize = 16; break;
        case 0xc7: headerSize = 2; break;
        case 0xc8: headerSize = 3; break;
        case 0xc9: headerSize = 5; break;
        default: return std::vector<uint8_t>(bytes.begin(), bytes.end());  // plain MessagePack
    }
    if (headerSize > 1) {
        if (bytes.size() < headerSize) return Refuse(error, "extension header cut short");
        bodySize = ReadBigEndian(bytes.data() + 1, static_cast<int>(headerSize - 1));
    }
    if (bytes.size() < headerSize + 1) return Refuse(error, "extension header cut short");
    if (static_cast<int8_t>(bytes[headerSize]) != kExtensionType)
        return Refuse(error, "extension of an unknown type");
    const uint8_t* body = bytes.data() + headerSize + 1;
    if (bytes.size() - headerSize - 1 < bodySize) return Refuse(error, "extension body cut short");
    if (bodySize < 5 || body[0] != 0xd2) return Refuse(error, "compressed length missing");
    const uint32_t declared = ReadBigEndian(body + 1, 4);
    if (declared == 0 || declared > kMaxPlainBytes)
        return Refuse(error, "compressed length out of range");
    std::vector<uint8_t> plain(declared);
    const int expanded = LZ4_decompress_safe(
        reinterpret_cast<const char*>(body + 5), reinterpret_cast<char*>(plain.data()),
        static_cast<int>(bodySize - 5), static_cast<int>(declared));
    if (expanded < 0 || static_cast<uint32_t>(expanded) != declared)
        return Refuse(error, "damaged compressed block");
    return plain;
}

}  // namespace MergeGame
