#include "game/shop/PiggyBankController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

int PiggyBankController::GetPiggybankProgress() { return engine::PlayerPrefs::GetInt(PROGRESS, 0); }

void PiggyBankController::IncreaseProgress(int amount) {
    const int value = std::min(GetPiggybankProgress() + amount, MAX);
    engine::PlayerPrefs::SetInt(PROGRESS, value);
    engine::Log::Warning("PiggyBankController - progress ", value);
}

bool PiggyBankController::CanBreak() { return GetPiggybankProgress() >= BreakThreshold; }

bool PiggyBankController::IsFull() { return GetPiggybankProgress() == MAX; }

void PiggyBankController::Reset() { engine::PlayerPrefs::DeleteKey(PROGRESS); }

std::string PiggyBankController::ProgressText() {
    return std::to_string(GetPiggybankProgress()) + "/" + std::to_string(MAX);
}
