#include "game/shop/dailyreward/DailyRewardConfig.h"

#include <charconv>
#include <limits>
#include <regex>
#include <set>

#include "engine/core/Find.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/shop/dailyreward/DailyRewardManager.h"

using engine::Log;
using engine::PlayerPrefs;

namespace MetaLayer::DailyReward {

const char* const kDefaultDailyRewardConfig =
    R"({"DailyReward":[)"
    R"({"Note":"Day1","RewardLists":[{"Rewards":["C,20"],"HasReward":false}]},)"
    R"({"Note":"Day2","RewardLists":[{"Rewards":["C,21"],"HasReward":true}]},)"
    R"({"Note":"Day3","RewardLists":[{"Rewards":["C,22","H,6"],"HasReward":false}]},)"
    R"({"Note":"Day4","RewardLists":[{"Rewards":["C,22","F,6"],"HasReward":false}]},)"
    R"({"Note":"Day5","RewardLists":[{"Rewards":["C,22","E,6"],"HasReward":true}]},)"
    R"({"Note":"Day6","RewardLists":[{"Rewards":["C,22","E,6"],"HasReward":false}]},)"
    R"({"Note":"Day7","RewardLists":[{"Rewards":["C,27","H,5","E,32","H,5","F,6","M,9"],"HasReward":true},)"
    R"({"Rewards":["C,22","H,6"],"HasReward":false}]}]})";

// Every kind the calendar can show; the names are the sprites' names. "M" (a magnet) is shown
// and flown but grants nothing.
const char* const kDailyRewardTypesJson =
    R"({"RewardTypes":[)"
    R"({"RewardName":"Coin","AbbreviationName":"C"},)"
    R"({"RewardName":"Freeze","AbbreviationName":"F"},)"
    R"({"RewardName":"Hint","AbbreviationName":"H"},)"
    R"({"RewardName":"ExtraTime","AbbreviationName":"E"},)"
    R"({"RewardName":"Thunder","AbbreviationName":"T"},)"
    R"({"RewardName":"ExtraBox","AbbreviationName":"B"},)"
    R"({"RewardName":"TileReturn","AbbreviationName":"R"},)"
    R"({"RewardName":"UnlimitedExtraTime","AbbreviationName":"ETime"},)"
    R"({"RewardName":"UnlimitedThunder","AbbreviationName":"TTime"},)"
    R"({"RewardName":"Star","AbbreviationName":"Star"},)"
    R"({"RewardName":"Magnet","AbbreviationName":"M"}]})";

std::string RewardType::ToString() const {
    return "RewardName: " + RewardName + ", AbbreviationName: " + AbbreviationName;
}

std::optional<RewardTypeManager> RewardTypeManager::Build(const std::string& json) {
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object() || !doc->contains("RewardTypes") ||
        !(*doc)["RewardTypes"].is_array())
        return std::nullopt;
    RewardTypeManager table;
    for (const auto& kind : (*doc)["RewardTypes"]) {
        if (!kind.is_object()) return std::nullopt;
        const std::string abbreviation = kind.value("AbbreviationName", "");
        if (!table.RewardTypes.emplace(abbreviation, kind.value("RewardName", "")).second) {
            Log::Error("RewardTypeManager: two kinds share the abbreviation ", abbreviation);
            return std::nullopt;
        }
    }
    return table;
}

std::optional<RewardType> RewardTypeManager::GetRewardType(const std::string& abbreviation) const {
    auto it = RewardTypes.find(abbreviation);
    if (it == RewardTypes.end()) return std::nullopt;
    return RewardType{it->second, abbreviation};
}

std::string RewardTypeManager::GetRewardTypeString(const std::string& abbreviation) const {
    auto it = RewardTypes.find(abbreviation);
    return it == RewardTypes.end() ? std::string() : it->second;
}

std::string RewardData::ToString() const {
    return Type.AbbreviationName + "," + std::to_string(Quantity);
}

bool RewardList::IsValidRawData(const std::string& s) {
    static const std::regex pattern(_regexPattern);
    return std::regex_match(s, pattern);
}

std::optional<RewardData> RewardList::GetRewardData(const RewardTypeManager& table,
                                                    const std::string& s) {
    if (!IsValidRawData(s)) return std::nullopt;
    const size_t comma = s.find(',');
    auto type = table.GetRewardType(s.substr(0, comma));
    if (!type) return std::nullopt;
    int quantity = 0;
    const char* first = s.data() + comma + 1;
    const char* last = s.data() + s.size();
    auto [end, ec] = std::from_chars(first, last, quantity);
    if (ec != std::errc() || end != last) return std::nullopt;
    return RewardData{*type, quantity};
}

std::optional<std::vector<RewardData>> RewardList::GetListRewardData() const {
    const auto& table = DailyRewardConfig::rewardTypeManager();
    if (!table) return std::nullopt;
    std::vector<RewardData> out;
    for (const std::string& s : Rewards)
        if (auto reward = GetRewardData(*table, s)) out.push_back(*reward);
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<DailyRewardDataManager> DailyRewardDataManager::Parse(const std::string& json,
                                                                    std::string* error) {
    auto doc = engine::ParseUntrusted<engine::JsonValue>(json);
    auto fail = [&](const std::string& why) -> std::optional<DailyRewardDataManager> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (doc.is_discarded()) return fail("not JSON");
    if (!doc.is_object() || !doc.contains("DailyReward") || !doc["DailyReward"].is_array())
        return fail("no DailyReward list");
    DailyRewardDataManager out;
    for (const auto& d : doc["DailyReward"]) {
        if (!d.is_object()) return fail("a day is not an object");
        DailyRewardDay day;
        if (d.contains("Note") && d["Note"].is_string()) day.Note = d["Note"].get<std::string>();
        if (d.contains("RewardLists")) {
            if (!d["RewardLists"].is_array()) return fail("RewardLists is not a list");
            for (const auto& l : d["RewardLists"]) {
                if (!l.is_object()) return fail("a reward list is not an object");
                RewardList list;
                if (l.contains("Rewards")) {
                    if (!l["Rewards"].is_array()) return fail("Rewards is not a list");
                    for (const auto& r : l["Rewards"]) {
                        if (!r.is_string()) return fail("a reward is not a text");
                        list.Rewards.push_back(r.get<std::string>());
                    }
                }
                if (l.contains("HasReward") && l["HasReward"].is_boolean())
                    list.HasReward = l["HasReward"].get<bool>();
                day.RewardLists.push_back(std::move(list));
            }
        }
        out.DailyReward.push_back(std::move(day));
    }
    return out;
}

namespace {
struct State {
    std::shared_ptr<DailyRewardDataManager> config;
    std::optional<RewardTypeManager> types;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

std::shared_ptr<DailyRewardDataManager>& DailyRewardConfig::dailyRewardDataManager() {
    return S().config;
}
std::optional<RewardTypeManager>& DailyRewardConfig::rewardTypeManager() { return S().types; }

void DailyRewardConfig::LoadFromRemoteConfig(const std::string& config) {
    if (config.empty()) {
        SaveRemoteConfig("");
        LoadConfigFromUserData();
        return;
    }
    if (VerifyConfig(config)) {
        const std::string stored = GetRemoteConfig();
        if (stored.empty() || stored != config) SaveRemoteConfig(config);
        if (auto parsed = DailyRewardDataManager::Parse(config))
            dailyRewardDataManager() = std::make_shared<DailyRewardDataManager>(std::move(*parsed));
        return;
    }
    LoadConfigFromUserData();
}

bool DailyRewardConfig::VerifyConfig(const std::string& config) {
    Log::Info("DailyRewardConfig - VerifyConfig");
    auto* manager = engine::FindObjectOfType<DailyRewardManager>(true);
    if (!manager) {
        Log::Error("Daily Reward not found");
        return false;
    }
    auto table = RewardTypeManager::Build(manager->RewardTypeJsonData());
    if (!table || table->RewardTypes.empty()) {
        Log::Error("RewardTypeManager doesn't have any type");
        return false;
    }
    std::string error;
    auto parsed = DailyRewardDataManager::Parse(config, &error);
    if (!parsed) {
        Log::Error("DailyRewardConfig: ", error);
        return false;
    }
    Log::Info("dailyRewardDataManager.DailyReward: ", parsed->DailyReward.size());
    if (parsed->DailyReward.size() != static_cast<size_t>(DailyRewardConstant::TotalDay)) {
        Log::Error("Data not enough ", DailyRewardConstant::TotalDay, " days");
        return false;
    }
    for (const DailyRewardDay& day : parsed->DailyReward) {
        if (day.RewardLists.empty()) {
            Log::Error("DailyRewardDay.RewardList doesn't have any data");
            return false;
        }
        for (const RewardList& list : day.RewardLists) {
            if (list.Rewards.empty()) {
                Log::Error("DailyRewardDay.RewardList.Rewards doesn't have any data");
                return false;
            }
            for (const std::string& s : list.Rewards) {
                if (!RewardList::IsValidRawData(s)) {
                    Log::Error("RewardRawData ", s, " is not valid");
                    return false;
                }
                auto reward = RewardList::GetRewardData(*table, s);
                if (!reward) {
                    Log::Error("RewardRawData ", s, " is null");
                    return false;
                }
                if (!table->GetRewardType(reward->Type.AbbreviationName)) {
                    Log::Error("AbbreviationName ", reward->Type.AbbreviationName, " not found");
                    return false;
                }
                if (reward->Quantity < 1) {
                    Log::Error("Quantity ", reward->Quantity, " must be >= 1");
                    return false;
                }
            }
        }
    }
    Log::Info(config);
    return true;
}

bool DailyRewardConfig::HasValidConfig() {
    return PlayerPrefs::HasKey(DailyRewardConstant::KeyUserDataDailyRewardRemoteConfig) &&
           dailyRewardDataManager() != nullptr;
}

std::string DailyRewardConfig::GetRemoteConfig() {
    return PlayerPrefs::GetString(DailyRewardConstant::KeyUserDataDailyRewardRemoteConfig, "");
}

void DailyRewardConfig::SaveRemoteConfig(const std::string& text) {
    PlayerPrefs::SetString(DailyRewardConstant::KeyUserDataDailyRewardRemoteConfig, text);
}

void DailyRewardConfig::LoadConfigFromUserData() {
    const std::string stored = GetRemoteConfig();
    if (stored.empty()) {
        dailyRewardDataManager() = nullptr;
        return;
    }
    if (auto parsed = DailyRewardDataManager::Parse(stored))
        dailyRewardDataManager() = std::make_shared<DailyRewardDataManager>(std::move(*parsed));
}

}  // namespace MetaLayer::DailyReward
