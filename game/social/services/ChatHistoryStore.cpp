#include "game/social/services/ChatHistoryStore.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"

namespace ChatHistoryStore {

std::filesystem::path FileOf(const std::string& channel) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr size_t kMaxName = 96;
    std::string name;
    for (unsigned char c : channel) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-') {
            name.push_back(static_cast<char>(c));
        } else {
            name += '%';
            name += kHex[c >> 4];
            name += kHex[c & 15];
        }
    }
    if (name.empty()) name = "%";
    if (name.size() > kMaxName) {
        uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same on every build
        for (unsigned char c : channel) hash = (hash ^ c) * 1099511628211ull;
        std::string tail;
        for (int i = 0; i < 16; ++i) tail += kHex[(hash >> (60 - 4 * i)) & 15];
        name = name.substr(0, kMaxName - 17) + "~" + tail;
    }
    return std::filesystem::path(kFolder) / (name + ".json");
}

std::optional<std::string> Load(engine::BackedUpFile& file) {
    return file.Load([](const std::string& text, std::string& error) {
        if (text.size() > kMaxFileBytes) {
            error = "larger than a chat history can be";
            return false;
        }
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        if (!doc.is_object()) {
            error = doc.is_discarded() ? "not JSON" : "not an object";
            return false;
        }
        return true;
    });
}

std::optional<std::string> OldHistory(const std::string& settingsKey) {
    if (!engine::PlayerPrefs::HasKey(settingsKey)) return std::nullopt;
    return engine::PlayerPrefs::GetString(settingsKey);
}

void ForgetOldHistory(const std::string& settingsKey) {
    if (engine::PlayerPrefs::HasKey(settingsKey)) engine::PlayerPrefs::DeleteKey(settingsKey);
}

void Delete(const engine::BackedUpFile& file) {
    engine::Files::Delete(file.File());
    engine::Files::Delete(file.Backup());
}

}  // namespace ChatHistoryStore
