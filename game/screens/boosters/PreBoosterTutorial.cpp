#include "game/screens/boosters/PreBoosterTutorial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/boosters/StateBoosterSelectionNode.h"

using engine::TweenClock;
using engine::Tweens;

void PreBoosterTutorial::TurnOn(StateBoosterSelectionNode* node, std::function<void()> completed) {
    if (!node) return;
    node->isTurnedOnTutorial = true;
    node->ActiveForTutorial();

    auto& nodeTransform = node->transform();
    if (handGesture) handGesture->SetParent(&nodeTransform, false);
    if (introBox) introBox->SetParent(&nodeTransform, false);
    if (tutorialPart) tutorialPart->gameObject().SetActive(true);
    // Drawn above its neighbours.
    nodeTransform.SetAsLastSibling();

    SetUpTutorial(node->boosterType);
    if (const auto* nodeRect = node->gameObject().rectTransform()) KeepBoxOnBoard(*nodeRect);

    _tutorialBoosterNode = node;
    if (handGesture) {
        handGesture->SetLocalScale({1, 1, 1});
        _handSequence.Kill();
        auto& pulse = Tweens::Sequence();
        pulse.Append(Tweens::ScaleTo(*handGesture, 0.9f, 0.3f));
        pulse.Append(Tweens::ScaleTo(*handGesture, 1.0f, 0.3f));
        pulse.Loops(-1).Clock(TweenClock::Real);
        _handSequence = pulse.Handle();
    }
    CompletedTutorialAction = std::move(completed);
    isShowingTutorial = true;
}

void PreBoosterTutorial::SetUpTutorial(BoosterType type) {
    if (handGesture) handGesture->SetAnchoredPosition({44, -70});
    switch (type) {
        case BoosterType::ExtraTime:
            if (introText)
                introText->text =
                    "Gain an additional <color=#E6D427>60 seconds</color>\nby using the "
                    "<color=#E6D427>CLOCK</color>.";
            if (introBox) introBox->SetAnchoredPosition({-140, 230});
            break;
        case BoosterType::Thunder:
            if (introText)
                introText->text =
                    "Begin with a <color=#E6D427>LIGHTNING</color> to destroy\n"
                    "<color=#E6D427>5 triples</color> and get a head start.";
            if (introBox) introBox->SetAnchoredPosition({140, 230});
            break;
        default: break;
    }
}

void PreBoosterTutorial::KeepBoxOnBoard(const engine::RectTransform& node) {
    if (!introBox || boardHalfWidth <= 0) return;
    constexpr float kMargin = 20;
    const float limit = std::max(0.0f, boardHalfWidth - introBox->rect().width / 2 - kMargin);
    engine::Vec2 at = introBox->anchoredPosition;
    const float onBoard = std::clamp(node.anchoredPosition.x + at.x, -limit, limit);
    at.x = onBoard - node.anchoredPosition.x;
    introBox->SetAnchoredPosition(at);
}

void PreBoosterTutorial::TurnOff() {
    if (!tutorialPart || !tutorialPart->gameObject().activeSelf()) return;
    _handSequence.Kill(true);
    if (handGesture) handGesture->SetParent(tutorialPart.get(), false);
    if (introBox) introBox->SetParent(tutorialPart.get(), false);
    tutorialPart->gameObject().SetActive(false);
    tutorialPart->SetAsLastSibling();
    if (auto action = std::move(CompletedTutorialAction)) {
        CompletedTutorialAction = nullptr;
        action();
    }
}

void PreBoosterTutorial::FinishTutorial() {
    if (_tutorialBoosterNode)
        BoosterTypeExtensions::UpdateShowTutStatus(_tutorialBoosterNode->boosterType, true);
    isShowingTutorial = false;
    SetResetPreboosterState(true);
}

void PreBoosterTutorial::SetResetPreboosterState(bool reset) {
    engine::PlayerPrefs::SetInt(ResetKey, reset ? 1 : 0);
}

bool PreBoosterTutorial::GetResetPreboosterState() {
    return engine::PlayerPrefs::GetInt(ResetKey, 0) == 1;
}

PreBoosterTutorial* PreBoosterTutorial::Create(engine::Transform& parent, float boardWidth) {
    // The component stays on an active object so that the scene finds it; its parts hide.
    engine::GameObject* root = UiLayout::Panel(parent, "PreBoosterTutorial", {0, 0}, {1080, 1920});
    engine::GameObject* part =
        UiLayout::Panel(root->transform(), "TutorialPart", {0, 0}, {1080, 1920});
    engine::GameObject* box = UiLayout::Panel(part->transform(), "IntroBox", {0, 230}, {640, 150},
                                              "Sprites/UI/popup_back");
    auto* text = UiLayout::Label(box->transform(), "IntroText", "", {0, 0}, {600, 130}, 32);
    auto* hand = UiLayout::Picture(part->transform(), "HandGesture", "Sprites/UI/hand", {44, -70},
                                   {140, 160});
    part->SetActive(false);

    auto* tutorial = root->AddComponent<PreBoosterTutorial>();
    tutorial->tutorialPart = part->rectTransform();
    tutorial->introBox = box->rectTransform();
    tutorial->boardHalfWidth = boardWidth / 2;
    tutorial->introText = text;
    tutorial->handGesture = hand->gameObject().rectTransform();
    return tutorial;
}
