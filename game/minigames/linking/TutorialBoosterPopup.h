#pragma once
// The booster tutorial: a spotlight ring shrinks onto one booster of the bar, a hand pulses by
// it, and a tap arms that booster; the hand then points at the board until the booster has
// been played.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/minigames/linking/GamePopup.h"

namespace engine::ui {
class Text;
}
class NewItemBooster;

class TutorialBoosterPopup : public GamePopup {
public:
    enum class TypeTutorialBooster { hammer = 0, broom = 1, fan = 2, shuffle = 3 };

    engine::Ref<engine::Transform> m_PositionHammer;
    engine::Ref<engine::Transform> m_PositionBroom;
    engine::Ref<engine::Transform> m_PositionFan;
    engine::Ref<engine::Transform> m_PositionShuffle;
    engine::Ref<engine::Transform> m_PositionTutHammer;
    engine::Ref<engine::Transform> m_PositionTutBroom;
    engine::Ref<engine::Transform> m_PositionTutFan;
    engine::Ref<engine::Transform> m_PositionTutShuffle;
    engine::Ref<NewItemBooster> m_Hammer;
    engine::Ref<NewItemBooster> m_Broom;
    engine::Ref<NewItemBooster> m_Shuffle;
    engine::Ref<NewItemBooster> m_Fan;
    engine::Ref<engine::ui::Text> m_InstructionText;
    engine::Ref<engine::Transform> m_Tut;
    engine::Ref<engine::Transform> m_Circle;
    std::function<void()> Action;
    engine::TweenHandle sequenceTut;
    bool isShuffle = false;
    std::string hammerText = "Tap a dot to clear it";
    std::string broomText = "Tap a dot to clear the row";
    std::string shuffleText = "Tap any do to shuffle all the dots";
    std::string fanText = "Tap a dot to clear all dots\nwith the same color";
    // The kind being taught (the wiring closes the tutorial once it has been played).
    TypeTutorialBooster kind = TypeTutorialBooster::hammer;

    void RemapCopiedReferences(const engine::CopyMap& copies) override;
    void setTutorialBooster(TypeTutorialBooster type);
    void Open(bool isAnim, TypePopup typePopup) override;
    void onClickTut();
    void close();
};
