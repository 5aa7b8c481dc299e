#pragma once
// Mirrors the merge mode's goal count in "LocalSave/UserQuest.json" ({"goalCount"}). It has no
// lifecycle of its own: the scene's controls call it.
#include <memory>

#include "engine/core/Component.h"
#include "game/core/so/IntegerVariable.h"

namespace MergeGame {

class UserQuestSynchronizer : public engine::Behaviour {
public:
    static constexpr const char* kQuestFile = "LocalSave/UserQuest.json";

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _goalCount;

    void LocalSaveUserQuest();
    // A missing, empty or damaged file changes nothing.
    void LocalLoadUserQuest();
    // The goal count grows by the increment (saturating at the ends of 32 bits).
    void IncreaseGoalCount(int increment);
};

}  // namespace MergeGame
