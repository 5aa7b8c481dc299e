#pragma once
// The theme collection: which pieces of which background theme the player holds, the chests'
// piece roll, the selected background, the home screen's notification dot and the text the
// cloud save carries (the save integers of all themes, joined with ",").
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/base/Singleton.h"
#include "game/shop/themes/ThemeItemData.h"
#include "game/shop/themes/ThemeItemUIData.h"

namespace engine {
class GameObject;
}
class GameStateBackgroundDetail;
class ThemeItemManager;

class ThemeCollectionManager : public MonoSingleton<ThemeCollectionManager> {
public:
    static constexpr const char* ThemeCollectionDataKey = "themeCollectionDataKey";
    static constexpr const char* ThemeBackGroundInUseKey = "themeBackGroundInUseKey";
    static constexpr const char* AutoShowInfoPopupKey = "autoShowInfoPopupKey";
    static constexpr float PercentToUnlockThemePiece = 0.2f;
    // Debug switch: every chest rolls a piece.
    static inline bool CheatGenThemePiece = false;

    Collection::ListThemeData themeDataSO = Collection::ListThemeData::BuiltIn();
    Collection::ListThemeData themeDataList;
    std::vector<engine::Ref<GameStateBackgroundDetail>> backgroundList;
    engine::Ref<engine::GameObject> notificationDot;
    // The collection tab; it registers itself when it is created.
    engine::Ref<ThemeItemManager> themeItemManager;

    void Awake() override;

    void LoadSavedThemeData();
    void SaveThemeData();
    std::string ExportDataToSync() const;
    void ImportSyncData(const std::string& text);
    static int GetCurrentThemeIndex();
    void SetBackground(int themeIndex);
    void SelectTheme(int themeIndex);
    // The theme's picture, "Theme/" + its background name.
    engine::ui::Sprite GetSpriteBackground(int themeIndex);
    bool HasAnyThemeToClaim() const;
    bool CheckAutoShowInfoPopup() const;
    static void SetAutoShowInfoPopup(bool shown);
    void CheckAndUpdateNotificationDot();
    void TurnNotificationDot(bool on);
    static bool IsGenPieceReward();
    bool HasAnyAvailablePiece();
    // (theme index, piece index); call after HasAnyAvailablePiece held.
    std::pair<int, int> RandomCollectionPiece();
    void CollectPiece(int themeIndex, int pieceIndex);
    void ClaimRewards(int themeIndex);
    void TrackThemeComplete(int themeIndex) const;
    void TrackThemeSelect(int themeIndex) const;
    void TrackThemeUnlock(int themeIndex) const;
    void DeleteThemeCollectionData();
    // The collection tab destroys its cards (the home screen is left).
    void CleanUpThemeItems();
    // How theme i is shown: the collection tab's list, else the built-in one; none outside it.
    const Collection::ThemeItemUIData* UIData(int themeIndex) const;

    // A theme by index; none outside the list.
    Collection::ThemeItemData* Theme(int themeIndex);
    int ThemeCount() const { return static_cast<int>(themeDataList.itemDataList.size()); }

private:
    void Track(const char* eventName, int themeIndex) const;
    std::vector<int> _cachedAvailableThemeIndex;
};
