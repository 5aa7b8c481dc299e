#include "game/events/tournament/SpecialWeekManager.h"

#include "engine/core/Log.h"
#include "game/events/tournament/SpecialWeekUserData.h"

int SpecialWeekManager::CurrentProgressLevel() {
    const auto& record = SpecialWeekUserData::Instance();
    if (!record) {
        engine::Log::Error("SpecialWeekManager - no progress record; game 0 assumed");
        return 0;
    }
    return record->CurrentProgressLevel;
}

bool SpecialWeekManager::IsNextLevelUnlocked() {
    if (!_initialized || !_masterData) return false;
    return _masterData->HighestLevelUnlockedToDay() >= CurrentProgressLevel();
}

SpecialWeekMapData::MetaData SpecialWeekManager::GetMapByCurrentLevel() {
    if (!_masterData) {
        engine::Log::Error("GetObjectCountByCurrentLevel: _masterData is null");
        return {};
    }
    return _masterData->GetMapByLevel(CurrentProgressLevel());
}

int SpecialWeekManager::GetObjectCountByCurrentLevel() {
    if (!_masterData) {
        engine::Log::Error("GetObjectCountByCurrentLevel: _masterData is null");
        return 10;
    }
    return _masterData->GetObjectCountByLevel(CurrentProgressLevel());
}

float SpecialWeekManager::GetTimeByCurrentLevel() {
    if (!_masterData) {
        engine::Log::Error("GetTimeByCurrentLevel: _masterData is null");
        return 600;
    }
    return _masterData->GetTimeByLevel(CurrentProgressLevel());
}

std::shared_ptr<engine::Sprite> SpecialWeekManager::BackgroundSprite() {
    engine::Log::Info("SpecialWeekManager - theme screens not built yet; no background");
    return nullptr;
}
