#pragma once
// The mode's own part of the clear popup: its optional title, its content and its progress bar.
// The popup hands it its Next button, its reward hint and its canvas group before each showing.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
class GameStateTitleDetail;

class StateClearHelper : public engine::Behaviour {
public:
    // The part's own objects, as its builder made them; any may be absent.
    struct Parts {
        GameStateTitleDetail* title = nullptr;
        engine::GameObject* mainPart = nullptr;
        engine::ui::Image* progressImage = nullptr;
        engine::ui::Text* progressText = nullptr;
    };
    void Wire(const Parts& parts);
    // What the popup hands over before each showing.
    void TakePopupParts(engine::ui::Button* buttonNext, engine::GameObject* rewardReady,
                        engine::ui::CanvasGroup* canvasGroup);

    // Shows the title (fading in) and the content.
    virtual void OnShow();
    virtual void OnHide();

    // Read by tests; written only through Wire.
    engine::Ref<engine::ui::Image> _progressImage;
    engine::Ref<engine::ui::Text> _progressText;

protected:
    engine::Ref<GameStateTitleDetail> _titleDetail;
    engine::Ref<engine::GameObject> _mainPart;
    // Given by the popup.
    engine::Ref<engine::ui::Button> ButtonNext;
    engine::Ref<engine::GameObject> RewardReady;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

    // Whether the popup takes input (off while a progress animation runs).
    void SetInput(bool on);
    // The bar fills from `from` to `to` in 1 s after 0.3 s (real time), its text showing each
    // value as `percentText` writes it; then `done` runs, unless this part is gone by then.
    void AnimateProgress(float from, float to, std::function<std::string(float)> percentText,
                         std::function<void()> done);
};
