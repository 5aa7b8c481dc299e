#pragma once
// The key-value settings store (the engine's "player prefs"): integers, floats and texts under
// text keys. Each key holds one type; reading it as another type gives the caller's default, and
// writing it with another type replaces it.
//
// The store is read from its JSON file at construction and kept in memory; writes stay in memory
// until Save (the engine saves on pause, on focus loss and on quit); writing a key's own value
// again changes nothing to save. Save writes the new file
// whole beside the old one ("<name>.new"), then moves the old file to "<name>.bak" and the new
// one into place, so a kill at any moment leaves a complete main file, or a complete ".new" that
// the next load finishes moving, and the backup holds the save before. A file that does not parse
// or fails the check of its sections is kept aside as "<name>.corrupt-<n>" and never overwritten;
// the store then loads the backup (one save older), or starts empty when that fails too, and logs
// one error line. Anything but a file in its place (a folder) is moved aside under the same name
// and the backup loaded likewise. A file that is there but cannot be read (after a few attempts)
// is left in place: the store starts empty and Save refuses to replace it, so a read error never
// turns into lost data. The file is kept by engine::BackedUpFile. Main thread only.
//
// File: {"int":{"key":1},"float":{"key":1.5},"string":{"key":"text"}}, keys sorted; floats in
// their shortest round-trip text, "NaN"/"Infinity"/"-Infinity" as strings.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/BackedUpFile.h"

namespace engine {

class SettingsStore {
public:
    // `file` relative to the data folder unless absolute.
    explicit SettingsStore(const std::filesystem::path& file);

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file when anything changed since the last save (or the file is
    // missing); false when the write failed (the changes stay in memory and pending).
    bool Save();

    const std::filesystem::path& File() const { return backed_.File(); }
    bool HasUnsavedChanges() const { return dirty_; }
    // True when the file exists but could not be read; Save then fails.
    bool Unreadable() const { return backed_.Unreadable(); }
    size_t Count() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    // Fills values_ from a file's text; false (with the reason) when it does not parse or a
    // section is not an object. badEntries is set when some entries could not be read.
    bool Read(const std::string& text, std::string& error, bool& badEntries);
    void Set(std::string_view key, Value value);

    // The file, its backup, its interrupted save and the copies kept aside.
    BackedUpFile backed_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
