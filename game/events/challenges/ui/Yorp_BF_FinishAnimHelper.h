#pragma once
// The butterfly challenge's claim-all panel brings its own dim: while it shows, the live-event
// screen's background is switched off, and back on a moment after the panel hides.
#include "engine/core/Component.h"

class Yorp_BF_FinishAnimHelper : public engine::Behaviour {
public:
    static constexpr float kRestoreDelay = 0.2f;

    void OnShowClaimAll();
    // A show within the delay does not cancel the pending restore.
    void OnHideClaimAll();
};
