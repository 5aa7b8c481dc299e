#pragma once
// Refits the weekly offer popup to the screen's safe area each time it opens again (a pooled
// popup keeps the anchors of its first opening).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ui/SafeAreaPanel.h"

class Yorp_WC_OfferPopupHelper : public engine::Behaviour {
public:
    static constexpr float kRefitDelay = 0.02f;

    engine::Ref<SafeAreaPanel> safeAreaPanel;
    bool isFirstEnable = true;

    void Start() override { isFirstEnable = false; }
    void OnEnable() override;
};
