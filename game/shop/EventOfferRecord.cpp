#include "game/shop/EventOfferRecord.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

namespace {

namespace Halloween = NewFeature::EventOfferHalloween2022;
using Halloween::RewardType;

struct Season {
    std::vector<std::string> supported{"Christmas"};
    std::optional<Halloween::EventOfferPackData> packs;
};
Season& S() { return engine::PerEngine<Season>(); }

std::vector<std::string> Fields() {
    return engine::Text::Split(EventOfferRecord::RemoteValue(), ',');
}

bool Supported(const std::string& name) {
    const auto& list = EventOfferRecord::SupportTypesInThisVersion();
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::optional<Halloween::EventOfferPackData> Halloween::EventOfferPackData::Read(
    std::string_view text) {
    const auto j = engine::ParseUntrusted(text);
    if (!j.is_object() || !j.contains("PackDatas") || !j["PackDatas"].is_array())
        return std::nullopt;
    EventOfferPackData data;
    for (const auto& p : j["PackDatas"]) {
        if (!p.is_object()) return std::nullopt;
        PackData pack;
        if (p.contains("PackName") && p["PackName"].is_string())
            pack.PackName = p["PackName"].get<std::string>();
        if (p.contains("isFree") && p["isFree"].is_boolean()) pack.isFree = p["isFree"].get<bool>();
        if (p.contains("Rewards") && p["Rewards"].is_array())
            for (const auto& r : p["Rewards"]) {
                if (!r.is_object() || !r.contains("RewardType") ||
                    !r["RewardType"].is_number_integer() || !r.contains("Quantity") ||
                    !r["Quantity"].is_number_integer())
                    continue;
                const int type = r["RewardType"].get<int>();
                if (type < 0 || type > 7) continue;
                pack.Rewards.push_back({static_cast<RewardType>(type), r["Quantity"].get<int>()});
            }
        data.PackDatas.push_back(std::move(pack));
    }
    return data;
}

const Halloween::EventOfferPackData& Halloween::EventOfferPackData::I() {
    auto& cached = S().packs;
    if (!cached) {
        const std::string folder = EventOfferRecord::GetResourcePath();
        engine::Log::Info(" StateEventOffer.GetResourcePath(): ", folder);
        auto asset = engine::Resources::Load<engine::TextAsset>(folder + "/EventOfferPackData");
        auto read = asset ? Read(asset->text()) : std::nullopt;
        cached = read ? std::move(*read) : EventOfferPackData{};
    }
    return *cached;
}

std::map<RewardType, int> EventOfferRewardTotals(const Halloween::PackData& pack) {
    std::map<RewardType, int> last;
    for (const auto& r : pack.Rewards)
        if (r.RewardType != RewardType::None) last[r.RewardType] = r.Quantity;
    return last;
}

std::string EventOfferCountdownText(engine::TimeSpan left) {
    const double days = left.TotalDays();
    if (days > 2) return std::to_string(left.Days()) + " DAYS";
    if (days > 1) return std::to_string(left.Days()) + " DAY";
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::max(left.Hours(), 0),
                  std::max(left.Minutes(), 0), std::max(left.Seconds(), 0));
    return text;
}

std::vector<std::string>& EventOfferRecord::SupportTypesInThisVersion() { return S().supported; }

std::string EventOfferRecord::RemoteValue() { return FirebaseRemoteConfigMgr::eventOffer; }

std::optional<engine::DateTime> EventOfferRecord::EndDate() {
    const auto fields = Fields();
    engine::DateTime end;
    if (fields.empty() || !engine::DateTime::TryParse(fields[0], end)) return std::nullopt;
    return engine::DateTime::SpecifyKind(end, engine::DateTimeKind::Local);
}

bool EventOfferRecord::IsSessionNameAvailable() {
    if (RemoteValue().empty()) return false;
    const auto fields = Fields();
    if (fields.size() > 1 && Supported(engine::Text::Trim(fields[1]))) return true;
    return !SupportTypesInThisVersion().empty();
}

std::string EventOfferRecord::GetResourcePath() {
    const auto fields = Fields();
    if (fields.size() > 1 && Supported(engine::Text::Trim(fields[1])))
        return "EventOffer/" + engine::Text::Trim(fields[1]);
    const auto& list = SupportTypesInThisVersion();
    return list.empty() ? "EventOffer/" : "EventOffer/" + list.front();
}

int EventOfferRecord::EventOfferIndex() {
    const std::string value = RemoteValue();
    if (value.empty()) return -1;
    return engine::PlayerPrefs::GetInt("EventOffer" + value, -1);
}

void EventOfferRecord::SetData(const std::string& key, int index) {
    if (!key.empty()) engine::PlayerPrefs::SetInt("EventOffer" + key, index);
}

int EventOfferRecord::TotalPack() {
    // A closed offer never reads its pack data.
    if (!IsSessionNameAvailable()) return 0;
    return static_cast<int>(Halloween::EventOfferPackData::I().PackDatas.size());
}

bool EventOfferRecord::HasPackLeft() {
    if (RemoteValue().empty() || EventOfferIndex() >= TotalPack() - 1) return false;
    const auto end = EndDate();
    return end && *end > engine::DateTime::Now();
}
