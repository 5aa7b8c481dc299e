#pragma once
// A light background slot that borrows a copy of a shared background template from the object
// pool while its screen is shown: spawned on fade-in, configured (black overlay, sprite,
// dynamic flag) and returned to the pool once a fade-out has completed. A fade-in that arrives
// during a fade-out keeps the copy.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameStateBackground.h"

class GameStateBackgroundDetail : public GameStateBackground {
public:
    enum Status { Idle = 0, FadingIn = 1, FadingOut = 2 };

    GPoolManager::Template rootBackground;
    engine::Ref<GameStateBackground> _instantiateBackground;
    bool useBlackImage = false;
    engine::ui::Sprite customBackGroundSprite;
    bool autoDestroyAfterUse = true;
    int animationStatus = Idle;
    bool hasSetNativeSize = false;

    const GPoolManager::Template& RootBackground() const { return rootBackground; }

    void FadeInAnimation(float delayTime, bool isAnim) override;
    void FadeOutAnimation(float delayTime) override;

    void InstantiateIfNeed();
    // Returns the copy to the pool when autoDestroyAfterUse is set.
    void DestroyIfNeed();
    void ForceDestroy();
    // Keeps a new custom sprite and shows it at native size on the copy; an empty one is ignored.
    void ChangeTheme(const engine::ui::Sprite& sprite);
    void SetNativeSizeBg();

private:
    void AfterFadeOutDelay();
    void AfterCopyFadedOut();
};
