/*
 * Turns a theme's JSON text asset into reward days and flattens one day into type and amount
 * pairs. Reading is lenient: a text that can't be used as a whole gives no days, while an unusable
 * field in a usable text just leaves that field at its default.
 */
#include "game/events/tournament/SpecialWeekRewardData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

std::vector<std::pair<SpecialWeek::RewardType, int>> SpecialWeekRewardData::RewardOnDay::ToList()
    const {
    std::vector<std::pair<SpecialWeek::RewardType, int>> out;
    out.reserve(Rewards.size());
    for (const Reward& r : Rewards) out.emplace_back(r.rewardType, r.amount);
    return out;
}

SpecialWeekRewardData SpecialWeekRewardData::Load(const std::string& path) {
    SpecialWeekRewardData data;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    // A missing asset gives no days and logs nothing here; only a text that is present but
    // unusable is logged below.
    if (!asset) return data;
    const nlohmann::json j = engine::ParseUntrusted(asset->text());
    // The contains test must come before the index: on a const json, operator[] with an absent key
    // is undefined.
    if (j.is_discarded() || !j.is_object() || !j.contains("Rewards") || !j["Rewards"].is_array()) {
        engine::Log::Error("SpecialWeekRewardData - ", path, " does not read; no reward days");
        return data;
    }
    for (const auto& d : j["Rewards"]) {
        if (!d.is_object()) continue;
        RewardOnDay day;
        if (d.contains("PackName") && d["PackName"].is_string())
            day.PackName = d["PackName"].get<std::string>();
        if (d.contains("Rewards") && d["Rewards"].is_array())
            for (const auto& r : d["Rewards"]) {
                if (!r.is_object()) continue;
                Reward reward;
                const int kind = r.contains("rewardType") && r["rewardType"].is_number_integer()
                                     ? r["rewardType"].get<int>()
                                     : 0;
                // Kind 7 is kept; 8 or -1 leaves None, and the entry stays in the list with its
                // amount.
                if (kind >= 0 && kind <= static_cast<int>(SpecialWeek::RewardType::TileReturn))
                    reward.rewardType = static_cast<SpecialWeek::RewardType>(kind);
                if (r.contains("amount") && r["amount"].is_number_integer())
                    reward.amount = r["amount"].get<int>();
                day.Rewards.push_back(reward);
            }
        // Added even when no reward could be read, so the days after it keep their index.
        data.Rewards.push_back(std::move(day));
    }
    return data;
}
