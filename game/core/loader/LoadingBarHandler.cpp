#include "game/core/loader/LoadingBarHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void LoadingBarHandler::Awake() {
    _fill = 0;
    if (engine::RectTransform* rt = gameObject().rectTransform())
        progressImageWidth = rt->rect().width;
}

void LoadingBarHandler::SetProgressPercent(float percent, float seconds) {
    engine::Log::Info("mytest set ", percent, " percent in ", seconds, " seconds");
    StartRoutine(Fill(percent, seconds));
}

void LoadingBarHandler::SetIncrementProgressPercent(float percent, float seconds) {
    engine::Log::Info("mytest set ", percent, " percent in ", seconds, " seconds");
    const float toRun = percent - _fill;
    engine::Log::Info("mytest set percent to run: ", toRun);
    StartRoutine(Fill(toRun, seconds));
}

engine::Routine LoadingBarHandler::Fill(float amount, float seconds) {
    // Ties to even, as the default rounding mode does.
    const int frames = static_cast<int>(std::nearbyint(seconds / kFrame));
    engine::Log::Info("mytest number of frame: ", frames);
    if (frames == 0) co_return;
    const float step = amount / static_cast<float>(frames);
    float accumulated = 0;
    while (true) {
        if (accumulated >= seconds) {
            engine::Log::Info("mytest total delta time: ", accumulated);
            co_return;
        }
        accumulated += engine::Time::deltaTime();
        // Held frames add nothing, so the routine still adds its whole amount once let go.
        while (waitForUser) co_await engine::Wait::NextFrame();
        SetFill(_fill + step * (engine::Time::deltaTime() / kFrame));
        co_await engine::Wait::NextFrame();
    }
}

void LoadingBarHandler::Update() {
    if (!needUpdate) return;
    if (_fill < targetAmount) SetFill(_fill + amountToAddPerFrame);
    if (_fill >= targetAmount) {
        SetFill(targetAmount);
        needUpdate = false;
    }
}

void LoadingBarHandler::OnDisable() {
    if (!needUpdate) return;
    SetFill(targetAmount);
    needUpdate = false;
}

void LoadingBarHandler::SetFill(float fill) {
    _fill = std::clamp(fill, 0.0f, 1.0f);
    if (progressImage) progressImage->SetFillAmount(_fill);
    if (flowerTransform) flowerTransform->SetAnchoredPosition({_fill * progressImageWidth, 0});
    if (textPercent)
        textPercent->text = std::to_string(static_cast<int>(std::nearbyint(_fill * 100))) + "%";
}
