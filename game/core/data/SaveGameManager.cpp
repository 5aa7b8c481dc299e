#include "game/core/data/SaveGameManager.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/utils/Utility.h"

namespace AFramework {
namespace {

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += len;
    }
    return true;
}

std::string PathOf(const std::string& fileName) { return Utility::GetSavePath() + fileName; }

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

}  // namespace

ISaveData* SaveGameManager::SavedRecord::Get() const {
    if (watched && !owner) return nullptr;
    return record;
}

void SaveGameManager::Register(SaveGameDictionary& group, const std::string& name,
                               ISaveData* record) {
    SavedRecord slot;
    slot.record = record;
    if (auto* object = dynamic_cast<engine::Object*>(record)) {
        slot.owner = object;
        slot.watched = true;
    }
    group[name] = slot;
}

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* record) {
    Register(mMandatory, name, record);
}

void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* record) {
    Register(mOptional, name, record);
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    if (mandatory) SaveGroup(mMandatory, MANDATORY_SAVE_NAME, hasBackup);
    if (optional) SaveGroup(mOptional, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::SaveGroup(SaveGameDictionary& group, const char* fileName, bool hasBackup) {
    const auto entries = group.Entries();  // a record may register while we call it
    bool changed = false;
    for (const auto& [name, slot] : entries) {
        if (ISaveData* r = slot.Get(); r && r->DataChanged()) changed = true;
    }
    if (!changed) return;
    if (std::find(mUnreadable.begin(), mUnreadable.end(), fileName) != mUnreadable.end()) {
        // The records hold defaults, not what the unreadable file keeps.
        engine::Log::Error("SaveGameManager - not saving over ", fileName,
                           ", which could not be read");
        return;
    }

    LoadGameDictionary dictionary;
    std::vector<ISaveData*> written;
    for (const auto& [name, slot] : entries) {
        ISaveData* r = slot.Get();
        if (!r) {
            engine::Log::Warning("SaveGameManager - record ", name, " is gone; not saved");
            continue;
        }
        dictionary[name] = r->GetData();
        r->DataChanged(false);
        written.push_back(r);
    }
    std::string text;
    if (!ToJson(dictionary, text) || !SaveToFile(fileName, Bytes(text), hasBackup)) {
        // Nothing reached the disk: the records still hold unsaved changes.
        for (ISaveData* r : written) r->DataChanged(true);
    }
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadGroup(mMandatory, MANDATORY_SAVE_NAME, false);
    if (optional) LoadGroup(mOptional, OPTIONAL_SAVE_NAME, true);
}

void SaveGameManager::LoadGroup(SaveGameDictionary& group, const char* fileName,
                                bool logParseError) {
    ClearUnfinishedWrites(fileName);
    const std::string mainPath = PathOf(fileName);
    const std::string backupPath = PathOf(std::string("_") + fileName);
    const bool hasMain = engine::Files::Exists(mainPath);
    const bool hasBackup = engine::Files::Exists(backupPath);
    std::vector<uint8_t> bytes;
    LoadGameDictionary dictionary;
    bool parsed = !hasMain && !hasBackup;  // nothing saved yet: an empty group
    bool mainDamaged = false;
    bool unreadable = false;
    if (hasMain) {
        if (!ReadFile(mainPath, bytes)) {
            unreadable = true;
        } else if (FromJson(std::string(bytes.begin(), bytes.end()), dictionary)) {
            parsed = true;
        } else {
            mainDamaged = true;
        }
    }
    if (!parsed && hasBackup) {
        // A damaged or unreadable main file (or one scrambled on another device): the backup
        // may still hold the previous good save.
        if (!ReadFile(backupPath, bytes)) {
            unreadable = true;
        } else if (FromJson(std::string(bytes.begin(), bytes.end()), dictionary)) {
            parsed = true;
            if (hasMain) {
                engine::Log::Warning("SaveGameManager - ", fileName,
                                     " could not be used; loaded its backup");
            }
        }
    }
    SetUnreadable(fileName, !parsed && unreadable);
    if (!parsed) {
        dictionary.Clear();
        if (unreadable) {
            engine::Log::Report("SaveGameManager - ", fileName,
                                " cannot be read; the group loads as empty and is not saved over");
        } else if (logParseError) {
            engine::Log::Report("SaveGameManager - ", fileName,
                                " does not parse; the group loads as empty");
        }
    }
    // Kept for whoever can still recover it; the next save would otherwise move it over the
    // backup, the last good copy.
    if (mainDamaged && !unreadable) KeepAside(mainPath);

    // A record that finds its text damaged gets the backup's text for it. The main file then
    // holds a damaged record: it is kept aside and not moved over the backup by the next save.
    std::optional<LoadGameDictionary> backup;
    bool recordDamaged = false;
    // The damaged records and the text each holds now, for the repaired file.
    std::vector<std::pair<std::string, std::string>> repairs;
    const auto entries = group.Entries();
    for (const auto& [name, slot] : entries) {
        ISaveData* r = slot.Get();
        if (!r) continue;
        const std::string* saved = dictionary.Find(name);
        if (saved && !saved->empty() && !r->CanRead(*saved) && hasMain && !mainDamaged) {
            recordDamaged = true;
            if (!backup) {
                backup.emplace();
                std::vector<uint8_t> backupBytes;
                if (!engine::Files::Exists(backupPath) || !ReadFile(backupPath, backupBytes) ||
                    !FromJson(std::string(backupBytes.begin(), backupBytes.end()), *backup)) {
                    backup->Clear();
                }
            }
            const std::string* older = backup->Find(name);
            if (older && !older->empty() && r->CanRead(*older)) {
                engine::Log::Warning("SaveGameManager - record ", name, " of ", fileName,
                                     " is damaged; loaded it from the backup");
                saved = older;
                repairs.emplace_back(name, *older);
            } else {
                engine::Log::Report("SaveGameManager - record ", name, " of ", fileName,
                                    " is damaged and has no good backup");
                r->SetData(*saved);
                // What it made of the text, or no text at all (its defaults) when that is
                // still damaged.
                std::string now = r->GetData();
                repairs.emplace_back(name, r->CanRead(now) ? std::move(now) : std::string());
                continue;
            }
        }
        r->SetData(saved ? *saved : std::string());
    }
    SetDamaged(fileName, mainDamaged || recordDamaged);
    // Once the damaged file is kept, the main file gets the records as they were loaded;
    // otherwise it would be found damaged and copied aside again at every launch until a record
    // changed. The backup stays as it is.
    if (recordDamaged && KeepCopy(mainPath)) Repair(fileName, dictionary, repairs);
}

void SaveGameManager::Repair(const std::string& fileName, LoadGameDictionary& dictionary,
                             const std::vector<std::pair<std::string, std::string>>& repairs) {
    for (const auto& [name, text] : repairs) dictionary[name] = text;
    std::string text;
    if (ToJson(dictionary, text) && SaveToFile(fileName, Bytes(text), true)) {
        engine::Log::Warning("SaveGameManager - ", fileName, " is repaired");
    }
}

void SaveGameManager::KeepAside(const std::string& path) {
    for (int n = 1;; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (engine::Files::Exists(aside)) continue;
        // Kept for whoever can still recover it; the next save would otherwise replace it.
        if (engine::Files::Move(path, aside)) {
            engine::Log::Report("SaveGameManager - the damaged file is kept as ", aside);
        }
        return;
    }
}

bool SaveGameManager::KeepCopy(const std::string& path) {
    for (int n = 1;; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (engine::Files::Exists(aside)) continue;
        const auto bytes = engine::Files::ReadBytes(path);
        if (bytes && engine::Files::WriteBytesAtomic(aside, *bytes)) {
            engine::Log::Report("SaveGameManager - the file with a damaged record is copied to ",
                                aside);
            return true;
        }
        return false;
    }
}

void SaveGameManager::ClearUnfinishedWrites(const std::string& fileName) {
    // A write that died before its rename leaves the temporary file of "<name>.new" behind.
    const std::string prefix = fileName + ".new" + std::string(engine::Files::kTempMarker);
    for (const auto& f : engine::Files::ListFiles(Utility::GetSavePath())) {
        if (f.filename().string().rfind(prefix, 0) == 0) engine::Files::Delete(f);
    }
    // "<name>.new" itself is only ever complete: a save killed after writing it is finished.
    const std::string path = PathOf(fileName);
    if (engine::Files::Exists(path + ".new")) {
        engine::Log::Warning("SaveGameManager - finishing an interrupted save of ", fileName);
        if (!Replace(fileName, true)) {
            engine::Log::Error("SaveGameManager - could not finish the save of ", fileName);
        }
    }
}

bool SaveGameManager::Replace(const std::string& fileName, bool hasBackup) {
    const std::string path = PathOf(fileName);
    const std::string backup = PathOf("_" + fileName);
    const std::string pending = path + ".new";
    const bool rotate = hasBackup && engine::Files::Exists(path) &&
                        std::find(mDamaged.begin(), mDamaged.end(), fileName) == mDamaged.end();
    if (rotate && !engine::Files::Move(path, backup)) {
        engine::Log::Error("SaveGameManager - could not keep the backup of ", fileName);
        return false;
    }
    if (!engine::Files::Move(pending, path)) {
        engine::Log::Error("SaveGameManager - could not replace ", fileName);
        return false;
    }
    SetDamaged(fileName, false);
    return true;
}

void SaveGameManager::SetDamaged(const std::string& fileName, bool damaged) {
    std::erase(mDamaged, fileName);
    if (damaged) mDamaged.push_back(fileName);
}

void SaveGameManager::SetUnreadable(const std::string& fileName, bool unreadable) {
    std::erase(mUnreadable, fileName);
    if (unreadable) mUnreadable.push_back(fileName);
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    mMandatory.Clear();
    mOptional.Clear();
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    const bool main = engine::Files::Delete(PathOf(fileName));
    const bool backup = engine::Files::Delete(PathOf("_" + fileName));
    if (main && backup) return true;
    engine::Log::Error("SaveGameManager - could not delete ", fileName);
    return false;
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<uint8_t> bytes,
                                 bool hasBackup) {
    const std::string pending = PathOf(fileName) + ".new";
    SimpleEncrypt(bytes);
    if (!engine::Files::WriteBytesAtomic(pending, bytes)) {
        engine::Log::Error("SaveGameManager - could not write ", fileName);
        return false;
    }
    if (!Replace(fileName, hasBackup)) {
        engine::Files::Delete(pending);
        return false;
    }
    return true;
}

bool SaveGameManager::ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    // A failed read says nothing about the content: try again before falling back.
    std::optional<std::vector<uint8_t>> data;
    for (int attempt = 0; attempt < kReadAttempts && !data; ++attempt) {
        data = engine::Files::ReadBytes(path);
    }
    if (!data) {
        engine::Log::Error("SaveGameManager - could not read ", path);
        return false;
    }
    bytes = std::move(*data);
    SimpleEncrypt(bytes);
    return true;
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<uint8_t>& bytes,
                                   bool /*hasBackup*/) {
    const std::string path = PathOf(fileName);
    if (engine::Files::Exists(path)) return ReadFile(path, bytes);
    const std::string backup = PathOf("_" + fileName);
    if (engine::Files::Exists(backup)) return ReadFile(backup, bytes);
    return false;
}

void SaveGameManager::SimpleEncrypt(std::vector<uint8_t>& buffer) {
    SimpleEncrypt(buffer, Utility::GetUDID());
}

void SaveGameManager::SimpleEncrypt(std::vector<uint8_t>& buffer, std::string_view key) {
    if (key.empty()) {
        engine::Log::Error("SaveGameManager - empty device identifier; data left unscrambled");
        return;
    }
    for (size_t i = 0; i < buffer.size(); ++i) {
        buffer[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    }
}

std::string SaveGameManager::StringToEncryptBase64(const std::string& text) {
    std::vector<uint8_t> bytes = Bytes(text);
    SimpleEncrypt(bytes);
    return engine::Base64::Encode(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& text) {
    // White space is skipped, as the platform's decoder does.
    auto bytes = engine::Base64::Decode(text, engine::Base64::Spaces::Skip);
    if (!bytes) {
        engine::Log::Error("SaveGameManager - EncryptBase64ToString: not Base64");
        return {};
    }
    SimpleEncrypt(*bytes);
    std::string out(bytes->begin(), bytes->end());
    if (!IsValidUtf8(out)) {
        engine::Log::Error("SaveGameManager - EncryptBase64ToString: not UTF-8 text");
        return {};
    }
    return out;
}

bool SaveGameManager::ToJson(LoadGameDictionary& dictionary, std::string& out) {
    dictionary.OnBeforeSerialize();
    nlohmann::ordered_json j;
    j["_keys"] = dictionary._keys;
    j["_values"] = dictionary._values;
    dictionary._keys.clear();
    dictionary._values.clear();
    try {
        out = j.dump();
    } catch (const std::exception& e) {
        // A record handed over text that is not UTF-8.
        engine::Log::Error("SaveGameManager - could not write the records: ", e.what());
        return false;
    }
    return true;
}

bool SaveGameManager::FromJson(std::string_view text, LoadGameDictionary& out) {
    const auto j = engine::ParseUntrusted(text);
    if (j.is_discarded() || !j.is_object()) return false;
    // The store writes these two fields only: another name is a damaged one, whose list would
    // otherwise be dropped without a word.
    for (const auto& [field, value] : j.items()) {
        if (field != "_keys" && field != "_values") return false;
    }
    LoadGameDictionary result;
    for (const char* field : {"_keys", "_values"}) {
        if (!j.contains(field)) continue;
        const auto& list = j.at(field);
        if (!list.is_array()) return false;
        auto& target = std::string_view(field) == "_keys" ? result._keys : result._values;
        for (const auto& item : list) {
            if (!item.is_string()) return false;
            target.push_back(item.get<std::string>());
        }
    }
    result.OnAfterDeserialize();
    out = std::move(result);
    return true;
}

}  // namespace AFramework
