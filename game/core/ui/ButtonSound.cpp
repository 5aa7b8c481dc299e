#include "game/core/ui/ButtonSound.h"

#include "game/core/data/GameData.h"

void ButtonSound::OnClicked() {
    const bool on = !GameData::GetIsSound();
    GameData::SetIsSound(on ? 1 : 0);
    UpdateStatus(on);
}

void ButtonSound::UpdateStatus() { UpdateStatus(GameData::GetIsSound()); }
