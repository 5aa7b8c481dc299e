#include "game/level/play/boosters/BoosterTypeExtensions.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

namespace {

struct Row {
    const char* prefKey;
    const char* remoteKey;
    int requiredLevel;
    EventTracking::ItemType itemType;
};

const Row kNone{"non", "non", 0, EventTracking::ItemType::Coin};

const Row& RowOf(BoosterType type) {
    static const Row rows[] = {
        {"freeze", "F", 10, EventTracking::ItemType::Freeze},
        {"hint", "H", 5, EventTracking::ItemType::Hint},
        {"timeBooster", "E", 20, EventTracking::ItemType::ExtraTime},
        {"thunder", "T", 15, EventTracking::ItemType::Thunder},
        {"extraBox", "B", 13, EventTracking::ItemType::ExtraBox},
        {"tileReturn", "R", 7, EventTracking::ItemType::TileReturn},
    };
    const int v = static_cast<int>(type);
    return v >= 0 && v < 6 ? rows[v] : kNone;
}

bool IsBooster(BoosterType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < 6;
}

// The expiry dates read so far; lives with the engine, like the process it stands for.
struct ExpiryCache {
    std::map<BoosterType, DateTime> dates;
};
ExpiryCache& Cache() { return engine::PerEngine<ExpiryCache>(); }

std::string Name(BoosterType type) {
    switch (type) {
        case BoosterType::Freeze: return "Freeze";
        case BoosterType::Hint: return "Hint";
        case BoosterType::ExtraTime: return "ExtraTime";
        case BoosterType::Thunder: return "Thunder";
        case BoosterType::ExtraBox: return "ExtraBox";
        case BoosterType::TileReturn: return "TileReturn";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

int BoosterTypeExtensions::RequiredLevel(BoosterType type) { return RowOf(type).requiredLevel; }
std::string BoosterTypeExtensions::PrefKey(BoosterType type) { return RowOf(type).prefKey; }
std::string BoosterTypeExtensions::RemoteConfigKey(BoosterType type) {
    return RowOf(type).remoteKey;
}

std::optional<BoosterType> BoosterTypeExtensions::TryToConvertBoosterType(
    const std::string& fromRemoteKey) {
    engine::Log::Info("TryToConvertBoosterType: ", fromRemoteKey);
    for (BoosterType b : AllBoosters)
        if (RemoteConfigKey(b) == fromRemoteKey) return b;
    return std::nullopt;
}

int BoosterTypeExtensions::DefaultValue(BoosterType type) { return IsBooster(type) ? 2 : 0; }

int BoosterTypeExtensions::GetTotal(BoosterType type) {
    return PlayerPrefs::GetInt(PrefKey(type), DefaultValue(type));
}

void BoosterTypeExtensions::SetTotal(BoosterType type, int value) {
    PlayerPrefs::SetInt(PrefKey(type), value);
    CountChanged().Invoke(type);
}

engine::ui::UiEvent<BoosterType>& BoosterTypeExtensions::CountChanged() {
    struct Listeners {
        engine::ui::UiEvent<BoosterType> event;
    };
    return engine::PerEngine<Listeners>().event;
}

void BoosterTypeExtensions::Increase(BoosterType type, int amount) {
    SetTotal(type, GetTotal(type) + amount);
    // Gains and the pre-level boosters are reported by their callers.
    if (amount < 0 && type != BoosterType::ExtraTime && type != BoosterType::Thunder)
        EventTracking::BoosterTrackingHelper::TrackUse(ToEventTrackingItemType(type), -amount,
                                                       GameData::GetCurrentLevel() + 1);
}

EventTracking::ItemType BoosterTypeExtensions::ToEventTrackingItemType(BoosterType type) {
    return RowOf(type).itemType;
}

int BoosterTypeExtensions::ToBinary(BoosterType type) {
    return IsBooster(type) ? 1 << static_cast<int>(type) : 0;
}

bool BoosterTypeExtensions::IsFreeUseTurn(BoosterType type) {
    const std::string key = "freeUseTurn" + PrefKey(type);
    const int stored = PlayerPrefs::GetInt(key, 0);
    if (stored == 1) return true;
    if (stored == 2) return false;
    if (!CheckDidShowTut(type) && GameData::GetCurrentLevel() <= RequiredLevel(type)) {
        PlayerPrefs::SetInt(key, 1);
        return true;
    }
    UseFreeTurn(type);
    return false;
}

void BoosterTypeExtensions::UseFreeTurn(BoosterType type) {
    PlayerPrefs::SetInt("freeUseTurn" + PrefKey(type), 2);
}

bool BoosterTypeExtensions::CheckDidShowTut(BoosterType type) {
    if (type == BoosterType::Freeze && PlayerPrefs::GetInt("usedFreeze", 0) == 1) return true;
    if (type == BoosterType::Hint && PlayerPrefs::GetInt("usedHint", 0) == 1) return true;
    return PlayerPrefs::GetInt("didShowTut" + PrefKey(type), 0) == 1;
}

void BoosterTypeExtensions::UpdateShowTutStatus(BoosterType type, bool didShow) {
    const std::string key = "didShowTut" + PrefKey(type);
    if (didShow) {
        PlayerPrefs::SetInt(key, 1);
        return;
    }
    PlayerPrefs::DeleteKey(key);
    if (type == BoosterType::Freeze) PlayerPrefs::DeleteKey("usedFreeze");
    if (type == BoosterType::Hint) PlayerPrefs::DeleteKey("usedHint");
}

bool BoosterTypeExtensions::CheckDidShowUnlock(BoosterType type) {
    return PlayerPrefs::GetInt("didShowUnlock" + PrefKey(type), 0) == 1;
}

void BoosterTypeExtensions::UpdateShowUnlockStatus(BoosterType type, bool didShow) {
    const std::string key = "didShowUnlock" + PrefKey(type);
    if (didShow)
        PlayerPrefs::SetInt(key, 1);
    else
        PlayerPrefs::DeleteKey(key);
}

int BoosterTypeExtensions::BoosterTutorialStatus() {
    engine::Log::Info("BoosterTutorialStatus Get =========");
    int sum = 0;
    for (BoosterType b : AllBoosters) {
        if (!CheckDidShowTut(b)) continue;
        sum += ToBinary(b);
        engine::Log::Info("BoosterTutorialStatus Get: ", Name(b), " => ", sum);
    }
    return sum;
}

void BoosterTypeExtensions::BoosterTutorialStatus(int value) {
    engine::Log::Info("BoosterTutorialStatus Set ", value, " =========");
    for (BoosterType b : AllBoosters) {
        const int bit = ToBinary(b);
        if (bit <= 0) continue;
        if (value % (2 * bit) < bit) {
            UpdateShowTutStatus(b, false);
            engine::Log::Info("BoosterTutorialStatus Set: ", Name(b), " => False");
        } else {
            UpdateShowTutStatus(b, true);
            engine::Log::Info("BoosterTutorialStatus Set: OK Value ", Name(b), " => True");
        }
    }
}

void BoosterTypeExtensions::DeletePrefKey(BoosterType type) {
    PlayerPrefs::DeleteKey(PrefKey(type));
    PlayerPrefs::DeleteKey(PrefUnlimitExpiryDateKey(type));
}

void BoosterTypeExtensions::DeletePrefKey() {
    for (BoosterType b : AllBoosters) DeletePrefKey(b);
    MiniBoosterTypeExtensions::DeletePrefKey();
}

void BoosterTypeExtensions::DeletePrefKeyForDeleteAccount(BoosterType type) {
    UpdateShowTutStatus(type, false);
    PlayerPrefs::DeleteKey("freeUseTurn" + PrefKey(type));
}

void BoosterTypeExtensions::DeletePrefKeyForDeleteAccount() {
    for (BoosterType b : AllBoosters) DeletePrefKeyForDeleteAccount(b);
    MiniBoosterTypeExtensions::DeletePrefKeyForDeleteAccount();
}

bool BoosterTypeExtensions::CanBeUnlimitableBooster(BoosterType type) {
    return type == BoosterType::ExtraTime || type == BoosterType::Thunder;
}

bool BoosterTypeExtensions::IsPreBooster(BoosterType type) { return CanBeUnlimitableBooster(type); }

namespace {
std::string ActiveKey(BoosterType type) {
    return BoosterTypeExtensions::PrefKey(type) + "IsActive";
}
}  // namespace

bool BoosterTypeExtensions::IsPreBoosterActive(BoosterType type) {
    if (GameData::GetCurrentLevel() + 1 < RequiredLevel(type)) return false;
    return isUnlimitedTime(type) || PlayerPrefs::GetInt(ActiveKey(type), 0) == 1;
}

void BoosterTypeExtensions::SavePreBoosterActive(BoosterType type, bool active, bool force) {
    if (isUnlimitedTime(type) && !force) return;
    PlayerPrefs::SetInt(ActiveKey(type), active ? 1 : 0);
}

void BoosterTypeExtensions::ResetPreBoostersActive() {
    PlayerPrefs::DeleteKey(ActiveKey(BoosterType::ExtraTime));
    PlayerPrefs::DeleteKey(ActiveKey(BoosterType::Thunder));
}

std::string BoosterTypeExtensions::PrefUnlimitExpiryDateKey(BoosterType type) {
    return PrefKey(type) + "UnlimitExpiryDate";
}

DateTime BoosterTypeExtensions::GetUnlimitedExpiryDate(BoosterType type) {
    if (!CanBeUnlimitableBooster(type)) return DateTime::Today();
    auto& dates = Cache().dates;
    if (auto it = dates.find(type); it != dates.end()) return it->second;
    int64_t packed = 0;
    // The store is written only by SetUnlimitedExpiryDate; anything unreadable counts as never
    // granted.
    if (!engine::Text::ParseLong(PlayerPrefs::GetString(PrefUnlimitExpiryDateKey(type), "0"),
                                 packed)) {
        engine::Log::Info("BoosterTypeExtensions - unreadable expiry of ", Name(type),
                          "; taken as none");
        packed = 0;
    }
    DateTime date = DateTime::FromBinary(packed);
    if (packed != 0) date = date.ToLocalTime();
    dates[type] = date;
    return date;
}

void BoosterTypeExtensions::SetUnlimitedExpiryDate(BoosterType type, DateTime dateTime) {
    if (!CanBeUnlimitableBooster(type)) return;
    Cache().dates[type] = dateTime;
    PlayerPrefs::SetString(PrefUnlimitExpiryDateKey(type), std::to_string(dateTime.ToBinary()));
}

void BoosterTypeExtensions::IncreaseUnlimitedTime(BoosterType type, TimeSpan timeSpan) {
    if (!CanBeUnlimitableBooster(type)) return;
    const DateTime now = DateTime::Now();
    const DateTime expiry = GetUnlimitedExpiryDate(type);
    const DateTime base = expiry > now ? expiry : now;
    SetUnlimitedExpiryDate(type, base + timeSpan);
}

bool BoosterTypeExtensions::isUnlimitedTime(BoosterType type) {
    if (!CanBeUnlimitableBooster(type)) return false;
    return GetUnlimitedExpiryDate(type) > DateTime::Now();
}

std::string BoosterTypeExtensions::GetUnlimitedTime(BoosterType type) {
    if (!CanBeUnlimitableBooster(type)) return "00:00";
    const DateTime now = DateTime::Now();
    const DateTime expiry = GetUnlimitedExpiryDate(type);
    if (!(expiry > now)) return "00:00";
    const TimeSpan remaining = expiry - now;
    if (remaining.Hours() < 1 && remaining.Days() < 1)
        return engine::Text::Format("{0:D2}:{1:D2}", remaining.Minutes(), remaining.Seconds());
    return engine::Text::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours() + 24 * remaining.Days(),
                                remaining.Minutes(), remaining.Seconds());
}
