#pragma once
// A record that the save store keeps. The record owns the text form of its data; the store only
// passes it through.
#include <string>

namespace AFramework {

class ISaveData {
public:
    virtual ~ISaveData() = default;

    // The record's data object in its own JSON form.
    virtual std::string GetData() = 0;
    // The saved text of the record, or "" when there is none (start from defaults).
    virtual void SetData(const std::string& data) = 0;
    // False when a saved text is damaged: the store then hands over the backup's text for this
    // record instead, and does not move the damaged file over its backup.
    virtual bool CanRead(const std::string& data) const {
        (void)data;
        return true;
    }
    // Registers the record with SaveGameManager under its name and group.
    virtual void RegisterSaveData() = 0;
    // True when the record changed since it was last written.
    virtual bool DataChanged() const = 0;
    virtual void DataChanged(bool changed) = 0;
};

}  // namespace AFramework
