#pragma once
// The loader scene's loading bar. Fill routines raise its fill (0 to 1, starting at 0) at a steady
// speed over a given time of game time, whatever the frame rate; several may run side by side,
// and the fill never passes full. A hold (WaitForUser) freezes them until ContinueLoading.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingBarHandler : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // The filled image that shows the fill, the percent label and a marker riding the bar's
    // leading edge; each may be absent.
    engine::Ref<engine::ui::Image> progressImage;
    engine::Ref<engine::ui::Text> textPercent;
    engine::Ref<engine::RectTransform> flowerTransform;
    // A per-frame fill towards targetAmount, idle unless the scene sets needUpdate.
    float targetAmount = 0;
    float orgAmount = 0;
    float amountToAddPerFrame = 0;
    bool needUpdate = false;
    bool waitForUser = false;
    float progressImageWidth = 0;

    float FillAmount() const { return _fill; }
    float TargetAmount() const { return targetAmount; }
    // Raises the fill by percent (a share of the bar) over about seconds.
    void SetProgressPercent(float percent, float seconds);
    // Raises the fill so that it ends at percent.
    void SetIncrementProgressPercent(float percent, float seconds);
    void WaitForUser() { waitForUser = true; }
    void ContinueLoading() { waitForUser = false; }
    void DoneRunningProgress() { SetFill(targetAmount); }

    // The length of a frame at the speed the fill steps are made for.
    static constexpr float kFrame = 0.0167f;

private:
    engine::Routine Fill(float amount, float seconds);
    void SetFill(float fill);
    float _fill = 0;
};
