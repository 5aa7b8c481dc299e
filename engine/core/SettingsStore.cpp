#include "engine/core/SettingsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// Floats by their bits: -0 and 0 are saved as different texts.
template <class V>
bool SameValue(const V& a, const V& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}
}  // namespace

SettingsStore::SettingsStore(const fs::path& file)
    : backed_(file, "SettingsStore",
              {.moveAsideNotAFile = true,
               .reportMissing = false,
               .damaged = "does not parse",
               .backupDamaged = "does not parse either"}) {
    Load();
}

void SettingsStore::Load() {
    bool badEntries = false;
    const auto text = backed_.Load([&](const std::string& t, std::string& error) {
        values_.clear();
        badEntries = false;
        if (Read(t, error, badEntries)) return true;
        values_.clear();
        return false;
    });
    if (!text) values_.clear();
    // Entries of the main file that could not be read: the original is kept, and the next Save
    // drops them.
    if (text && badEntries && !backed_.FromBackup()) {
        const auto aside = backed_.CopyAside();
        Log::Report("SettingsStore - ", File().string(), " has entries of the wrong type or in an",
                    " unknown section; skipped, ",
                    aside ? "the file is copied to " + aside->string()
                          : std::string("the file could not be copied aside"));
    }
}

bool SettingsStore::Read(const std::string& text, std::string& error, bool& badEntries) {
    JsonNode root = JsonNode::Parse(text, &error);
    if (!root.IsObject()) {
        if (error.empty()) error = "not an object";
        return false;
    }
    for (const char* section : {kInt, kFloat, kString}) {
        const JsonNode& s = root[section];
        if (!s.IsNull() && !s.IsObject()) {
            error = std::string("\"") + section + "\" is not an object";
            return false;
        }
    }

    // A section of another name is a damaged section name (or a newer file): what it holds is
    // not read, so the original is kept like a file with entries of the wrong type.
    for (const std::string& section : root.Keys()) {
        if (section != kInt && section != kFloat && section != kString) {
            badEntries = true;
        }
    }
    const JsonNode& ints = root[kInt];
    for (size_t i = 0; i < ints.Count(); ++i) {
        int v = 0;
        if (ints[i].IsNumber() && Text::ParseInt(ints[i].Value(), v)) {
            values_[ints.Keys()[i]] = v;
        } else {
            badEntries = true;
        }
    }
    const JsonNode& floats = root[kFloat];
    for (size_t i = 0; i < floats.Count(); ++i) {
        float v = 0;
        const JsonNode& n = floats[i];
        if ((n.IsNumber() || n.IsString()) && Text::ParseFloat(n.Value(), v)) {
            values_[floats.Keys()[i]] = v;
        } else {
            badEntries = true;
        }
    }
    const JsonNode& strings = root[kString];
    for (size_t i = 0; i < strings.Count(); ++i) {
        if (strings[i].IsString()) {
            values_[strings.Keys()[i]] = strings[i].Value();
        } else {
            badEntries = true;
        }
    }
    return true;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(defaultValue);
    }
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (SameValue(it->second, value)) {
        // The same type and value again (start-up writes many back as they were read): nothing
        // new to save, so no write and no sync for it.
        return;
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    if (!values_.empty()) {
        dirty_ = true;
    }
    values_.clear();
}

bool SettingsStore::Save() {
    if (backed_.Unreadable()) {
        Log::Error("SettingsStore - not saving over ", File().string(),
                   ", which could not be read; the changes stay in memory");
        return false;
    }
    std::error_code ec;
    if (!dirty_ && fs::exists(File(), ec)) {
        return true;
    }
    JsonNode ints = JsonNode::Object(), floats = JsonNode::Object(), strings = JsonNode::Object();
    for (const auto& [key, value] : values_) {
        // The map's keys are distinct: no lookup per key (a store of many keys saves in time
        // linear in them).
        if (const int* i = std::get_if<int>(&value)) {
            ints.AddMember(key, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            floats.AddMember(key, std::isfinite(*f) ? JsonNode(*f) : JsonNode(Text::ToString(*f)));
        } else {
            strings.AddMember(key, std::get<std::string>(value));
        }
    }
    JsonNode root = JsonNode::Object();
    root.Set(kInt, std::move(ints)).Set(kFloat, std::move(floats)).Set(kString, std::move(strings));
    if (!backed_.Save(root.ToString())) {
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
