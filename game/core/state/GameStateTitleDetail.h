#pragma once
// A light title slot of a screen: borrows a copy of the shared title template from the object
// pool when the screen enters, configures it (text, ribbon, close button and its action,
// flowers), plays its animations, and returns it to the pool once a fade-out has completed.
// With automaticallyControlYourself it fades itself with its object's enabling.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameStateNode.h"
#include "game/core/state/GameStateTitle.h"

namespace engine::ui {
class Button;
}

class GameStateTitleDetail : public GameStateNode {
public:
    enum Status { Idle = 0, FadingIn = 1, FadingOut = 2 };

    GPoolManager::Template rootTitle;
    engine::Ref<GameStateTitle> _instantiateTitle;
    engine::ui::Sprite customBandrollSprite;
    std::string titleString;
    bool enableFlowers = true;
    bool enableCloseButton = true;
    GameStateTitle::CloseAction closeAction;
    bool autoDestroyAfterUse = true;
    bool automaticallyControlYourself = false;
    float overrideTitleCurveScale = -1;
    float overrideTitlePosY = -1;
    int animationStatus = Idle;

    // Spawns the copy when needed; its close button, or null.
    engine::ui::Button* buttonClose();

    void FadeInAnimation(float delayTime, bool isAnim) override;
    void FadeOutAnimation(float delayTime) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateTitle(const std::string& text);
    // Adds the action to the close list; an empty action removes every listener instead.
    void AddCloseAction(std::function<void()> action);
    void RemoveCloseAction();
    void SetActiveCloseButton(bool on);
    void InstantiateIfNeed();
    void DestroyIfNeed();

private:
    void AfterFadeOutDelay();
    void AfterCopyFadedOut();
};
