#pragma once
// The question before leaving a level: quitting leads to the lose popup, not straight home.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/minigames/linking/GamePopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class PausePopup : public GamePopup {
public:
    static constexpr const char* kWarning = "Are you sure you\nwant to quit?";

    // The popup's objects and heart pictures, as its builder made them.
    struct Parts {
        engine::ui::Sprite infiniteHeart;
        engine::ui::Sprite brokenHeart;
        engine::ui::Image* heartIcon = nullptr;
        engine::ui::Text* warningText = nullptr;
        engine::ui::Button* quitBtn = nullptr;
        engine::ui::Button* closeBtn = nullptr;
        engine::GameObject* warningPanel = nullptr;
        engine::ui::Text* wcWarningText = nullptr;
    };
    void Wire(const Parts& parts);

    void Open(bool isAnim, TypePopup typePopup) override;
    void OnClickClose();
    void OnClickQuit();
    void CloseWarningWCPanel();
    void AnimateWCPanel();
    void ResetWCPanel();

private:
    engine::Ref<engine::ui::Button> _closeBtn;
    engine::Ref<engine::ui::Button> _continueBtn;  // no behaviour
    engine::Ref<engine::ui::Button> _quitBtn;
    engine::Ref<engine::ui::Text> _warningText;
    engine::Ref<engine::ui::Image> _heartIcon;
    engine::ui::Sprite _brokenHeart;
    engine::ui::Sprite _infiniteHeart;
    engine::Ref<engine::Transform> _wcAnimTransform;
    engine::Ref<engine::GameObject> _warningPanel;
    engine::Ref<engine::ui::Text> _wcWarningText;
};
