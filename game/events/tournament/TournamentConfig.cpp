#include "game/events/tournament/TournamentConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"

namespace Tournament {

namespace {
// A calendar longer than this cannot be laid out in the clock's range (and no tournament needs
// it); a remote value beyond it is refused like any invalid calendar.
constexpr int kMaxCalendarDays = 36500;
}  // namespace

bool RewardTable::CheckValid(const RewardPack& pack) {
    if (pack.placement < 1) return false;
    for (const auto& reward : pack.rewardsInPack)
        if (reward.amount <= 0) return false;
    return true;
}

bool RewardTable::SetNewRewardTable(const std::vector<RewardPack>& packs) {
    for (const auto& pack : packs)
        if (!CheckValid(pack)) return false;
    rewardPacks = packs;
    return true;
}

bool RewardTable::CheckIfHasReward(int placement) const { return PackFor(placement) != nullptr; }

const RewardPack* RewardTable::PackFor(int placement) const {
    for (const auto& pack : rewardPacks)
        if (pack.placement == placement) return &pack;
    return nullptr;
}

std::optional<engine::DateTime> TimeInput::ParseDate(const std::string& text) {
    engine::DateTime date;
    if (!engine::DateTime::TryParseExact(text, kDateFormat, date)) return std::nullopt;
    return date;
}

bool TimeInput::CheckForValid(const TimeInput& newTime) {
    // A calendar must move forward, or the search for today's period would never end.
    return ParseDate(newTime.DateStart).has_value() && newTime.DaysLast >= 1 &&
           newTime.DaysLast <= kMaxCalendarDays && newTime.DaysBetweenEvent >= 0 &&
           newTime.DaysBetweenEvent <= kMaxCalendarDays;
}

bool TimeInput::SetNewTimeInput(const TimeInput& newTime) {
    if (!CheckForValid(newTime)) return false;
    DateStart = newTime.DateStart;
    DaysLast = newTime.DaysLast;
    DaysBetweenEvent = newTime.DaysBetweenEvent;
    return true;
}

std::shared_ptr<engine::Sprite> RewardIconsList::GetRewardIcon(RewardType type) const {
    for (const auto& entry : rewardDefineData)
        if (entry.rewardType == type) return entry.icon;
    return nullptr;
}

void CountryFlagCollection::InitCountryFlagCollection() {
    std::map<std::string, std::shared_ptr<engine::Sprite>> dic;
    for (const auto& flag : countryFlags) dic[flag.countryCode] = flag.flagSprite;
    CountryFlagsDic = std::move(dic);
}

std::string CountryFlagCollection::GetRandomCountryCode() const {
    if (countryFlags.empty()) return {};
    const int i = engine::Random::Shared().Range(0, static_cast<int>(countryFlags.size()));
    return countryFlags[static_cast<size_t>(i)].countryCode;
}

// --- stored state ---

using engine::PlayerPrefs;

void TournamentDataPrefs::SetHasJoinTournamentDataPrefs(int v) const {
    PlayerPrefs::SetInt(kHasJoin, v);
}
int TournamentDataPrefs::GetHasJoinTournamentDataPrefs() const {
    return PlayerPrefs::GetInt(kHasJoin, 0);
}
void TournamentDataPrefs::SetPlayerCurrentScorePrefs(int v) const {
    PlayerPrefs::SetInt(kPlayerCurrentScore, v);
}
int TournamentDataPrefs::GetPlayerCurrentScorePrefs() const {
    return PlayerPrefs::GetInt(kPlayerCurrentScore, 0);
}
void TournamentDataPrefs::SetPlayerNamePrefs(const std::string& v) const {
    PlayerPrefs::SetString(kPlayerName, v);
}
std::string TournamentDataPrefs::GetPlayerNamePrefs() const {
    return PlayerPrefs::GetString(kPlayerName, "YOU");
}
void TournamentDataPrefs::SetPlayerCountryPrefs(const std::string& v) const {
    PlayerPrefs::SetString(kPlayerCountry, v);
}
std::string TournamentDataPrefs::GetPlayerCountryPrefs() const {
    return PlayerPrefs::GetString(kPlayerCountry, "OTH");
}
void TournamentDataPrefs::SetPlayerLastScorePrefs(int v) const {
    PlayerPrefs::SetInt(kPlayerLastScore, v);
}
int TournamentDataPrefs::GetPlayerLastScore() const {
    return PlayerPrefs::GetInt(kPlayerLastScore, 0);
}
void TournamentDataPrefs::SetLastTournamentIndexPrefs(int v) const {
    PlayerPrefs::SetInt(kLastTournamentIndex, v);
}
int TournamentDataPrefs::GetLastTournamentIndex() const {
    return PlayerPrefs::GetInt(kLastTournamentIndex, 0);
}
void TournamentDataPrefs::SetCurrentTournamentIndexPrefs(int v) const {
    PlayerPrefs::SetInt(kCurrentTournamentIndex, v);
}
int TournamentDataPrefs::GetCurrentTournamentIndex() const {
    return PlayerPrefs::GetInt(kCurrentTournamentIndex, 0);
}
void TournamentDataPrefs::SetCurrentTournamentStartDate(const std::string& v) const {
    PlayerPrefs::SetString(kCurrentStartDate, v);
}
std::string TournamentDataPrefs::GetCurrentStartDate() const {
    return PlayerPrefs::GetString(kCurrentStartDate, "");
}
void TournamentDataPrefs::SetHasClaimRewardPrefs(int v) const {
    PlayerPrefs::SetInt(kHasClaimReward, v);
}
int TournamentDataPrefs::GetHasClaimRewardPrefs() const {
    return PlayerPrefs::GetInt(kHasClaimReward, 0);
}
void TournamentDataPrefs::SetCurrentDayShowPopupPrefs(const std::string& v) const {
    PlayerPrefs::SetString(kCurrentDayShowPopup, v);
}
std::string TournamentDataPrefs::GetCurrentDayShow() const {
    return PlayerPrefs::GetString(kCurrentDayShowPopup, "");
}
void TournamentDataPrefs::SetTimeShowPopupPrefs(int v) const {
    PlayerPrefs::SetInt(kTimeShowPopup, v);
}
int TournamentDataPrefs::GetTimeShowPopUp() const { return PlayerPrefs::GetInt(kTimeShowPopup, 0); }
void TournamentDataPrefs::SetHasOpenPopupBeforeJoin(int v) const {
    PlayerPrefs::SetInt(kHasShowPopupBeforeJoin, v);
}
int TournamentDataPrefs::GetHasShowPopupBeforeJoin() const {
    return PlayerPrefs::GetInt(kHasShowPopupBeforeJoin, 0);
}
void TournamentDataPrefs::SetScoreChangeAmountSinceLastClose(int v) const {
    PlayerPrefs::SetInt(kScoreChangeAmount, v);
}
int TournamentDataPrefs::GetAmountScoreChangeSinceLastOpen() const {
    return PlayerPrefs::GetInt(kScoreChangeAmount, 0);
}
void TournamentDataPrefs::SetHasShowFinished(int v) const {
    PlayerPrefs::SetInt(kHasShowFinished, v);
}
int TournamentDataPrefs::GetHasShowFinished() const {
    return PlayerPrefs::GetInt(kHasShowFinished, 0);
}

void TournamentDataPrefs::IncreaseCurrentScorePrefs(int amount) const {
    SetPlayerCurrentScorePrefs(GetPlayerCurrentScorePrefs() + amount);
}

void TournamentDataPrefs::IncreaseTimeShowPopup() const {
    SetTimeShowPopupPrefs(GetTimeShowPopUp() + 1);
}

void TournamentDataPrefs::RestartTournamentData() const {
    SetHasJoinTournamentDataPrefs(0);
    SetPlayerCurrentScorePrefs(0);
    SetPlayerLastScorePrefs(0);
    SetHasOpenPopupBeforeJoin(0);
    SetTimeShowPopupPrefs(0);
}

// --- the remote record ---

std::string TournamentDataRemoteConfig::ToJson() const {
    nlohmann::ordered_json packs = nlohmann::ordered_json::array();
    for (const auto& pack : rewardTable.rewardPacks) {
        nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
        for (const auto& r : pack.rewardsInPack)
            rewards.push_back({{"amount", r.amount}, {"type", static_cast<int>(r.type)}});
        packs.push_back({{"placement", pack.placement}, {"rewardsInPack", rewards}});
    }
    nlohmann::ordered_json j;
    j["LevelOpenTournament"] = LevelOpenTournament;
    j["MaxUsersAllow"] = MaxUsersAllow;
    j["MaxUpdateCoefficient"] = MaxUpdateCoefficient;
    j["TimeInput"] = {{"DateStart", timeInput.DateStart},
                      {"DaysLast", timeInput.DaysLast},
                      {"DaysBetweenEvent", timeInput.DaysBetweenEvent}};
    j["RewardTable"] = {{"rewardPacks", packs}};
    return j.dump();
}

std::optional<TournamentDataRemoteConfig> TournamentDataRemoteConfig::FromJson(
    const std::string& text, bool& wronglyFormed) {
    wronglyFormed = false;
    const nlohmann::json j = engine::ParseUntrusted(text);
    if (j.is_discarded()) {
        // Empty text is no record at all; anything else that does not parse is wrongly formed.
        bool blank = true;
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') blank = false;
        if (blank) return std::nullopt;
        wronglyFormed = true;
        return TournamentDataRemoteConfig();
    }
    if (j.is_null()) return std::nullopt;
    TournamentDataRemoteConfig record;
    if (!j.is_object()) {
        wronglyFormed = true;
        return record;
    }
    bool ok = engine::ReadIntMember(j, "LevelOpenTournament", record.LevelOpenTournament) &&
              engine::ReadIntMember(j, "MaxUsersAllow", record.MaxUsersAllow) &&
              engine::ReadIntMember(j, "MaxUpdateCoefficient", record.MaxUpdateCoefficient);
    if (auto t = j.find("TimeInput"); t != j.end() && !t->is_null()) {
        if (!t->is_object()) {
            ok = false;
        } else {
            if (auto d = t->find("DateStart"); d != t->end() && !d->is_null()) {
                if (d->is_string())
                    record.timeInput.DateStart = d->get<std::string>();
                else
                    ok = false;
            }
            ok = engine::ReadIntMember(*t, "DaysLast", record.timeInput.DaysLast) && ok;
            ok = engine::ReadIntMember(*t, "DaysBetweenEvent", record.timeInput.DaysBetweenEvent) &&
                 ok;
        }
    }
    if (auto t = j.find("RewardTable"); t != j.end() && !t->is_null()) {
        auto packs = t->is_object() ? t->find("rewardPacks") : t->end();
        if (!t->is_object()) {
            ok = false;
        } else if (packs != t->end() && !packs->is_null()) {
            if (!packs->is_array()) ok = false;
            for (const auto& p : packs->is_array() ? *packs : nlohmann::json::array()) {
                if (!p.is_object()) {
                    ok = false;
                    continue;
                }
                RewardPack pack;
                ok = engine::ReadIntMember(p, "placement", pack.placement) && ok;
                if (auto rs = p.find("rewardsInPack"); rs != p.end() && !rs->is_null()) {
                    if (!rs->is_array()) ok = false;
                    for (const auto& r : rs->is_array() ? *rs : nlohmann::json::array()) {
                        Reward reward;
                        int type = 0;
                        if (!r.is_object()) {
                            ok = false;
                            continue;
                        }
                        ok = engine::ReadIntMember(r, "amount", reward.amount) && ok;
                        ok = engine::ReadIntMember(r, "type", type) && ok;
                        reward.type = static_cast<RewardType>(type);
                        pack.rewardsInPack.push_back(reward);
                    }
                }
                record.rewardTable.rewardPacks.push_back(std::move(pack));
            }
        }
    }
    wronglyFormed = !ok;
    return record;
}

void TournamentActionsRequired::Clear() {
    OnOpenTourSound = nullptr;
    OnOpenGiftBoxSound = nullptr;
    OnReceiveReward = nullptr;
    GetCurrentLevel = nullptr;
    TrackPlacement = nullptr;
    TrackJoinTournamentEvent = nullptr;
    ShowPanel = nullptr;
    HidePanel = nullptr;
}

// --- base ---

namespace {
struct SharedConfig {
    std::shared_ptr<TournamentConfig> config;
};
}  // namespace

std::shared_ptr<TournamentConfig>& TournamentBaseClass::Config() {
    return engine::PerEngine<SharedConfig>().config;
}

TournamentConfig& TournamentBaseClass::Tuning() {
    auto& config = Config();
    if (!config) config = TournamentConfig::BuiltIn();
    return *config;
}

void TournamentBaseClass::Awake() {
    auto& config = Config();
    if (!config) config = TournamentConfigLoader::instance()->tournamentConfig;
}

}  // namespace Tournament
