#pragma once
// A level tutorial: an instruction over a picture of the move to make. Closing it records the
// level so the tutorial is not shown again.
#include <string>

#include "engine/core/Object.h"
#include "game/minigames/linking/GamePopup.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

class TutorialPopup : public GamePopup {
public:
    enum class TypeTutorial { match = 0, bomb = 1, rocket = 2, bonusLevel = 3, collectible = 4 };
    enum class GameEventTutorial { WeeklyChallenge = 0, MissionPass = 1, Tournament = 2 };

    static constexpr const char* kMatch = "Connect 3 or more flowers to play";
    static constexpr const char* kBomb = "Connect to make square\nor rectangle to create a bomb";
    static constexpr const char* kRocket = "Connect 9 or more dots\nto create a rocket";
    static constexpr const char* kBonusLevel =
        "Connect the dots of same color\nwithout crossing the lines";
    static constexpr const char* kCollectible = "Drop Collectible Object\nto bottom to collect it";
    // The picture's texture is let go this long after the close.
    static constexpr float kReleaseDelay = 1;

    engine::Ref<engine::ui::Text> m_InstructionText;
    engine::Ref<engine::ui::RawImage> tutorialImage;
    TypeTutorial currentTypeTutorial = TypeTutorial::match;

    void SetSourceVideoClip(TypeTutorial kind);
    void SetSourceVideoAndContent(const std::string& clip, const std::string& content);
    void Close(bool isAnim) override;
    void OnClickOK() { Close(true); }
    void OnClickClose() { Close(true); }
};
