#pragma once
// The save store: named records of other components, in two scrambled files (a mandatory and an
// optional group) under the save folder, each with a "_" backup. A group is written only when
// one of its records reports a change; a load hands every registered record its saved text.
//
// Files hold the UTF-8 JSON {"_keys": [names], "_values": [record texts]} XOR-ed with the device
// identifier; there is no header or checksum, so a file that does not parse is the only sign of
// damage (or of a file from another device). A group whose file does not parse loads its backup,
// or loads as empty when neither does; the damaged file is kept aside as "<name>.corrupt-<n>".
// A record that finds its own text damaged (ISaveData::CanRead) gets the backup's text; the file
// holding the damaged record is copied aside, then written again with the texts the records got
// (never moved over the backup). Reads are tried again before they count as failed; a group
// whose files exist but cannot be read loads as empty and is not saved over until a load reads
// them. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/base/Singleton.h"
#include "game/core/data/ISaveData.h"
#include "game/core/data/SerializableDictionaryBase.h"

namespace AFramework {

class SaveGameManager : public Singleton<SaveGameManager> {
public:
    // A registered record. Records that are scene components are watched, so one destroyed
    // since it registered is skipped instead of being called.
    struct SavedRecord {
        ISaveData* record = nullptr;
        engine::Ref<engine::Object> owner;
        bool watched = false;
        // The record, or null once its component is gone.
        ISaveData* Get() const;
    };
    class SaveGameDictionary : public SerializableDictionaryBase<std::string, SavedRecord> {};
    // Record name -> the record's saved text.
    class LoadGameDictionary : public SerializableDictionaryBase<std::string, std::string> {};

    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    // A second registration under a name replaces the first.
    void RegisterMandatoryData(const std::string& name, ISaveData* record);
    void RegisterOptionalData(const std::string& name, ISaveData* record);

    // Writes each selected group that has a changed record.
    void Save(bool mandatory, bool optional, bool hasBackup);
    // Reads each selected group and hands every registered record its text ("" when none).
    void Load(bool mandatory, bool optional);
    // Deletes both files and their backups and empties both registries.
    void DeleteAll();
    // Deletes the file and its "_" backup; false (logged) when one of them stays.
    bool DeleteSave(const std::string& fileName);

    // Writes the scrambled bytes as the whole file. The new content goes to a temporary file
    // first; only once it is complete is the current file moved to the backup (when hasBackup)
    // and the new one renamed into place. False (logged) on any failure.
    bool SaveToFile(const std::string& fileName, std::vector<uint8_t> bytes, bool hasBackup);
    // Reads and unscrambles the file, or its "_" backup when the file is missing. hasBackup has
    // no effect. False when neither exists or the read fails (logged).
    bool LoadFromFile(const std::string& fileName, std::vector<uint8_t>& bytes, bool hasBackup);

    // XOR with the device identifier's bytes; applying it twice restores the buffer.
    static void SimpleEncrypt(std::vector<uint8_t>& buffer);
    // The same with a given key. An empty key leaves the buffer as it is (logged).
    static void SimpleEncrypt(std::vector<uint8_t>& buffer, std::string_view key);

    // UTF-8 bytes of the text, scrambled, in standard Base64.
    static std::string StringToEncryptBase64(const std::string& text);
    // The reverse; "" (logged) when the Base64 or the unscrambled UTF-8 is not valid.
    static std::string EncryptBase64ToString(const std::string& text);

    // The registries, for inspection.
    const SaveGameDictionary& Mandatory() const { return mMandatory; }
    const SaveGameDictionary& Optional() const { return mOptional; }

    // The JSON text of a dictionary, and its parse (false when the text is not one: an object
    // with no fields but "_keys" and "_values", each a list of texts when present).
    static bool ToJson(LoadGameDictionary& dictionary, std::string& out);
    static bool FromJson(std::string_view text, LoadGameDictionary& out);

private:
    void Register(SaveGameDictionary& group, const std::string& name, ISaveData* record);
    void SaveGroup(SaveGameDictionary& group, const char* fileName, bool hasBackup);
    void LoadGroup(SaveGameDictionary& group, const char* fileName, bool logParseError);
    static bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes);
    static void KeepAside(const std::string& path);
    // Copies the file aside as "<name>.corrupt-<n>"; false when the copy failed.
    static bool KeepCopy(const std::string& path);
    // Writes the group's file again with the damaged records' texts replaced (the backup's, or
    // what a record without one starts from), leaving the backup as it is.
    void Repair(const std::string& fileName, LoadGameDictionary& dictionary,
                const std::vector<std::pair<std::string, std::string>>& repairs);
    void ClearUnfinishedWrites(const std::string& fileName);
    // Moves the current file to the backup (when hasBackup and the file is not known damaged)
    // and "<name>.new" into place.
    bool Replace(const std::string& fileName, bool hasBackup);
    void SetDamaged(const std::string& fileName, bool damaged);
    void SetUnreadable(const std::string& fileName, bool unreadable);

    static constexpr int kReadAttempts = 3;

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;
    // Group files that exist but could not be read at the last load.
    std::vector<std::string> mUnreadable;
    // Group files whose last load found them (or one of their records) damaged.
    std::vector<std::string> mDamaged;
};

}  // namespace AFramework
