#pragma once
// The "ConfigLevelSetting" record: where a newer level table lies in the cloud file store, its
// version, and whether classic levels use the level table at all.
#include <optional>
#include <string>

class RemoteLevelStorageVersion {
public:
    std::string StorageLocation;
    std::string Version;
    bool UseCsvConfig = false;
    bool UseLocalCsv = false;

    // None for an empty or "null" text (no error), and for text that is not such a record
    // (error set to the reason).
    static std::optional<RemoteLevelStorageVersion> Parse(const std::string& text,
                                                          std::string& error);
};
