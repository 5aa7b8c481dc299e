#include "game/level/content/DataLoaderHelper.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"

std::string DataLoaderHelper::LocalLevelConfigVersion() {
    return engine::PlayerPrefs::GetString(kLevelConfigVersionKey, "");
}
void DataLoaderHelper::LocalLevelConfigVersion(const std::string& value) {
    engine::PlayerPrefs::SetString(kLevelConfigVersionKey, value);
}
std::string DataLoaderHelper::LocalLevelConfig() {
    return engine::PlayerPrefs::GetString(kLocalLevelConfigKey, "");
}
void DataLoaderHelper::LocalLevelConfig(const std::string& value) {
    engine::PlayerPrefs::SetString(kLocalLevelConfigKey, value);
}

namespace {
std::vector<std::string> SplitDots(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = s.find('.', start)) != std::string::npos; start = end + 1)
        parts.push_back(s.substr(start, end - start));
    parts.push_back(s.substr(start));
    return parts;
}
}  // namespace

int DataLoaderHelper::CompareVersion(const std::string& remote, const std::string& local, int n) {
    const auto r = SplitDots(remote);
    const auto l = SplitDots(local);
    if (static_cast<int>(r.size()) != n || static_cast<int>(l.size()) != n) {
        engine::Log::Error("Wrong input");
        return 0;
    }
    for (size_t i = 0; i < r.size(); ++i) {
        engine::Log::Info(engine::Text::Format("CompareVersion {0} {1}", r[i], l[i]));
        int a = 0;
        int b = 0;
        if (!engine::Text::ParseInt(r[i], a) || !engine::Text::ParseInt(l[i], b)) return 0;
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}
