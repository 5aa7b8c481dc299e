#include "game/shop/themes/ThemeCollectionManager.h"
#include "game/shop/themes/ThemeCollectionSync.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateBackgroundDetail.h"
#include "game/level/content/PlaneManager.h"
#include "game/shop/themes/ThemeItemManager.h"

using engine::PlayerPrefs;

namespace {

int DisplayedLevel() { return GameData::GetCurrentLevel() + 1; }

std::string Percent(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", v * 100);
    return text;
}

}  // namespace

void ThemeCollectionManager::Awake() {
    SetInstance(this);
    themeDataList = themeDataSO;
    LoadSavedThemeData();
    SetBackground(GetCurrentThemeIndex());
}

Collection::ThemeItemData* ThemeCollectionManager::Theme(int themeIndex) {
    if (themeIndex < 0 || themeIndex >= ThemeCount()) return nullptr;
    return &themeDataList.itemDataList[static_cast<size_t>(themeIndex)];
}

void ThemeCollectionManager::LoadSavedThemeData() {
    const std::string text =
        PlayerPrefs::GetString(ThemeCollectionDataKey, Collection::ThemeItemData::DefaultSaveData);
    size_t start = 0;
    for (int i = 0; start <= text.size(); ++i) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, end - start);
        int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A part that is not a whole number leaves its theme as it was.
        if (ec == std::errc() && ptr == part.data() + part.size() && !part.empty() &&
            i < ThemeCount())
            themeDataList.itemDataList[static_cast<size_t>(i)].LoadSaveData(value);
        start = end + 1;
    }
}

std::string ThemeCollectionManager::ExportDataToSync() const {
    std::string text;
    for (const auto& theme : themeDataList.itemDataList) {
        if (!text.empty()) text += ",";
        text += theme.ToSaveData();
    }
    return text;
}

void ThemeCollectionManager::SaveThemeData() {
    PlayerPrefs::SetString(ThemeCollectionDataKey, ExportDataToSync());
}

void ThemeCollectionManager::ImportSyncData(const std::string& text) {
    PlayerPrefs::SetString(ThemeCollectionDataKey, text);
    LoadSavedThemeData();
}

int ThemeCollectionManager::GetCurrentThemeIndex() {
    return PlayerPrefs::GetInt(ThemeBackGroundInUseKey, 0);
}

void ThemeCollectionManager::SetBackground(int themeIndex) {
    const Collection::ThemeItemData* theme = Theme(themeIndex);
    if (!theme) return;
    const std::string path = "Theme/" + theme->BackgroundName;
    const auto texture = engine::Resources::Load<engine::Sprite>(path);
    if (!texture) return;
    const engine::ui::Sprite sprite{path, {}};
    for (auto& slot : backgroundList)
        if (slot) slot->ChangeTheme(sprite);
    if (PlaneManager* plane = PlaneManager::I()) plane->ChangeTextureMaterial(*texture);
}

engine::ui::Sprite ThemeCollectionManager::GetSpriteBackground(int themeIndex) {
    const Collection::ThemeItemData* theme = Theme(themeIndex);
    if (!theme) return {};
    const std::string path = "Theme/" + theme->BackgroundName;
    const auto texture = engine::Resources::Load<engine::Sprite>(path);
    if (!texture) return {};
    return {path, {static_cast<float>(texture->width), static_cast<float>(texture->height)}};
}

void ThemeCollectionManager::SelectTheme(int themeIndex) {
    PlayerPrefs::SetInt(ThemeBackGroundInUseKey, themeIndex);
    SetBackground(themeIndex);
    TrackThemeSelect(themeIndex);
}

bool ThemeCollectionManager::HasAnyThemeToClaim() const {
    return std::any_of(themeDataList.itemDataList.begin(), themeDataList.itemDataList.end(),
                       [](const auto& t) { return t.IsComplete() && !t.IsClaimReward; });
}

bool ThemeCollectionManager::CheckAutoShowInfoPopup() const {
    if (ThemeCount() < 2) return false;
    return DisplayedLevel() >= themeDataList.itemDataList[1].LevelUnlock &&
           PlayerPrefs::GetInt(AutoShowInfoPopupKey, 0) == 0;
}

void ThemeCollectionManager::SetAutoShowInfoPopup(bool shown) {
    PlayerPrefs::SetInt(AutoShowInfoPopupKey, shown ? 1 : 0);
}

void ThemeCollectionManager::CheckAndUpdateNotificationDot() {
    TurnNotificationDot(CheckAutoShowInfoPopup() || HasAnyThemeToClaim());
}

void ThemeCollectionManager::TurnNotificationDot(bool on) {
    if (notificationDot) notificationDot->SetActive(on);
}

bool ThemeCollectionManager::IsGenPieceReward() {
    const float value = engine::Random::Shared().Value();
    engine::Log::Info("theme collection: random chest value: ", Percent(value));
    return value < PercentToUnlockThemePiece || CheatGenThemePiece;
}

bool ThemeCollectionManager::HasAnyAvailablePiece() {
    _cachedAvailableThemeIndex.clear();
    for (int i = 0; i < ThemeCount(); ++i) {
        const auto& theme = themeDataList.itemDataList[static_cast<size_t>(i)];
        if (DisplayedLevel() >= theme.LevelUnlock && !theme.IsComplete())
            _cachedAvailableThemeIndex.push_back(i);
    }
    return !_cachedAvailableThemeIndex.empty();
}

std::pair<int, int> ThemeCollectionManager::RandomCollectionPiece() {
    if (_cachedAvailableThemeIndex.empty()) return {-1, -1};
    engine::Random& random = engine::Random::Shared();
    const float value = random.Value();
    engine::Log::Info("theme collection: random theme value: ", Percent(value));
    const int count = static_cast<int>(_cachedAvailableThemeIndex.size());
    // Mostly the lowest theme still missing pieces; otherwise any later one.
    const int pick = value < 0.7f || count == 1 ? 0 : random.Range(1, count);
    const int themeIndex = _cachedAvailableThemeIndex[static_cast<size_t>(pick)];
    std::vector<int> missing;
    for (int piece = 0; piece < 9; ++piece)
        if (!Theme(themeIndex)->HasPiece(piece)) missing.push_back(piece);
    if (missing.empty()) return {themeIndex, -1};
    return {themeIndex,
            missing[static_cast<size_t>(random.Range(0, static_cast<int>(missing.size())))]};
}

void ThemeCollectionManager::CollectPiece(int themeIndex, int pieceIndex) {
    Collection::ThemeItemData* theme = Theme(themeIndex);
    if (!theme || pieceIndex < 0 || pieceIndex > 8) return;
    theme->PieceMask |= 1 << pieceIndex;
    SaveThemeData();
    if (theme->IsComplete()) {
        TrackThemeComplete(themeIndex);
        CheckAndUpdateNotificationDot();
    }
}

void ThemeCollectionManager::ClaimRewards(int themeIndex) {
    Collection::ThemeItemData* theme = Theme(themeIndex);
    if (!theme) return;
    theme->IsClaimReward = true;
    SaveThemeData();
    CheckAndUpdateNotificationDot();
}

void ThemeCollectionManager::Track(const char* eventName, int themeIndex) const {
    if (themeIndex < 0 || themeIndex >= ThemeCount()) return;
    std::string name = themeDataList.itemDataList[static_cast<size_t>(themeIndex)].ThemeTitle;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    TrackingManager::TrackEvent(eventName, {{"name", name}});
}

void ThemeCollectionManager::TrackThemeComplete(int i) const { Track("background_complete", i); }
void ThemeCollectionManager::TrackThemeSelect(int i) const { Track("background_select", i); }
void ThemeCollectionManager::TrackThemeUnlock(int i) const { Track("background_unlock", i); }

void ThemeCollectionManager::DeleteThemeCollectionData() {
    PlayerPrefs::DeleteKey(ThemeCollectionDataKey);
    PlayerPrefs::DeleteKey(ThemeBackGroundInUseKey);
    for (auto& theme : themeDataList.itemDataList) theme.ClearData();
    SetBackground(GetCurrentThemeIndex());
    LoadSavedThemeData();
}

void ThemeCollectionManager::CleanUpThemeItems() {
    if (themeItemManager) themeItemManager->ClearThemeItems();
}

const Collection::ThemeItemUIData* ThemeCollectionManager::UIData(int themeIndex) const {
    if (themeItemManager) return themeItemManager->ThemeUIDataList().At(themeIndex);
    return Collection::ListThemeUIData::BuiltIn().At(themeIndex);
}

std::string ThemeCollectionSync::Export() {
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    return themes ? themes->ExportDataToSync() : std::string();
}

void ThemeCollectionSync::Import(const std::string& text) {
    if (ThemeCollectionManager* themes = ThemeCollectionManager::I()) themes->ImportSyncData(text);
}

void ThemeCollectionSync::AddToScene() {
    engine::GameObject::Create("ThemeCollectionManager")->AddComponent<ThemeCollectionManager>();
}
