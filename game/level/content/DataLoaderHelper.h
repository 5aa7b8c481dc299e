#pragma once
// The downloaded level table's two stored values and the version comparison.
#include <string>

class DataLoaderHelper {
public:
    static constexpr const char* kLevelConfigVersionKey = "LevelConfigVersion";
    static constexpr const char* kLocalLevelConfigKey = "LocalLevelConfig";

    // The record the last download came with.
    static std::string LocalLevelConfigVersion();
    static void LocalLevelConfigVersion(const std::string& value);
    // The whole text of the last level table downloaded successfully.
    static std::string LocalLevelConfig();
    static void LocalLevelConfig(const std::string& value);

    // 1 when remote is higher, -1 when lower, 0 when equal or not comparable (a part count
    // other than n, or a part that is not a whole number).
    static int CompareVersion(const std::string& remote, const std::string& local, int n);
};
