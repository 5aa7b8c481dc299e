// The in-level screen's tutorial overlays: the first level's instruction and compliment, the timer
// and combo-bar explanations with their continue button, the world-object highlight of the tile
// lessons and the booster highlight, with the screen's choice of which booster lesson is due.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/level/content/BoxManager.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/RunnerBoosters.h"
#include "game/level/play/tutorials/TutorialHand.h"
#include "game/screens/level/StateGame.h"

#include <cmath>

using engine::Tweens;

namespace {

engine::RectTransform* Rect(engine::Component* c) {
    return c ? c->gameObject().rectTransform() : nullptr;
}

// The lessons' continue button, centre above the holder's: half the holder, a gap, half the
// button.
constexpr float kContinueAboveHolder = 70 + 20 + 70;

}  // namespace

int StateGame::AboveOverlay() const {
    const engine::ui::Canvas* own = Canvas();
    return (own ? own->effectiveSortingOrder() : 0) + 1;
}

void StateGame::FadeIn(engine::ui::CanvasGroup& group, float duration) {
    Tweens::Kill(&group);
    group.gameObject().SetActive(true);
    group.alpha = 0;
    engine::ui::Fade(group, 1.0f, duration);
}

void StateGame::BuildTutorialOverlays(engine::Transform& panel) {
    using engine::GameObject;
    // The screen's own canvas: the state machine hands it over only later.
    GameCanvas = GetComponent<engine::ui::Canvas>();

    // The first level's instruction box under the time bar, with the compliment over it.
    GameObject* box =
        UiLayout::Create("TutInstructionBox", panel, {0.5f, 1}, {0, -420}, {900, 220});
    GameObject* instruction =
        UiLayout::Create("TutInstruction", box->transform(), {0.5f, 0.5f}, {0, 0}, {900, 220});
    UiLayout::Picture(*instruction, "Sprites/UI/Panel");
    TutInstruction = instruction->AddComponent<engine::ui::CanvasGroup>();
    TutInstruction->blocksRaycasts = false;
    TextTutInstruction = UiLayout::Label(instruction->transform(), "TextTutInstruction", "", 52);
    TextTutInstruction->color = engine::Color{0.3f, 0.2f, 0.13f, 1};  // dark on the light box
    UiLayout::Place(TextTutInstruction->gameObject(), {0.5f, 0.5f}, {0, 0}, {860, 200});
    GameObject* compliment =
        UiLayout::Create("Compliment", box->transform(), {0.5f, 0.5f}, {0, 0}, {620, 200});
    Compliment = UiLayout::Picture(*compliment, "Sprites/UI/title_ribbon");
    engine::ui::Text* great = UiLayout::Label(compliment->transform(), "Text", "Great!", 72);
    UiLayout::Place(great->gameObject(), {0.5f, 0.5f}, {0, 10}, {600, 120});
    compliment->SetActive(false);
    instruction->SetActive(false);
    box->SetActive(false);
    TutInstructionBox = box;

    // Glows that bring the clock and the combo bar forward.
    if (TransformTimeProgress) {
        GameObject* glow = UiLayout::Create("ClockGlowOutline", *TransformTimeProgress,
                                            {0.5f, 0.5f}, {0, 0}, {500, 130});
        ClockGlowOutline = UiLayout::Picture(*glow, "Sprites/UI/new_tile_glow");
        glow->SetActive(false);
        glow->transform().SetAsFirstSibling();
        ClockPartCanvas = TransformTimeProgress->gameObject().AddComponent<engine::ui::Canvas>();
    }

    // The dark overlay of the booster, timer, combo-bar and tile lessons.
    GameObject* overlay = UiLayout::Create("BoosterTut", panel, {0.5f, 0.5f}, {0, 0}, {0, 0});
    if (engine::RectTransform* rt = overlay->rectTransform()) {
        UiLayout::Stretch(*rt);
    }
    UiLayout::Shade(*overlay, 0.7f);
    BoosterTutCanvasgroup = overlay->AddComponent<engine::ui::CanvasGroup>();
    GameObject* textBox =
        UiLayout::Create("TutTextBox", overlay->transform(), {0.5f, 0.5f}, {0, 0}, {820, 220});
    TutTextBox = textBox->rectTransform();
    BoosterTutInstructionText =
        UiLayout::Label(textBox->transform(), "BoosterTutInstructionText", "", 56);
    UiLayout::Place(BoosterTutInstructionText->gameObject(), {0.5f, 0.5f}, {0, 6.6f}, {800, 200});
    GameObject* cont = UiLayout::Create("TutorialContinueButton", overlay->transform(), {0.5f, 0},
                                        {0, 420}, {440, 140});
    UiLayout::Picture(*cont, "Sprites/UI/ButtonGreen", true);
    UiLayout::Place(UiLayout::Label(cont->transform(), "Text", "Continue", 56)->gameObject(),
                    {0.5f, 0.5f}, {0, 0}, {420, 120});
    cont->AddComponent<engine::ui::Button>()->onClick.AddListener(this,
                                                                  [this] { OnTutContinueClick(); });
    cont->SetActive(false);
    TutorialContinueButton = cont;
    GameObject* comboGlow = UiLayout::Create("ComboBarGlowOutline", overlay->transform(), {0.5f, 0},
                                             {0, 520}, {900, 120});
    ComboBarGlowOutline = UiLayout::Picture(*comboGlow, "Sprites/UI/new_tile_glow");
    comboGlow->SetActive(false);
    overlay->SetActive(false);

    // The booster hand beside the buttons, in their own frame, drawn over the overlay.
    engine::Transform& handParent = BoosterCanvasGroup ? BoosterCanvasGroup->transform() : panel;
    GameObject* hand =
        UiLayout::Create("TutHandBooster", handParent, {0.5f, 0.5f}, {0, 0}, {150, 150});
    UiLayout::Picture(*hand, "Sprites/UI/hand");
    auto* handCanvas = hand->AddComponent<engine::ui::Canvas>();
    handCanvas->overrideSorting = true;
    handCanvas->sortingOrder = AboveOverlay() + 1;
    hand->SetActive(false);
    TutHandBooster = hand->rectTransform();

    // The world hand of the tile lessons and the stand-in of the camera that draws them on top.
    TutHandSprite = GPoolManager::Template(
        std::make_shared<engine::Prefab>("TutHandSprite", [](GameObject& root) {
            root.SetLayer(engine::LayerMask::NameToLayer("Tutorial"));
            auto* look = root.AddComponent<engine::MeshRenderer>();
            look->size = {0.9f, 0.02f, 0.9f};
            look->texture = "Sprites/UI/hand";
            look->pictureOnly = true;
        }));
    // The camera that draws the lesson's objects (the "Tutorial" layer) over the dark overlay,
    // stacked on the board camera.
    TutorialCamera = GameObject::Create("TutorialCamera");
    TutorialCamera->AddComponent<engine::Camera>();
    TutorialCamera->SetActive(false);
}

// ---- the first level ----------------------------------------------------------------------------

void StateGame::ShowTutAnimation1() {
    if (!TutInstruction || !TutInstructionBox) return;
    TutInstructionBox->SetActive(true);
    if (TextTutInstruction) TextTutInstruction->text = TutInstructionContent1;
    FadeIn(*TutInstruction, 0.3f);
    AudioSystem::playEffect("Correct", 1);
}

void StateGame::ShowTutAnimation2() {
    if (!TutInstruction || !Compliment) return;
    engine::ui::Image& compliment = *Compliment;
    engine::Transform& ct = compliment.transform();
    compliment.gameObject().SetActive(true);
    ExtensionMethods::SetAlpha(compliment, 0);
    ct.SetLocalScale({0, 0, 0});
    tutSequence.Kill();
    auto& s = Tweens::Sequence();
    s.Append(engine::ui::Fade(*TutInstruction, 0, 0.3f));
    s.AppendCallback([] { AudioSystem::playEffect("create_bonus", 1); });
    s.Append(engine::ui::Fade(compliment, 1, 0.3f));
    s.Join(Tweens::ScaleTo(ct, 1.2f, 0.3f));
    s.Append(Tweens::ScaleTo(ct, 0.9f, 0.2f));
    s.Append(Tweens::ScaleTo(ct, 1.0f, 0.1f));
    s.AppendInterval(1);
    s.Append(engine::ui::Fade(compliment, 0, 0.3f));
    s.AppendCallback(engine::Bound(this, [this] {
        // The fade reaches the ribbon only; its "Great!" label goes with it.
        if (Compliment) Compliment->gameObject().SetActive(false);
        AudioSystem::playEffect("Correct", 1);
        if (TextTutInstruction) TextTutInstruction->text = TutInstructionContent2;
    }));
    s.Append(engine::ui::Fade(*TutInstruction, 1, 0.3f));
    tutSequence = s;
}

void StateGame::ShowCustomTutAnimation(const std::string& message,
                                       std::optional<engine::Vec2> handAt) {
    if (!TutInstruction || !TutInstructionBox) return;
    TutInstructionBox->SetActive(true);
    if (TextTutInstruction) TextTutInstruction->text = message;
    FadeIn(*TutInstruction, 0.3f);
    AudioSystem::playEffect("Correct", 1);
    if (handAt && TutHandBooster) {
        TutHandBooster->gameObject().SetActive(true);
        TutHandBooster->anchorMin = TutHandBooster->anchorMax = {0.5f, 0.5f};
        // A booster lesson may have left the hand turned round.
        TutHandBooster->SetLocalEulerAngles({0, 0, 0});
        TutHandBooster->SetLocalScale({1, 1, 1});
        PlaceHandAtLevelCanvasPoint(*handAt);
        TutorialHand::Pulse(_sequenceTutHand, *TutHandBooster);
    }
}

void StateGame::PlaceHandAtLevelCanvasPoint(engine::Vec2 at) {
    // The runner measures the point in the level canvas; the hand lives in the booster bar's
    // frame, so the point goes through the world to land on the same spot of the screen.
    const GameManager* runner = GameManager::Existing();
    const engine::RectTransform* levelCanvas = runner ? runner->GetLevelCanvas() : nullptr;
    if (!levelCanvas) {
        TutHandBooster->SetAnchoredPosition(at);
        return;
    }
    const engine::Vec3 world = levelCanvas->TransformPoint({at.x, at.y, 0});
    TutHandBooster->SetPosition({world.x, world.y, TutHandBooster->position().z});
}

void StateGame::HideCustomTutAnimation() {
    if (TutInstruction) TutInstruction->gameObject().SetActive(false);
    _sequenceTutHand.Kill();
    if (TutHandBooster) TutHandBooster->gameObject().SetActive(false);
}

void StateGame::EndTut() {
    if (TutInstruction && TutInstruction->gameObject().activeSelf())
        engine::ui::Fade(*TutInstruction, 0, 0.3f);
}

void StateGame::ResetTut() {
    if (TutInstruction) {
        Tweens::Kill(TutInstruction.get());
        TutInstruction->gameObject().SetActive(false);
    }
    tutSequence.Kill();
    if (TutInstructionBox) TutInstructionBox->SetActive(false);
    _sequenceTutHand.Kill();
    if (TutHandBooster) TutHandBooster->gameObject().SetActive(false);
    if (Compliment) Compliment->gameObject().SetActive(false);
}

// ---- timer and combo bar ----------------------------------------------------------------------

void StateGame::ShowTutorialAnimation(TutorialType type, std::function<void()> onComplete) {
    GameManager* runner = GameManager::Existing();
    if (runner) runner->Lessons().OnTutorialExtrabox();
    _onCompleteTimerAndTrayTutorialAction = std::move(onComplete);
    if (TutorialContinueButton) {
        TutorialContinueButton->SetActive(true);
        // Just above the holder, wherever the screen's shape puts it: over the holder the button
        // would hide the combo bar's lesson, below it the booster bar.
        if (runner)
            if (const BoxManager* holder = runner->Holder().HolderBox(0))
                if (auto at = runner->ToLevelCanvas(holder->transform().position()))
                    if (auto* rt = TutorialContinueButton->rectTransform()) {
                        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
                        rt->SetAnchoredPosition({0, at->y + kContinueAboveHolder});
                    }
    }
    if (auto* rt = Rect(BoosterTutInstructionText.get())) rt->SetAnchoredPosition({0, 15});
    if (type == TutorialType::ComboBar) {
        if (BoosterTutInstructionText) {
            BoosterTutInstructionText->text = TutInstructionContent5;
            BoosterTutInstructionText->fontSize = 44;
        }
        if (ComboBarGlowOutline) {
            ComboBarGlowOutline->gameObject().SetActive(true);
            ExtensionMethods::SetAlpha(*ComboBarGlowOutline, 0);
            engine::ui::Fade(*ComboBarGlowOutline, 1, 0.3f);
        }
        if (runner && TutTextBox)
            if (const BoxManager* holder = runner->Holder().HolderBox(0))
                if (auto at = runner->ToLevelCanvas(holder->transform().position())) {
                    TutTextBox->anchorMin = TutTextBox->anchorMax = {0.5f, 0.5f};
                    TutTextBox->SetAnchoredPosition({at->x, at->y + 310});
                }
    } else if (type == TutorialType::Timer) {
        if (BoosterTutInstructionText) BoosterTutInstructionText->text = TutInstructionContent3;
        if (TutTextBox) {
            TutTextBox->anchorMin = TutTextBox->anchorMax = {0.5f, 1};
            TutTextBox->SetAnchoredPosition({0, -558});
        }
        if (ClockPartCanvas) {
            ClockPartCanvas->sortingOrder = AboveOverlay();
            ClockPartCanvas->overrideSorting = true;
        }
        if (ClockGlowOutline) {
            ClockGlowOutline->gameObject().SetActive(true);
            ExtensionMethods::SetAlpha(*ClockGlowOutline, 0);
            engine::ui::Fade(*ClockGlowOutline, 1, 0.3f);
        }
    }
    if (BoosterTutCanvasgroup) FadeIn(*BoosterTutCanvasgroup, 0.3f);
    currentTutorialType = type;
    AudioSystem::playEffect("Correct", 1);
}

void StateGame::OnTutContinueClick() { StartRoutine(FinishTutorialAnimation(currentTutorialType)); }

engine::Routine StateGame::FinishTutorialAnimation(TutorialType type) {
    if (type == TutorialType::ComboBar) {
        if (ComboBarGlowOutline)
            engine::ui::Fade(*ComboBarGlowOutline, 0, 0.3f).OnComplete(engine::Bound(this, [this] {
                if (ComboBarGlowOutline) ComboBarGlowOutline->gameObject().SetActive(false);
                if (BoosterTutInstructionText) BoosterTutInstructionText->fontSize = 56;
            }));
    } else if (type == TutorialType::Timer) {
        if (ClockGlowOutline)
            engine::ui::Fade(*ClockGlowOutline, 0, 0.3f).OnComplete(engine::Bound(this, [this] {
                if (ClockGlowOutline) ClockGlowOutline->gameObject().SetActive(false);
                if (ClockPartCanvas) ClockPartCanvas->overrideSorting = false;
                if (TutTextBox) TutTextBox->anchorMin = TutTextBox->anchorMax = {0.5f, 0.5f};
            }));
    }
    if (BoosterTutCanvasgroup)
        engine::ui::Fade(*BoosterTutCanvasgroup, 0, 0.3f).OnComplete(engine::Bound(this, [this] {
            if (BoosterTutCanvasgroup) BoosterTutCanvasgroup->gameObject().SetActive(false);
        }));
    Tweens::DelayedCall(this, 0.3f, [this] {
        if (auto* rt = Rect(BoosterTutInstructionText.get())) rt->SetAnchoredPosition({0, 6.6f});
        if (TutorialContinueButton) TutorialContinueButton->SetActive(false);
    });
    co_await engine::Wait::NextFrame();
    if (GameManager* runner = GameManager::Existing()) runner->Lessons().EndTutorialExtrabox();
    currentTutorialType = TutorialType::None;
    auto then = std::move(_onCompleteTimerAndTrayTutorialAction);
    _onCompleteTimerAndTrayTutorialAction = nullptr;
    if (then) then();
}

// ---- a board object lifted for a lesson ---------------------------------------------------------

void StateGame::ShowTutorialAnimationOnTransform(const std::string& message,
                                                 engine::Transform* target) {
    engine::Camera* board =
        CameraMain ? CameraMain.get()
                   : (GameManager::Existing() ? GameManager::Existing()->GetCameraMain() : nullptr);
    if (TutorialCamera) {
        // The board camera's view, drawn after the level screen, which the board camera draws.
        engine::Camera* lesson = TutorialCamera->GetComponent<engine::Camera>();
        if (lesson && board) {
            TutorialCamera->transform().SetParent(&board->transform(), false);
            TutorialCamera->transform().SetLocalPosition({});
            TutorialCamera->transform().SetLocalRotation(engine::Quat::Identity());
            lesson->orthographic = board->orthographic;
            lesson->fieldOfView = board->fieldOfView;
            lesson->orthographicSize = board->orthographicSize;
            lesson->nearClipPlane = board->nearClipPlane;
            lesson->farClipPlane = board->farClipPlane;
            lesson->depth = board->depth + 1;
            lesson->cullingMask = engine::LayerMask::GetMask({"Tutorial"});
        }
        TutorialCamera->SetActive(true);
    }
    if (GameCanvas) {
        GameCanvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
        GameCanvas->worldCamera = board;
        GameCanvas->planeDistance = 10;
    }
    if (BoosterTutCanvasgroup) FadeIn(*BoosterTutCanvasgroup, 0.3f);
    if (TutorialContinueButton) TutorialContinueButton->SetActive(false);
    if (BoosterTutInstructionText) BoosterTutInstructionText->text = message;
    if (TutTextBox && TransformTimeProgress) {
        TutTextBox->anchorMin = TutTextBox->anchorMax = TransformTimeProgress->anchorMin;
        engine::Vec2 at = TransformTimeProgress->anchoredPosition;
        at.y -= 200;
        TutTextBox->SetAnchoredPosition(at);
    }
    if (BoosterTutCanvasgroup)
        BoosterTutCanvasgroup->transform().SetSiblingIndex(TutorialOnTopSiblingIndex);
    if (!target) return;
    engine::Ref<engine::Transform> shown(target);
    Tweens::DelayedCall(this, 0.4f, [this, shown] {
        // A player who left the level meanwhile must find no hand over home.
        StateManager* states = StateManager::IsInstanceValid() ? StateManager::I() : nullptr;
        if (!shown || !GPoolManager::I() || (states && states->CurrentState() != this)) return;
        engine::GameObject* hand = GPoolManager::I()->Spawn(TutHandSprite);
        if (!hand) return;
        varHandSprite = hand;
        hand->transform().SetPosition(shown->position() + engine::Vec3{0.15f, 0.2f, -0.15f});
        TutorialHand::Pulse(_sequenceTutHand, hand->transform());
    });
}

void StateGame::TakeDownWorldHand() {
    _sequenceTutHand.Kill();
    if (varHandSprite && GPoolManager::I()) GPoolManager::I()->Despawn(varHandSprite.get());
    varHandSprite.reset();
}

void StateGame::HideTutorialAnimationOnTransform(std::function<void()> onComplete) {
    TakeDownWorldHand();
    // The caller's continuation runs even when the screen has gone meanwhile.
    auto hide = engine::Bound(this, [this] {
        if (BoosterTutCanvasgroup) BoosterTutCanvasgroup->gameObject().SetActive(false);
        if (TutorialCamera) TutorialCamera->SetActive(false);
        if (GameCanvas) GameCanvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    });
    auto finish = [hide, onComplete = std::move(onComplete)] {
        hide();
        if (onComplete) onComplete();
    };
    if (BoosterTutCanvasgroup)
        engine::ui::Fade(*BoosterTutCanvasgroup, 0, 0.3f).OnComplete(finish);
    else
        finish();
}

// ---- booster lessons ----------------------------------------------------------------------------

BoosterButton* StateGame::ButtonOf(::BoosterType type) const {
    switch (type) {
        case ::BoosterType::Hint: return HintBoosterButton.get();
        case ::BoosterType::TileReturn: return TileReturnBoosterButton.get();
        case ::BoosterType::Freeze: return FreezeBoosterButton.get();
        case ::BoosterType::ExtraBox: return ExtraBoxBoosterButton.get();
        default: return nullptr;
    }
}

void StateGame::HighLightOnBooster(BoosterButton* button, std::function<void()> onComplete) {
    if (!button) return;
    _onCompleteHighLightOnBoosterAction = std::move(onComplete);
    const ::BoosterType type = button->BoosterType;
    BoosterTypeExtensions::UpdateShowTutStatus(type, true);
    if (BoosterTypeExtensions::GetTotal(type) < 1) BoosterTypeExtensions::SetTotal(type, 1);
    // The bar is refreshed whatever the count: the Tile Return lesson's holder was filled after
    // the bar was last drawn, and a button left grey would hold the lesson for ever.
    UpdateBoosterUI();
    if (GameManager* runner = GameManager::Existing()) runner->Boosters().OnTutorialBooster();
    button->transform().SetSiblingIndex(TutorialOnTopSiblingIndex);
    // The button shows through the overlay on a canvas of its own for the lesson.
    auto* lifted = button->GetComponent<engine::ui::Canvas>();
    if (!lifted) lifted = button->gameObject().AddComponent<engine::ui::Canvas>();
    lifted->sortingOrder = AboveOverlay();
    lifted->overrideSorting = true;
    // A canvas sorting on its own takes taps only through a raycaster of its own: without one
    // the overlay under it would take the tap the lesson asks for.
    if (!button->GetComponent<engine::ui::GraphicRaycaster>())
        button->gameObject().AddComponent<engine::ui::GraphicRaycaster>();
    if (BoosterTutCanvasgroup) {
        FadeIn(*BoosterTutCanvasgroup, 0.2f);
        if (TutorialContinueButton) TutorialContinueButton->SetActive(false);
    }
    if (!TutHandBooster) return;
    TutHandBooster->gameObject().SetActive(true);
    TutHandBooster->SetLocalScale({1, 1, 1});
    struct Placement {
        ::BoosterType type;
        float dx;
        bool turned;
        int entry;
    };
    constexpr Placement kPlacements[] = {{::BoosterType::Freeze, -50, true, 2},
                                         {::BoosterType::Hint, 50, false, 0},
                                         {::BoosterType::ExtraBox, -50, true, 3},
                                         {::BoosterType::TileReturn, 50, false, 1}};
    const engine::RectTransform* rt = button->gameObject().rectTransform();
    for (const Placement& p : kPlacements) {
        if (p.type != type || !rt) continue;
        const engine::Vec2 at = rt->anchoredPosition;
        TutHandBooster->SetAnchoredPosition({at.x + p.dx, at.y});
        TutHandBooster->SetLocalEulerAngles({0, p.turned ? 180.0f : 0.0f, 0});
        if (TutTextBox && BoosterCanvasGroup) {
            const engine::RectTransform* bar = BoosterCanvasGroup->gameObject().rectTransform();
            // The bar stretches along the bottom: the entries' x are from its middle.
            TutTextBox->anchorMin = TutTextBox->anchorMax = {
                (bar->anchorMin.x + bar->anchorMax.x) * 0.5f, bar->anchorMin.y};
            TutTextBox->SetAnchoredPosition({tutTextPositionList[static_cast<size_t>(p.entry)],
                                             bar->anchoredPosition.y + at.y + 245});
        }
        if (BoosterTutInstructionText)
            BoosterTutInstructionText->text = introTextList[static_cast<size_t>(p.entry)];
        KeepLessonTextAboveTheHolder();
    }
    TutorialHand::Pulse(_sequenceTutHand, *TutHandBooster);
}

std::optional<float> StateGame::HolderTopOnScreen() const {
    const GameManager* runner = GameManager::Existing();
    const BoxManager* holder = runner ? runner->Holder().GetBoxManager() : nullptr;
    const engine::Camera* camera = runner ? runner->GetCameraMain() : nullptr;
    if (!holder || !camera || holder->BoxesList().size() < 2) return std::nullopt;
    const auto& slots = holder->BoxesList();
    if (!slots[0] || !slots[1]) return std::nullopt;
    const engine::Vec3 a = camera->WorldToScreenPoint(slots[0]->position());
    const engine::Vec3 b = camera->WorldToScreenPoint(slots[1]->position());
    // The bar is about one slot high: its top lies half a slot's pitch above the slots' middle.
    const float pitch = std::hypot(b.x - a.x, b.y - a.y);
    return a.y + pitch * 0.5f;
}

void StateGame::KeepLessonTextAboveTheHolder() {
    if (!TutTextBox || !BoosterTutInstructionText) return;
    const std::optional<float> top = HolderTopOnScreen();
    if (!top) return;
    const float width = TutTextBox->rect().width;
    const engine::Rect box = engine::ui::RectTransformUtility::ScreenRect(*TutTextBox);
    if (width <= 0 || box.width <= 0) return;
    const float unit = box.width / width;
    const float ink = BoosterTutInstructionText->preferredHeight() * unit;
    const float inkBottom = box.y + (box.height - ink) * 0.5f;
    const float clear = *top + kLessonTextMargin * unit;
    if (inkBottom >= clear) return;
    TutTextBox->SetAnchoredPosition({TutTextBox->anchoredPosition.x,
                                     TutTextBox->anchoredPosition.y + (clear - inkBottom) / unit});
}

void StateGame::LowLightOnBooster(::BoosterType type) {
    if (BoosterTutCanvasgroup) {
        Tweens::Kill(BoosterTutCanvasgroup.get());
        BoosterTutCanvasgroup->gameObject().SetActive(false);
    }
    _sequenceTutHand.Kill();
    if (TutHandBooster) TutHandBooster->gameObject().SetActive(false);
    if (BoosterButton* button = ButtonOf(type)) {
        button->transform().SetSiblingIndex(0);
        if (auto* lifted = button->GetComponent<engine::ui::Canvas>())
            lifted->overrideSorting = false;
    }
    Tweens::DelayedCall(this, 0.3f, [this] {
        auto then = std::move(_onCompleteHighLightOnBoosterAction);
        _onCompleteHighLightOnBoosterAction = nullptr;
        if (then) then();
    });
}

bool StateGame::CheckAndShowBoosterTut(std::function<void()> onComplete) {
    const int next = GameData::GetCurrentLevel() + 1;
    for (::BoosterType type : {::BoosterType::Hint, ::BoosterType::Freeze})
        if (BoosterTypeExtensions::RequiredLevel(type) == next &&
            !BoosterTypeExtensions::CheckDidShowTut(type)) {
            HighLightOnBooster(ButtonOf(type), std::move(onComplete));
            return true;
        }
    const GameManager* runner = GameManager::Existing();
    for (::BoosterType type : {::BoosterType::TileReturn, ::BoosterType::ExtraBox}) {
        if (BoosterTypeExtensions::RequiredLevel(type) > next ||
            BoosterTypeExtensions::CheckDidShowTut(type))
            continue;
        if (type == ::BoosterType::ExtraBox && runner && runner->Holder().IsExtraBoxActive())
            continue;
        // The lesson waits for a press of Return, which takes nothing from an empty holder: it
        // starts only where the spawn arranged the holder for it (a level that began with
        // another lesson due did not), else a later level shows it.
        if (type == ::BoosterType::TileReturn && runner &&
            !runner->Boosters().CanTileReturnBooster())
            continue;
        HighLightOnBooster(ButtonOf(type), std::move(onComplete));
        return true;
    }
    return false;
}

bool StateGame::CheckWillShowTileReturnBoosterTut() const {
    if (BoosterTypeExtensions::CheckDidShowTut(::BoosterType::TileReturn)) return false;
    const int next = GameData::GetCurrentLevel() + 1;
    for (::BoosterType type : {::BoosterType::Hint, ::BoosterType::Freeze})
        if (BoosterTypeExtensions::RequiredLevel(type) == next &&
            !BoosterTypeExtensions::CheckDidShowTut(type))
            return false;
    return next >= BoosterTypeExtensions::RequiredLevel(::BoosterType::TileReturn);
}
