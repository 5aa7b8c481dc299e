#include "game/minigames/linking/TutorialPopup.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/analytics/TrackingManager.h"
#include "game/minigames/linking/SaveGameManager.h"

void TutorialPopup::SetSourceVideoClip(TypeTutorial kind) {
    currentTypeTutorial = kind;
    const char* text = nullptr;
    switch (kind) {
        case TypeTutorial::match:
            text = kMatch;
            TrackingManager::TrackMiniGameTutorialShow("link");
            break;
        case TypeTutorial::bomb: text = kBomb; break;
        case TypeTutorial::rocket: text = kRocket; break;
        case TypeTutorial::bonusLevel:
        case TypeTutorial::collectible: break;
    }
    if (text && m_InstructionText) m_InstructionText->text = text;
}

void TutorialPopup::SetSourceVideoAndContent(const std::string&, const std::string& content) {
    if (m_InstructionText) m_InstructionText->text = content;
}

void TutorialPopup::Close(bool isAnim) {
    GamePopup::Close(isAnim);
    Pellarin::SaveGameManager::instance()->addLevelTutorial(
        Pellarin::CurrentUserData().currentLevel);
    TrackingManager::TrackMiniGameTutorialFinish("link");
    engine::Ref<engine::ui::RawImage> image = tutorialImage;
    engine::Tweens::DelayedCall(kReleaseDelay, [image] {
        if (!image || image->texture.empty()) return;
        engine::Log::Info("RenderTexture Released");
        image->texture.clear();
    }).Clock(engine::TweenClock::Real);
}
