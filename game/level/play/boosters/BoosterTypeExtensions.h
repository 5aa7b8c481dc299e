#pragma once
// Everything the game knows per booster: its settings-store keys, its one-letter remote key, the
// level (as the player counts levels) at which it unlocks, the owned count (2 until stored),
// the one free first use, the tutorial and unlock-popup flags, and for the two pre-level
// boosters (Extra Time, Thunder) the end of an unlimited-use period. Nothing else reads the
// booster keys of the settings store.
#include <array>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/ui/UiEvent.h"
#include "game/analytics/EventTracking.h"
#include "game/level/play/boosters/BoosterType.h"

class BoosterTypeExtensions {
public:
    // Every loop over boosters runs in this order.
    static constexpr std::array<BoosterType, 6> AllBoosters{
        BoosterType::Freeze,  BoosterType::Hint,     BoosterType::ExtraTime,
        BoosterType::Thunder, BoosterType::ExtraBox, BoosterType::TileReturn};

    // Level number (first level 1) from which the booster can be used; 0 for no booster.
    static int RequiredLevel(BoosterType type);
    static std::string PrefKey(BoosterType type);
    static std::string RemoteConfigKey(BoosterType type);
    // The first booster whose remote letter is exactly the text (case-sensitive).
    static std::optional<BoosterType> TryToConvertBoosterType(const std::string& fromRemoteKey);
    static int DefaultValue(BoosterType type);
    static int GetTotal(BoosterType type);
    static void SetTotal(BoosterType type, int value);
    // Raised with the booster whenever a count is set (one event per engine); the screens that
    // show counts listen.
    static engine::ui::UiEvent<BoosterType>& CountChanged();
    // Adds without clamping; a use (negative amount) of an in-level booster is reported.
    static void Increase(BoosterType type, int amount);
    static EventTracking::ItemType ToEventTrackingItemType(BoosterType type);
    // The booster's tutorial bit (2 to the power of its value); 0 for no booster.
    static int ToBinary(BoosterType type);

    // Whether the free first use is open. The first question decides and stores the answer:
    // open when the tutorial was not shown and at most RequiredLevel levels are finished.
    static bool IsFreeUseTurn(BoosterType type);
    static void UseFreeTurn(BoosterType type);

    static bool CheckDidShowTut(BoosterType type);
    static void UpdateShowTutStatus(BoosterType type, bool didShow);
    static bool CheckDidShowUnlock(BoosterType type);
    static void UpdateShowUnlockStatus(BoosterType type, bool didShow);
    // Bit n set: the tutorial of the booster with value n was shown. Setting clears the flags of
    // every booster whose bit is 0.
    static int BoosterTutorialStatus();
    static void BoosterTutorialStatus(int value);

    // The count and the unlimited-use expiry, for one booster or for all (then the mini
    // boosters' keys too).
    static void DeletePrefKey(BoosterType type);
    static void DeletePrefKey();
    // The tutorial and free-use flags, for one booster or for all.
    static void DeletePrefKeyForDeleteAccount(BoosterType type);
    static void DeletePrefKeyForDeleteAccount();

    static bool CanBeUnlimitableBooster(BoosterType type);
    static bool IsPreBooster(BoosterType type);
    // Whether a pre-level booster is switched on for the level about to be played: unlocked by
    // then, and in an unlimited period or switched on by the player (kept from level to level).
    static bool IsPreBoosterActive(BoosterType type);
    // An unlimited period keeps it on unless forced.
    static void SavePreBoosterActive(BoosterType type, bool active, bool force);
    static void ResetPreBoostersActive();
    static std::string PrefUnlimitExpiryDateKey(BoosterType type);
    // Local time. Other boosters: today at midnight.
    static engine::DateTime GetUnlimitedExpiryDate(BoosterType type);
    static void SetUnlimitedExpiryDate(BoosterType type, engine::DateTime dateTime);
    // Extends a running period, or starts a new one from now.
    static void IncreaseUnlimitedTime(BoosterType type, engine::TimeSpan timeSpan);
    static bool isUnlimitedTime(BoosterType type);
    // "mm:ss" under an hour, else "hh:mm:ss" (hours may pass 24); "00:00" when not unlimited.
    static std::string GetUnlimitedTime(BoosterType type);
};
