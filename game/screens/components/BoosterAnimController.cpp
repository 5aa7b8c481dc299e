#include "game/screens/components/BoosterAnimController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void BoosterAnimController::InitUIBoosterList(
    const std::vector<BoosterRewardUI::BoosterRewardData>& boosterItemList) {
    for (const auto& record : boosterItemList) {
        engine::GameObject* go = GPoolManager::instance()->Spawn(boosterTemplate, container.get());
        BoosterRewardUI* item = go ? go->GetComponent<BoosterRewardUI>() : nullptr;
        if (!item) {
            engine::Log::Error(
                "BoosterAnimController - the booster template has no BoosterRewardUI");
            continue;
        }
        item->RewardData = BoosterRewardUI::BoosterRewardData(record.Type, record.Quantity, false);
        item->InitUI();
        uIBoosterListView.emplace_back(item);
    }
}

void BoosterAnimController::Play(
    const std::vector<BoosterRewardUI::BoosterRewardData>& boosterItemList,
    engine::RectTransform* playButtonRectTransform, std::function<void()> callback) {
    InitUIBoosterList(boosterItemList);
    const size_t n = uIBoosterListView.size();
    for (size_t i = 0; i < n; ++i)
        if (auto& item = uIBoosterListView[i])
            item->PlayBoosterAnim(static_cast<float>(i) * BoosterRewardUI::kStagger,
                                  playButtonRectTransform);
    if (callback)
        engine::Tweens::DelayedCall(static_cast<float>(n) * BoosterRewardUI::kStagger + 1.0f,
                                    std::move(callback))
            .Clock(engine::TweenClock::Real);
    uIBoosterListView.clear();
}
