#include "sdk/signin/ProtectedStorage.h"

#include <nlohmann/json.hpp>

#include "engine/core/BackedUpFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace sdk {
namespace {
struct Held {
    ProtectedStorage storage;
};

constexpr const char* kLog = "ProtectedStorage";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The JSON string literal starting at text[at] (a quote), decoded; `at` moves past it. None
// when it is not a whole, valid literal.
std::optional<std::string> StringAt(const std::string& text, size_t& at) {
    size_t end = at + 1;
    while (end < text.size() && text[end] != '"') {
        if (text[end] == '\\') ++end;
        ++end;
    }
    if (end >= text.size()) return std::nullopt;
    auto literal = nlohmann::json::parse(text.substr(at, end - at + 1), nullptr, false);
    if (!literal.is_string()) return std::nullopt;
    at = end + 1;
    return literal.get<std::string>();
}

// The stored map, or the reason it is not one.
bool ReadMap(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = doc.is_discarded() ? "not JSON" : "not an object";
        return false;
    }
    out.clear();
    for (auto& [key, value] : doc.items())
        if (value.is_string()) out[key] = value.get<std::string>();
    return true;
}
}  // namespace

ProtectedStorage& ProtectedStorage::Shared() { return engine::PerEngine<Held>().storage; }

std::map<std::string, std::string> ProtectedStorage::Salvage(const std::string& text) {
    std::map<std::string, std::string> found;
    size_t at = text.find('"');
    while (at != std::string::npos) {
        size_t next = at;
        auto key = StringAt(text, next);
        if (!key) {
            at = text.find('"', at + 1);
            continue;
        }
        size_t colon = next;
        while (colon < text.size() && IsSpace(text[colon])) ++colon;
        if (colon < text.size() && text[colon] == ':') {
            size_t quote = colon + 1;
            while (quote < text.size() && IsSpace(text[quote])) ++quote;
            if (quote < text.size() && text[quote] == '"') {
                size_t after = quote;
                if (auto value = StringAt(text, after)) {
                    found.emplace(*key, *value);
                    at = text.find('"', after);
                    continue;
                }
            }
        }
        // Not a pair: the text's closing quote may be the opening one of the next key.
        at = text.find('"', next - 1);
    }
    return found;
}

std::optional<std::map<std::string, std::string>> ProtectedStorage::ReadAll() {
    engine::BackedUpFile file(kFileName, kLog);
    std::map<std::string, std::string> all;
    const auto text = file.Load(
        [&all](const std::string& t, std::string& error) { return ReadMap(t, all, error); });
    if (!text) all.clear();
    if (file.Unreadable()) {
        // Reads may still use what the backup holds; writes wait for the file.
        state_ = State::Unreadable;
        if (!text) return std::nullopt;
        return all;
    }
    state_ = State::Ok;
    if (!file.FromBackup() && !file.KeptAside()) {
        // A store written once before backups were kept gets one now.
        if (text && !engine::Files::Exists(file.Backup()))
            engine::Files::WriteTextAtomic(file.Backup(), *text);
        return all;
    }
    // Lost or damaged: the backup is one write older; the damaged text may still hold entries
    // written since, which fill what the backup lacks.
    size_t salvaged = 0;
    if (file.KeptAside())
        if (auto damaged = engine::Files::ReadText(file.Aside()))
            for (auto& [key, value] : Salvage(*damaged))
                if (all.emplace(key, value).second) ++salvaged;
    state_ = State::Recovered;
    engine::Log::Report(kLog, " - recovered ", all.size(), " entries (", salvaged,
                        " from the damaged file)");
    if (!WriteAll(all)) engine::Log::Error(kLog, " - could not write the recovered store back");
    return all;
}

bool ProtectedStorage::WriteAll(const std::map<std::string, std::string>& all) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : all) doc[key] = value;
    const std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::BackedUpFile file(kFileName, kLog);
    if (!file.Save(text)) return false;
    // The backup holds the newest credentials too: a secret written once must survive the loss
    // of the main file.
    if (!engine::Files::WriteTextAtomic(file.Backup(), text))
        engine::Log::Error(kLog, " - could not refresh the backup");
    return true;
}

std::optional<std::string> ProtectedStorage::Get(const std::string& key) {
    if (failReads_ > 0) {
        --failReads_;
        state_ = State::Unreadable;
        return std::nullopt;
    }
    auto all = ReadAll();
    if (!all) return std::nullopt;
    auto it = all->find(key);
    if (it == all->end()) return std::nullopt;
    return it->second;
}

bool ProtectedStorage::Set(const std::string& key, const std::string& value) {
    if (failWrites_ > 0) {
        --failWrites_;
        return false;
    }
    auto all = ReadAll();
    if (!all || state_ == State::Unreadable) return false;
    (*all)[key] = value;
    return WriteAll(*all);
}

bool ProtectedStorage::Remove(const std::string& key) {
    if (failWrites_ > 0) {
        --failWrites_;
        return false;
    }
    auto all = ReadAll();
    if (!all || state_ == State::Unreadable) return false;
    if (all->erase(key) == 0) return true;
    return WriteAll(*all);
}

}  // namespace sdk
