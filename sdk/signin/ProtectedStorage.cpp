#include "sdk/signin/ProtectedStorage.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace sdk {
namespace {
struct State {
    ProtectedStorage storage;
};

std::optional<nlohmann::json> ReadAll() {
    const auto path = engine::Files::InData(ProtectedStorage::kFileName);
    if (!engine::Files::Exists(path)) return nlohmann::json::object();
    auto text = engine::Files::ReadText(path);
    if (!text) return std::nullopt;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        // Kept as it is: a later write would lose whatever it still holds.
        engine::Log::Error("ProtectedStorage - unreadable store");
        return std::nullopt;
    }
    return doc;
}
}  // namespace

ProtectedStorage& ProtectedStorage::Shared() { return engine::PerEngine<State>().storage; }

std::optional<std::string> ProtectedStorage::Get(const std::string& key) {
    if (failReads_ > 0) {
        --failReads_;
        return std::nullopt;
    }
    auto all = ReadAll();
    if (!all) return std::nullopt;
    auto it = all->find(key);
    if (it == all->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool ProtectedStorage::Set(const std::string& key, const std::string& value) {
    if (failWrites_ > 0) {
        --failWrites_;
        return false;
    }
    auto all = ReadAll();
    if (!all) return false;
    (*all)[key] = value;
    return engine::Files::WriteTextAtomic(engine::Files::InData(kFileName), all->dump());
}

bool ProtectedStorage::Remove(const std::string& key) {
    if (failWrites_ > 0) {
        --failWrites_;
        return false;
    }
    auto all = ReadAll();
    if (!all) return false;
    if (all->erase(key) == 0) return true;
    return engine::Files::WriteTextAtomic(engine::Files::InData(kFileName), all->dump());
}

}  // namespace sdk
