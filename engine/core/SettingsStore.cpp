#include "engine/core/SettingsStore.h"

#include <cmath>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
}  // namespace

SettingsStore::SettingsStore(const fs::path& file) : file_(Files::InData(file)) {
    Load();
}

fs::path SettingsStore::CorruptName() const {
    for (int n = 1;; ++n) {
        fs::path p = file_;
        p += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(p, ec)) {
            return p;
        }
    }
}

void SettingsStore::Load() {
    // Temporary files of writes that never reached their rename are garbage.
    std::error_code ec;
    const std::string tempPrefix = file_.filename().string() + std::string(Files::kTempMarker);
    for (const fs::path& f : Files::ListFiles(file_.parent_path())) {
        if (Text::StartsWith(f.filename().string(), tempPrefix)) {
            Log::Warning("SettingsStore - removing an unfinished write ", f.string());
            fs::remove(f, ec);
        }
    }

    if (!fs::exists(file_, ec)) {
        return;
    }
    if (!fs::is_regular_file(file_, ec)) {
        Log::Error("SettingsStore - ", file_.string(), " is not a file; starting empty");
        return;
    }
    // A failed read says nothing about the content: try again before giving up.
    std::optional<std::string> text;
    for (int attempt = 0; attempt < kReadAttempts && !text; ++attempt) {
        text = Files::ReadText(file_);
    }
    if (!text) {
        // The file may hold good data: keep it where it is and never replace it with a store
        // that has not seen it.
        unreadable_ = true;
        Log::Error("SettingsStore - cannot read ", file_.string(),
                   "; starting empty, the file is kept and not saved over");
        return;
    }
    std::string error;
    JsonNode root = JsonNode::Parse(*text, &error);
    bool corrupt = !root.IsObject();
    for (const char* section : {kInt, kFloat, kString}) {
        const JsonNode& s = root[section];
        if (!s.IsNull() && !s.IsObject()) {
            corrupt = true;
            error = std::string("\"") + section + "\" is not an object";
        }
    }
    if (corrupt) {
        fs::path aside = CorruptName();
        Log::Error("SettingsStore - ", file_.string(), " does not parse (", error, "); kept as ",
                   aside.string(), ", starting empty");
        if (!Files::Move(file_, aside)) {
            Log::Error("SettingsStore - could not keep ", file_.string(), " aside");
        }
        return;
    }

    bool badEntries = false;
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
    if (badEntries) {
        // Keep the original: the next Save drops the entries that could not be read.
        fs::path aside = CorruptName();
        fs::copy_file(file_, aside, ec);
        Log::Error("SettingsStore - ", file_.string(), " has entries of the wrong type or in an",
                   " unknown section; skipped, the file is copied to ", aside.string());
    }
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

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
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
    if (unreadable_) {
        Log::Error("SettingsStore - not saving over ", file_.string(),
                   ", which could not be read; the changes stay in memory");
        return false;
    }
    std::error_code ec;
    if (!dirty_ && fs::exists(file_, ec)) {
        return true;
    }
    JsonNode ints = JsonNode::Object(), floats = JsonNode::Object(), strings = JsonNode::Object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            ints.Set(key, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            floats.Set(key, std::isfinite(*f) ? JsonNode(*f) : JsonNode(Text::ToString(*f)));
        } else {
            strings.Set(key, std::get<std::string>(value));
        }
    }
    JsonNode root = JsonNode::Object();
    root.Set(kInt, std::move(ints)).Set(kFloat, std::move(floats)).Set(kString, std::move(strings));
    if (!Files::WriteTextAtomic(file_, root.ToString())) {
        Log::Error("SettingsStore - could not save ", file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
