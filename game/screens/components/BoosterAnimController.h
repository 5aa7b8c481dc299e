#pragma once
// The booster part of a reward fly-in: one pooled item per booster under the container, each
// starting kStagger after the one before; the callback comes n x kStagger + 1 s after the start.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/pool/GPoolManager.h"
#include "game/screens/components/BoosterRewardUI.h"

class BoosterAnimController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> container;
    GPoolManager::Template boosterTemplate;
    std::vector<engine::Ref<BoosterRewardUI>> uIBoosterListView;

    void Play(const std::vector<BoosterRewardUI::BoosterRewardData>& boosterItemList,
              engine::RectTransform* playButtonRectTransform, std::function<void()> callback = {});
    void InitUIBoosterList(const std::vector<BoosterRewardUI::BoosterRewardData>& boosterItemList);
};
