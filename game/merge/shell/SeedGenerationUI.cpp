#include "game/merge/shell/SeedGenerationUI.h"

#include <string>

namespace MergeGame {

bool SeedGenerationUI::EnoughSpaceForBoost(Board::BoardDescriptionList* boards, int userBoardLevel,
                                           Board::BoardObjectPresenceList& objects, int needed) {
    const Board::BoardDescription* board =
        boards ? boards->GetBoardDescription(userBoardLevel) : nullptr;
    if (!board) return false;
    return board->Space() - objects.BushCount() >= needed;
}

void SeedGenerationUI::OnEnable() {
    Listen(true);
    if (_currentBoostLevel) UpdateAppearence(_currentBoostLevel->Value());
}

void SeedGenerationUI::OnDisable() { Listen(false); }

void SeedGenerationUI::Listen(bool on) {
    if (!_currentBoostLevel) return;
    const auto handler = SoSystem::Handler<int32_t>::Bind(this, &SeedGenerationUI::UpdateAppearence,
                                                          "UpdateAppearence");
    if (on)
        _currentBoostLevel->OnValueChange.Subscribe(handler);
    else
        _currentBoostLevel->OnValueChange.Unsubscribe(handler);
}

void SeedGenerationUI::UpdateAppearence(int boostLevel) {
    const bool active = boostLevel >= 2;
    if (_boostLevelText) {
        _boostLevelText->text = std::to_string(boostLevel);
        _boostLevelText->gameObject().SetActive(active);
    }
    if (_normalBoostIcon) _normalBoostIcon->SetActive(!active);
    if (_onActiveBoostIcon) _onActiveBoostIcon->SetActive(active);
    if (_seedGenerationButton)
        _seedGenerationButton->sprite = active ? _activeBoostSprite : _normalBoostSprite;
}

void SeedGenerationUI::UpdateBoostButtonAppearance() {
    StartRoutine(Delay_UpdateBoostButtonAppearance());
}

engine::Routine SeedGenerationUI::Delay_UpdateBoostButtonAppearance() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    if (!_boostButton || !_boardObjects) co_return;
    const int needed = _spaceNeedToUnlockBoostButton ? _spaceNeedToUnlockBoostButton->Value() : 0;
    if (EnoughSpaceForBoost(_boardsDescription.get(),
                            _userBoardLevel ? _userBoardLevel->Value() : 1, *_boardObjects, needed))
        _boostButton->SetActive(true);
}

}  // namespace MergeGame
