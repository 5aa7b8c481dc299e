#pragma once
// The key-value settings store (the engine's "player prefs"): integers, floats and texts under
// text keys. Each key holds one type; reading it as another type gives the caller's default, and
// writing it with another type replaces it.
//
// The store is read from its JSON file at construction and kept in memory; writes stay in memory
// until Save, which replaces the file atomically (Files::WriteTextAtomic). Unsaved writes are
// lost if the process dies. A file that does not parse is kept aside as "<name>.corrupt-<n>" and
// never overwritten: the store then starts empty (and logs). A file that is there but cannot be
// read (after a few attempts) is left in place: the store starts empty and Save refuses to
// replace it, so a read error never turns into lost data. Main thread only.
//
// File: {"int":{"key":1},"float":{"key":1.5},"string":{"key":"text"}}, keys sorted; floats in
// their shortest round-trip text, "NaN"/"Infinity"/"-Infinity" as strings.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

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

    const std::filesystem::path& File() const { return file_; }
    bool HasUnsavedChanges() const { return dirty_; }
    // True when the file exists but could not be read; Save then fails.
    bool Unreadable() const { return unreadable_; }
    size_t Count() const { return values_.size(); }

  private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    // "<name>.corrupt-<n>" with the first free n.
    std::filesystem::path CorruptName() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool unreadable_ = false;
    static constexpr int kReadAttempts = 3;
};

}  // namespace engine
