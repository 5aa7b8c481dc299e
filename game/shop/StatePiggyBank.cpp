#include "game/shop/StatePiggyBank.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/StateRewardAnim.h"
#include "game/social/screens/SocialAccountData.h"

void StatePiggyBank::Start() {
    GameState::Start();
    if (InstructionRect && !_anchorTaken) {
        instructionTextOriginalAnchorPos = InstructionRect->anchoredPosition;
        _anchorTaken = true;
    }
}

void StatePiggyBank::ResetInstruction() {
    if (!InstructionRect) return;
    if (!_anchorTaken) {
        instructionTextOriginalAnchorPos = InstructionRect->anchoredPosition;
        _anchorTaken = true;
    }
    engine::Tweens::Kill(InstructionRect.get());
    if (InstructionText) engine::Tweens::Kill(InstructionText.get());
    InstructionRect->SetAnchoredPosition(instructionTextOriginalAnchorPos);
}

void StatePiggyBank::OnEnter(bool isAnim) {
    const bool canBreak = PiggyBankController::CanBreak();
    if (canBreak) TimeFromEventHelper::OnEventExecute(PiggyBankController::AutoShowKey);
    ResetInstruction();
    if (InstructionText) InstructionText->color.a = 0;
    if (PiggyTakeButton) PiggyTakeButton->SetInteractable(canBreak);
    if (FakeButton) FakeButton->gameObject().SetActive(!canBreak);
    const int amount = PiggyBankController::GetPiggybankProgress();
    if (QuantityText) QuantityText->text = std::to_string(amount);
    if (ProgressImage)
        ProgressImage->SetFillAmount(static_cast<float>(amount) / PiggyBankController::MAX);
    if (Content)
        Content->text = PiggyBankController::IsFull() ? FullText
                        : canBreak                    ? BreakableText
                                                      : NotYetText;
    const bool withAnim = !ShouldShowWithoutAnim;
    GameState::OnEnter(withAnim && isAnim);
    if (withAnim) AudioSystem::playEffect("Game Bonus_2_Points", 1);
}

void StatePiggyBank::OnFakeButtonClicked() {
    ResetInstruction();
    if (!InstructionRect || !InstructionText) return;
    InstructionText->color.a = 1;
    engine::Tweens::AnchorTo(*InstructionRect,
                             instructionTextOriginalAnchorPos + engine::Vec2{0, 60}, 1.0f);
    engine::ui::Fade(*InstructionText, 0, 0.3f).Delay(0.7f);
}

void StatePiggyBank::OnTakeClicked() {
    if (!PiggyBankController::CanBreak()) return;
    StateManager* states = StateManager::I();
    if (states) states->ExitPopUp();
    const int coins = PiggyBankController::GetPiggybankProgress();
    GameData::IncreaseGem(coins, "unknow");
    if (StateRewardAnim::Instance) StateRewardAnim::Instance->SetUpReward(coins, {}, 0, {});
    if (states) states->LoadPopup("StateRewardAnim");
    PiggyBankController::Reset();
    SocialAccountData::PushPlayerDataToServer();
}

void StatePiggyBank::OnKeyBack() {
    StateManager* states = StateManager::I();
    if (states && !states->IsBusy()) OnCloseClicked();
}

void StatePiggyBank::OnCloseClicked() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

StatePiggyBank* StatePiggyBank::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StatePiggyBank>("StatePiggyBank", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, -40}, {900, 1000}, "Sprites/UI/popup_back");
    popup->titleDetail =
        L::Title(panel, {0, 410}, "PIGGY BANK", [popup] { popup->OnCloseClicked(); });
    L::Picture(panel, "ImagePiggy", "Sprites/UI/piggy", {0, 170}, {320, 320});
    L::Panel(panel, "ProgressBack", {0, -60}, {620, 70}, "Sprites/UI/progress_back");
    popup->ProgressImage = L::Bar(panel, "ProgressImage", {0, -60}, {600, 54});
    popup->QuantityText = L::Label(panel, "QuantityText", "0", {0, -60}, {600, 60}, 40);
    L::Label(panel, "Threshold", "300", {0, -120}, {200, 50}, 30);
    L::Label(panel, "Max", "600", {290, -120}, {200, 50}, 30);
    // The hint rises 60 units from between the explanation and the button: it must not write
    // over either on its way.
    popup->Content = L::Label(panel, "Content", "", {0, -195}, {800, 100}, 36);
    popup->PiggyTakeButton = L::Button(panel, "PiggyTakeButton", "Break", {0, -425}, {420, 130},
                                       [popup] { popup->OnTakeClicked(); });
    // A clear tap catcher over the break button while it is off, so a tap there says why.
    popup->FakeButton = L::Button(panel, "FakeButton", "", {0, -425}, {420, 130},
                                  [popup] { popup->OnFakeButtonClicked(); });
    if (auto* look = popup->FakeButton->GetComponent<engine::ui::Image>()) look->color.a = 0;
    popup->InstructionText =
        L::Label(panel, "InstructionText", "Reach 300 coins first!", {0, -330}, {700, 60}, 36);
    popup->InstructionRect = popup->InstructionText->gameObject().rectTransform();
    popup->InstructionText->color.a = 0;
    return popup;
}
