#pragma once
// The social screens' popups sit on one canvas of their own, drawn over the game's popups; the
// canvas is on only while one of them shows (other screens read that to know a social popup
// is up).
#include "engine/ui/Canvas.h"
#include "game/core/base/Singleton.h"
#include "game/social/screens/PopUpSaveProgress.h"

class SocialPopUpManager : public MonoSingleton<SocialPopUpManager> {
public:
    // The manager's canvas object under parent, with its popups, hidden.
    static SocialPopUpManager* Create(engine::Transform* parent, int sortingOrder);

    void Awake() override;
    void ShowPopup(engine::GameObject& popup);
    void HidePopup(engine::GameObject& popup);
    bool IsShowingPopup() const { return shown_ > 0; }
    engine::ui::Canvas* canvas() const { return canvas_.get(); }
    PopUpSaveProgress* saveProgress() const { return saveProgress_.get(); }

private:
    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<PopUpSaveProgress> saveProgress_;
    int shown_ = 0;
};
