#pragma once
// The theme collection: which pieces of which background theme the player holds, the chests'
// piece roll, the selected background, the home screen's notification dot and the text the
// cloud save carries (the save integers of all themes, joined with ",").
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/shop/themes/ThemeItemData.h"

namespace engine {
class GameObject;
}
class GameStateBackgroundDetail;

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

    void Awake() override;

    void LoadSavedThemeData();
    void SaveThemeData();
    std::string ExportDataToSync() const;
    void ImportSyncData(const std::string& text);
    static int GetCurrentThemeIndex();
    void SetBackground(int themeIndex);
    void SelectTheme(int themeIndex);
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

    // A theme by index; none outside the list.
    Collection::ThemeItemData* Theme(int themeIndex);
    int ThemeCount() const { return static_cast<int>(themeDataList.itemDataList.size()); }

private:
    void Track(const char* eventName, int themeIndex) const;
    std::vector<int> _cachedAvailableThemeIndex;
};
