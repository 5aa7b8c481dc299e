/*
 * Packs named assets into one block of bytes and reads such a block back, answering malformed
 * input with null instead of a partly filled bundle. Pack and LoadFromMemory mirror each other:
 * signature, one header line of JSON that gives the sizes, then the raw contents in header order.
 * Crc32 and Hash128::Of digest a finished block, and ManifestText prints both for a loader to
 * compare. Unload is final for an object, since no method clears the flag it sets.
 */
#include "game/level/content/AssetBundle.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace VemroAssetBundle {

namespace {
constexpr const char kMagic[] = "TBND1\n";
// Leaves out the terminating zero of the literal, so this is 6 and not 7.
constexpr size_t kMagicSize = sizeof(kMagic) - 1;
// Asset counts and sizes a bundle may declare: protects against a corrupt header asking for
// absurd allocations.
constexpr size_t kMaxAssets = 100000;
}  // namespace

std::string Hash128::ToString() const {
    char buf[33];
    // Zero padding keeps a small part at 8 digits, so the text has the 32 that Parse demands; the
    // 33rd byte holds the terminator.
    std::snprintf(buf, sizeof buf, "%08x%08x%08x%08x", parts[0], parts[1], parts[2], parts[3]);
    return buf;
}

Hash128 Hash128::Parse(const std::string& hex) {
    Hash128 h;
    if (hex.size() != 32) return h;
    for (size_t i = 0; i < 4; ++i) {
        uint32_t v = 0;
        for (size_t k = 0; k < 8; ++k) {
            const char c = hex[i * 8 + k];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            // Returns a fresh value and not h, whose earlier parts may already be filled.
            if (d < 0) return Hash128{};
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        h.parts[i] = v;
    }
    return h;
}

Hash128 Hash128::Of(const std::vector<uint8_t>& bytes) {
    // Two FNV-1a 64 passes with different offsets: enough to tell bundle versions apart.
    uint64_t a = 1469598103934665603ull, b = 0x9e3779b97f4a7c15ull;
    for (uint8_t c : bytes) {
        a = (a ^ c) * 1099511628211ull;
        b = (b ^ c) * 1099511628211ull;
    }
    Hash128 h{{static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(a),
               static_cast<uint32_t>(b >> 32), static_cast<uint32_t>(b)}};
    // All zero is reserved for "no hash", so real content that lands there is moved to a valid
    // value.
    if (!h.isValid()) h.parts[3] = 1;
    return h;
}

uint32_t AssetBundle::Crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t c : bytes) {
        crc ^= c;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch. Empty input skips the loops and gives 0.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string AssetBundle::ManifestText(const std::vector<uint8_t>& bundleBytes) {
    return "ManifestFileVersion: 0\nCRC: " + std::to_string(Crc32(bundleBytes)) +
           "\nHashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash: " +
           Hash128::Of(bundleBytes).ToString() + "\n";
}

std::vector<uint8_t> AssetBundle::Pack(
    const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets) {
    nlohmann::json header = {{"name", name}, {"assets", nlohmann::json::array()}};
    for (const auto& [assetName, data] : assets)
        header["assets"].push_back({{"name", assetName}, {"size", data.size()}});
    // dump() without an indent escapes line breaks inside names, so the first newline after the
    // signature is the end of the header.
    std::string out = std::string(kMagic) + header.dump() + "\n";
    for (const auto& a : assets) out += a.second;
    return {out.begin(), out.end()};
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < kMagicSize ||
        std::string(bytes.begin(), bytes.begin() + kMagicSize) != kMagic)
        return nullptr;
    size_t nl = kMagicSize;
    while (nl < bytes.size() && bytes[nl] != '\n') ++nl;
    if (nl >= bytes.size()) return nullptr;
    auto header = engine::ParseUntrusted(std::string_view(
        reinterpret_cast<const char*>(bytes.data()) + kMagicSize, nl - kMagicSize));
    if (header.is_discarded() || !header.is_object() || !header.contains("assets") ||
        !header["assets"].is_array() || header["assets"].size() > kMaxAssets)
        return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    if (header.contains("name") && header["name"].is_string())
        bundle->name_ = header["name"].get<std::string>();
    // pos stays at or below bytes.size() throughout the loop, so the subtraction in the size test
    // cannot wrap.
    size_t pos = nl + 1;
    for (const auto& a : header["assets"]) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() ||
            !a.contains("size") || !a["size"].is_number_unsigned())
            return nullptr;
        const auto size = a["size"].get<uint64_t>();
        // Compares with what is left instead of adding to pos, which a huge declared size could
        // overflow. With 100 bytes and pos at 90, a size of 20 exceeds the remaining 10 and the
        // whole bundle is refused.
        if (size > bytes.size() - pos) return nullptr;
        const std::string assetName = a["name"].get<std::string>();
        // A repeated name is listed once, at its first place, while the later bytes replace the
        // earlier ones. The test must come before the assignment below, which creates the entry.
        if (!bundle->assets_.count(assetName)) bundle->order_.push_back(assetName);
        bundle->assets_[assetName] =
            std::string(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                        bytes.begin() + static_cast<std::ptrdiff_t>(pos + size));
        pos += size;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    auto bytes = engine::Files::ReadBytes(path);
    return bytes ? LoadFromMemory(*bytes) : nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return unloaded_ ? std::vector<std::string>{} : order_;
}

std::vector<std::string> AssetBundle::GetAllAssetBundles() const {
    std::vector<std::string> names;
    auto it = assets_.find(kManifestAsset);
    if (unloaded_ || it == assets_.end()) return names;
    auto j = engine::ParseUntrusted(it->second);
    if (j.is_discarded() || !j.is_object() || !j.contains("bundles") || !j["bundles"].is_array())
        return names;
    // Entries that are not strings are skipped; the rest of the list still counts.
    for (const auto& n : j["bundles"])
        if (n.is_string()) names.push_back(n.get<std::string>());
    return names;
}

void AssetBundle::Unload(bool) {
    unloaded_ = true;
    // order_ keeps its names, which is why GetAllAssetNames has to look at the flag.
    assets_.clear();
}

}  // namespace VemroAssetBundle
