#pragma once
// The seasonal tile skins on the home screen: per season a manager, a home button shown while
// the season's window was open when the scene started, its once-a-year tutorial (a dark layer,
// a pulsing hand and a text bubble pointing at the button) and the popup in which the player
// picks the seasonal or the normal tiles. The rules (windows, packs, choice, tutorial year) are
// SeasonalTiles'; the five seasons share these classes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/state/GameState.h"
#include "game/level/content/SeasonalTiles.h"

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
class Image;
class Text;
}  // namespace engine::ui

class SeasonHomeBtn : public engine::Behaviour {
public:
    SeasonId season = SeasonId::Xmas;
    engine::Ref<engine::ui::Canvas> homeTutorialCanvas, handGestureCanvas;
    engine::Ref<engine::RectTransform> handGesture;
    engine::Ref<engine::ui::Image> transparentBlackImg;
    engine::Ref<engine::GameObject> tutorialTextBox;
    engine::Ref<engine::ui::Text> tutorialText;
    engine::Ref<engine::ui::Canvas> overrideCanvas;
    engine::Ref<engine::ui::GraphicRaycaster> _graphicRaycaster;
    engine::TweenHandle _handSequence;
    // Set when the tutorial starts; never cleared, so every later click ends it again.
    bool isTutorial = false;

    // Shown exactly when the season's window is open now.
    void Initialize();
    void StartTutorial();
    void EndTutorial();
    void OnBtnClick();

private:
    engine::Routine DelayShowHandAndTextBox();
};

class SeasonEventManager : public engine::Behaviour {
public:
    SeasonId season = SeasonId::Xmas;
    engine::Ref<SeasonHomeBtn> homeBtn;

    void Start() override;
    bool CheckShowTutorial() const;
    void StartTutorial();

    // The scene's manager of a season; none when the scene has none.
    static SeasonEventManager* Of(SeasonId season);
    // The five managers, each with its home button on the home page.
    static void AddToScene();
};

// The operations every season's named manager answers: the pack's rules come from
// SeasonalTiles, the tutorial from the scene's manager (none asked when the scene has none).
template <SeasonId Id>
class SeasonSkinManager {
public:
    static const SeasonalTiles::Season& Season() { return SeasonalTiles::Of(Id); }
    static int GetRandomIndexInPack() { return Season().GetRandomIndexInPack(); }
    static std::pair<std::shared_ptr<engine::Prefab>, DataTable::ObjectDataPtr> LoadTileInPack(
        int index) {
        return Season().LoadTileInPack(index);
    }
    static std::vector<DataTable::ObjectDataPtr> GetListObjDataForTutorial() {
        return Season().GetListObjDataForTutorial();
    }
    static bool CheckShowTutorial() {
        const SeasonEventManager* manager = SeasonEventManager::Of(Id);
        return manager && manager->CheckShowTutorial();
    }
    static void StartTutorial() {
        if (SeasonEventManager* manager = SeasonEventManager::Of(Id)) manager->StartTutorial();
    }
};

// The four seasons beside Christmas by the names other subsystems call them (Christmas's are
// on XmasEventManager).
class ValentineEventManager : public SeasonSkinManager<SeasonId::Valentine> {
public:
    static bool IsSpawnValentineTile() { return Season().IsSpawn(); }
    static DataTable::ObjectDataPtr GetValentineObjectData(const std::string& uniqueId) {
        return Season().GetObjectData(uniqueId);
    }
};
class EasterEventManager : public SeasonSkinManager<SeasonId::Easter> {
public:
    static bool IsSpawnEasterTile() { return Season().IsSpawn(); }
    static DataTable::ObjectDataPtr GetEasterObjectData(const std::string& uniqueId) {
        return Season().GetObjectData(uniqueId);
    }
};
class MotherDayEventManager : public SeasonSkinManager<SeasonId::MotherDay> {
public:
    static bool IsSpawnMotherDayTile() { return Season().IsSpawn(); }
    static DataTable::ObjectDataPtr GetMotherDayObjectData(const std::string& uniqueId) {
        return Season().GetObjectData(uniqueId);
    }
};
class SummerEventManager : public SeasonSkinManager<SeasonId::Summer> {
public:
    static bool IsSpawnSummerTile() { return Season().IsSpawn(); }
    static DataTable::ObjectDataPtr GetSummerObjectData(const std::string& uniqueId) {
        return Season().GetObjectData(uniqueId);
    }
};

// "StateChooseXmasTile" and its twins.
class StateChooseSeasonTile : public GameState {
public:
    SeasonId season = SeasonId::Xmas;
    engine::Ref<engine::GameObject> normalBtnOutline, seasonBtnOutline;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void UpdateUIButton();
    void UseSeasonTile(bool isUse);
    void OnCloseClick();

    static std::string PopupName(SeasonId season);
    static StateChooseSeasonTile* Create(SeasonId season, engine::Transform* parent,
                                         int sortingOrder);
};
