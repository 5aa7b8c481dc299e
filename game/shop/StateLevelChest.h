#pragma once
// The popups "StateLevelChest" and "StateStarChest": how far the next level chest (every 5
// levels) or the star chest (1000 stars) is, with a close and a continue button.
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Both info popups: close leaves, continue leaves and presses home's play button.
class ChestInfoPopup : public GameState {
public:
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Image> progressBar;

    void OnCloseClick();
    void OnContinueClick();

protected:
    // The popup with its title, chest picture, progress and buttons.
    template <class T>
    static T* Build(const char* objectName, const char* title, const char* chestSprite,
                    engine::Transform* parent, int sortingOrder) {
        auto* popup = CreateScreen<T>(objectName, parent, sortingOrder);
        Dress(popup, title, chestSprite);
        return popup;
    }

private:
    static void Dress(ChestInfoPopup* popup, const char* title, const char* chestSprite);
};

class StateLevelChest : public ChestInfoPopup {
public:
    engine::Ref<engine::ui::Text> levelText;

    void OnEnter(bool isAnim) override;
    static StateLevelChest* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
