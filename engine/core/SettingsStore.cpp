#include "engine/core/SettingsStore.h"

#include <cmath>
#include <optional>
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

SettingsStore::SettingsStore(const fs::path& file)
    : file_(Files::InData(file)),
      backup_(file_.string() + ".bak"),
      pending_(file_.string() + ".new") {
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

namespace {
// A failed read says nothing about the content: try again before giving up.
std::optional<std::string> ReadWithRetries(const fs::path& file, int attempts) {
    std::optional<std::string> text;
    for (int attempt = 0; attempt < attempts && !text; ++attempt) {
        text = Files::ReadText(file);
    }
    return text;
}
}  // namespace

bool SettingsStore::Rotate() {
    const bool hadMain = Files::Exists(file_);
    std::error_code ec;
    if (hadMain && !fs::is_regular_file(file_, ec)) {
        return false;  // not ours to move
    }
    if (hadMain && !Files::Move(file_, backup_)) {
        return false;
    }
    if (!Files::Move(pending_, file_)) {
        // Put the old file back: the backup slot then holds it too, which is still a good file.
        if (hadMain) {
            Files::Move(backup_, file_);
        }
        return false;
    }
    return true;
}

void SettingsStore::Load() {
    // Temporary files of writes that never reached their rename are garbage.
    std::error_code ec;
    const std::string tempPrefix = file_.filename().string() + std::string(Files::kTempMarker);
    const std::string pendingTempPrefix =
        pending_.filename().string() + std::string(Files::kTempMarker);
    for (const fs::path& f : Files::ListFiles(file_.parent_path())) {
        const std::string name = f.filename().string();
        if (Text::StartsWith(name, tempPrefix) || Text::StartsWith(name, pendingTempPrefix)) {
            Log::Warning("SettingsStore - removing an unfinished write ", f.string());
            fs::remove(f, ec);
        }
    }
    // A folder (or anything else but a file) in the file's place holds no settings: it is moved
    // aside whole, so the backup or an interrupted save loads and the next save can put a file
    // there again.
    std::optional<fs::path> notAFile;
    if (fs::exists(file_, ec) && !fs::is_regular_file(file_, ec)) {
        fs::path aside = CorruptName();
        if (!Files::Move(file_, aside)) {
            Log::Report("SettingsStore - ", file_.string(),
                        " is not a file and cannot be moved aside; ", LoadBackup(),
                        ", not saved over it");
            return;
        }
        notAFile = aside;
    }
    // A save that died after its new file was complete: finish it.
    if (Files::Exists(pending_)) {
        Log::Warning("SettingsStore - finishing an interrupted save of ", file_.string());
        if (!Rotate()) {
            Log::Error("SettingsStore - could not finish the save of ", file_.string());
        }
    }

    if (notAFile) {
        Log::Report("SettingsStore - ", file_.string(), " is not a file; moved to ",
                    notAFile->string(), ", ",
                    fs::exists(file_, ec) ? "loading the interrupted save" : LoadBackup());
    }
    if (!fs::exists(file_, ec)) {
        // Only the backup left (the main file was kept aside as damaged): one save older.
        if (!notAFile && Files::Exists(backup_)) {
            Log::Warning("SettingsStore - ", file_.string(), " is missing; ", LoadBackup());
        }
        return;
    }
    std::optional<std::string> text = ReadWithRetries(file_, kReadAttempts);
    if (!text) {
        // The file may hold good data: keep it where it is and never replace it with a store
        // that has not seen it.
        unreadable_ = true;
        Log::Report("SettingsStore - cannot read ", file_.string(),
                    "; starting empty, the file is kept and not saved over");
        return;
    }
    std::string error;
    bool badEntries = false;
    if (!Read(*text, error, badEntries)) {
        fs::path aside = CorruptName();
        const bool kept = Files::Move(file_, aside);
        values_.clear();
        Log::Report("SettingsStore - ", file_.string(), " does not parse (", error, "); ",
                    kept ? "kept as " + aside.string() : std::string("could not be kept aside"),
                    ", ", LoadBackup());
        return;
    }
    if (badEntries) {
        // Keep the original: the next Save drops the entries that could not be read.
        fs::path aside = CorruptName();
        fs::copy_file(file_, aside, ec);
        Log::Report("SettingsStore - ", file_.string(), " has entries of the wrong type or in an",
                    " unknown section; skipped, the file is copied to ", aside.string());
    }
}

std::string SettingsStore::LoadBackup() {
    if (!Files::Exists(backup_)) {
        return "starting empty";
    }
    std::optional<std::string> text = ReadWithRetries(backup_, kReadAttempts);
    if (!text) {
        return "the backup cannot be read, starting empty";
    }
    std::string error;
    bool badEntries = false;
    if (!Read(*text, error, badEntries)) {
        values_.clear();
        fs::path aside = CorruptName();
        Files::Move(backup_, aside);
        return "the backup does not parse either (kept as " + aside.string() + "), starting empty";
    }
    return "loaded the backup " + backup_.string();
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
    // The new file is written whole before the old one moves to the backup slot.
    if (!Files::WriteTextAtomic(pending_, root.ToString())) {
        Log::Error("SettingsStore - could not save ", file_.string());
        return false;
    }
    if (!Rotate()) {
        Files::Delete(pending_);
        Log::Error("SettingsStore - could not replace ", file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
