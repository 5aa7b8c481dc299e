#include "game/social/screens/NotificationDot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"

namespace {
std::vector<engine::Ref<NotificationDot>>& Dots() {
    return engine::PerEngine<std::vector<engine::Ref<NotificationDot>>>();
}
}  // namespace

void NotificationDot::RefreshAllNotificationDots() {
    // A refresh may add or drop dots: walk a copy.
    const auto dots = Dots();
    for (const auto& dot : dots)
        if (dot) dot->Refresh();
}

void NotificationDot::Awake() { Dots().emplace_back(this); }

void NotificationDot::OnDestroy() {
    auto& dots = Dots();
    dots.erase(std::remove_if(dots.begin(), dots.end(),
                              [this](const auto& d) { return !d || d.get() == this; }),
               dots.end());
}
