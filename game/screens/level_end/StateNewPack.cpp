#include "game/screens/level_end/StateNewPack.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectLoader.h"

namespace {
struct NewPackState {
    int fromIndex = 0;
};
NewPackState& State() { return engine::PerEngine<NewPackState>(); }

constexpr int kSlots = 4;
// The layer of the tiles on the preview stage; the preview camera draws only it.
constexpr int kPreviewLayer = 30;

void SetLayerAll(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    engine::Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) SetLayerAll(t.GetChild(i)->gameObject(), layer);
}

// Rotates a tile about its local z by an angle on top of the rotation it had at the start.
engine::Tween& RockTo(engine::Transform* t, std::shared_ptr<float> angle, engine::Quat base,
                      float to, float seconds) {
    return engine::Tweens::To(
               t, [angle] { return *angle; },
               [angle, t, base](float a) {
                   *angle = a;
                   t->SetLocalRotation(base * engine::Quat::Euler(0, 0, a));
               },
               to, seconds)
        .Clock(engine::TweenClock::Real);
}
}  // namespace

int StateNewPack::fromIndex() { return State().fromIndex; }
void StateNewPack::fromIndex(int value) { State().fromIndex = value; }

void StateNewPack::InitIfNeed() {
    if (_initialized) return;
    ShowingObjects.clear();
    if (CameraPreview) CameraPreview->SetEnabled(false);
    originScale = {24.9f, 13.28f, 24.9f};
    _initialized = true;
}

void StateNewPack::OnEnter(bool isAnim) {
    InitIfNeed();
    if (CameraPreview) CameraPreview->SetEnabled(true);
    PreviewObjects.clear();

    const auto& packs = NewPackController::PackDetails();
    const int a = NewPackController::GetTotalPackUnlocked();
    int b = NewPackController::GetTotalObjectUnlocked();
    int packIndex = a;
    if (b > 0) {
        if (fromIndex() < 0 || fromIndex() > b - 1) fromIndex(0);
    } else {
        packIndex = a - 1;
        b = packIndex >= 0 && packIndex < static_cast<int>(packs.size())
                ? packs[static_cast<size_t>(packIndex)].second
                : 0;
    }
    std::vector<std::shared_ptr<engine::Prefab>> templates;
    if (packIndex >= 0 && packIndex < static_cast<int>(packs.size())) {
        auto kinds =
            DataTable::LocalModelManager::Instance().ObjectDataModel().GetObjectsByPackedName(
                packs[static_cast<size_t>(packIndex)].first, 0);
        for (const auto& kind : kinds)
            if (kind) templates.push_back(ObjectLoader::LoadObjectTemplate(*kind));
    } else {
        // No pack has been unlocked yet: there is nothing to show.
        engine::Log::Warning("StateNewPack - no unlocked pack to show");
    }
    for (int i = 0; i < static_cast<int>(templates.size()); ++i) {
        const bool locked = i >= fromIndex() && i > b - 1;
        PreviewObjects.push_back(locked ? HiddenObject : templates[static_cast<size_t>(i)]);
    }

    for (auto& slot : NewObjectsParent) {
        if (!slot) continue;
        engine::Tweens::Kill(&slot->transform());
        slot->transform().SetLocalScale({1.15f, 1.15f, 1.15f});
    }
    for (auto& decor : NewObjectsDecor)
        if (decor) decor->SetActive(false);

    const size_t shown = std::min(NewObjectsParent.size(), PreviewObjects.size());
    for (size_t i = 0; i < shown; ++i) {
        if (!NewObjectsParent[i] || !PreviewObjects[i] || !*PreviewObjects[i]) continue;
        engine::GameObject* tile =
            engine::GameObject::Instantiate(*PreviewObjects[i], &NewObjectsParent[i]->transform());
        if (!tile) continue;
        if (auto* body = tile->GetComponent<engine::Rigidbody>()) body->SetUseGravity(false);
        tile->transform().SetLocalPosition({0, 0, 0});
        tile->transform().SetLocalScale(originScale);
        tile->transform().SetLocalRotation(engine::Quat::Euler(90, 180, 0));
        // Only the preview camera sees it, and it sees nothing else of the scene.
        SetLayerAll(*tile, kPreviewLayer);
        PlayAnimtion(*tile);
        ShowingObjects.emplace_back(tile);
    }
    const float peak = PulsePeak(b, fromIndex());
    for (size_t i = 0; i < NewObjectsParent.size(); ++i) {
        if (!NewObjectsParent[i]) continue;
        NewObjectsParent[i]->transform().SetLocalScale({1.15f, 1.15f, 1.15f});
        const int index = static_cast<int>(i);
        if (index >= fromIndex() && index <= b - 1) {
            PlayNewObjectAnimtion(*NewObjectsParent[i], peak);
            if (i < NewObjectsDecor.size() && NewObjectsDecor[i])
                NewObjectsDecor[i]->SetActive(true);
        }
    }
    AudioSystem::playEffect("Game Bonus_2_Points", 1);
    GameState::OnEnter(isAnim);
}

void StateNewPack::PlayAnimtion(engine::GameObject& tile) {
    engine::Transform* t = &tile.transform();
    const engine::Quat base = t->localRotation();
    auto angle = std::make_shared<float>(0.0f);
    RockTo(t, angle, base, 20, 1).OnComplete([t, angle, base] {
        RockTo(t, angle, base, -20, 2).Loops(-1, engine::LoopType::Yoyo);
    });
}

void StateNewPack::PlayNewObjectAnimtion(engine::GameObject& slot, float peak) {
    engine::Transform* t = &slot.transform();
    engine::Tweens::ScaleTo(*t, 1.15f, 0.25f).Clock(engine::TweenClock::Real).OnComplete([t, peak] {
        engine::Tweens::ScaleTo(*t, peak, 0.5f)
            .Loops(-1, engine::LoopType::Yoyo)
            .Clock(engine::TweenClock::Real);
    });
}

void StateNewPack::OnOKClicked() {
    if (StateManager* states = StateManager::I()) {
        states->ExitPopUp();
        states->LoadPopup("Clear");
    }
}

void StateNewPack::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (CameraPreview) CameraPreview->SetEnabled(false);
    for (auto& slot : NewObjectsParent) {
        if (!slot) continue;
        engine::Tweens::Kill(&slot->transform());
        slot->transform().SetLocalScale({1, 1, 1});
    }
    for (auto& tile : ShowingObjects) {
        if (!tile) continue;
        engine::Tweens::Kill(&tile->transform());
        tile->transform().SetLocalScale(originScale);
        engine::GameObject::Destroy(tile.get());
    }
    ShowingObjects.clear();
    if (rawImage && !rawImage->texture.empty())
        engine::Tweens::DelayedCall(1, [] {
            engine::Log::Info("StateNewPack - preview render texture released");
        }).Clock(engine::TweenClock::Real);
}

StateNewPack* StateNewPack::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateNewPack>("NewPack", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();

    L::Panel(panel, "Background", {0, 0}, {900, 1100}, "Sprites/UI/popup_back");
    L::Label(panel, "Message", "New tiles unlocked!", {0, 440}, {800, 100}, 56);
    engine::GameObject* preview = engine::GameObject::CreateUI("RawImage", &panel);
    preview->rectTransform()->SetSizeDelta({800, 600});
    preview->rectTransform()->SetAnchoredPosition({0, 60});
    popup->rawImage = preview->AddComponent<engine::ui::RawImage>();
    popup->rawImage->texture = "NewPackPreview";
    popup->rawImage->raycastTarget = false;

    // The tiles stand far off the level's board, where only the preview camera looks.
    engine::GameObject* stage = engine::GameObject::Create("NewPackStage", &popup->transform());
    stage->transform().SetPosition({0, -500, 0});
    engine::GameObject* cameraObject =
        engine::GameObject::Create("CameraPreview", &stage->transform());
    // The tiles stand with their faces towards -z (see OnEnter); the camera looks at them.
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    popup->CameraPreview = cameraObject->AddComponent<engine::Camera>();
    // It draws the tiles into the picture the popup's raw image shows, never onto the screen.
    popup->CameraPreview->targetTexture = {popup->rawImage->texture, 400, 300};
    popup->CameraPreview->cullingMask = 1u << kPreviewLayer;
    popup->CameraPreview->orthographic = true;
    popup->CameraPreview->orthographicSize = 1.8f;  // 4.8 wide: the slots sit under the glows
    popup->CameraPreview->backgroundColor = engine::Color{0, 0, 0, 0};  // the glows show through
    popup->CameraPreview->SetEnabled(false);
    for (int i = 0; i < kSlots; ++i) {
        const float x = -1.8f + 1.2f * static_cast<float>(i);
        engine::GameObject* slot =
            engine::GameObject::Create("Slot" + std::to_string(i), &stage->transform());
        slot->transform().SetLocalPosition({x, 0, 0});
        popup->NewObjectsParent.emplace_back(slot);
        // Behind the preview: the glows shine around the tiles.
        engine::GameObject* decor =
            &L::Picture(panel, "Decor" + std::to_string(i), "Sprites/UI/new_tile_glow",
                        {-300.0f + 200.0f * static_cast<float>(i), 60}, {180, 180})
                 ->gameObject();
        decor->transform().SetSiblingIndex(preview->transform().GetSiblingIndex());
        decor->SetActive(false);
        popup->NewObjectsDecor.emplace_back(decor);
    }
    popup->HiddenObject = std::make_shared<engine::Prefab>(
        "HiddenObject", [](engine::GameObject& root) { root.SetName("HiddenObject"); });
    L::Button(panel, "ButtonOK", "OK", {0, -430}, {400, 130}, [popup] { popup->OnOKClicked(); });
    return popup;
}
