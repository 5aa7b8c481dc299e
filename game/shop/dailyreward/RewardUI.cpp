#include "game/shop/dailyreward/RewardUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"
#include "game/shop/dailyreward/YorpDailyRewardManager.h"

using engine::Log;
using engine::TweenClock;
using engine::Tweens;

namespace MetaLayer::DailyReward {
namespace {

struct SpriteManagerSlot {
    DailyRewardSpriteManager* current = nullptr;
    DailyRewardSpriteManager defaults;
    bool built = false;
};
SpriteManagerSlot& Slot() { return engine::PerEngine<SpriteManagerSlot>(); }

bool IsDuration(const RewardData& r) {
    return r.Type.AbbreviationName.find("Time") != std::string::npos;
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Shows or hides a graphic at an alpha.
void ShowAt(engine::ui::Graphic* g, bool on, float alpha) {
    if (!g) return;
    DailyRewardUtilities::SetAlpha(g, alpha);
    g->gameObject().SetActive(on);
}

// Fades a graphic from one alpha to another in 0.3 s of real time, shown.
void FadeFromTo(engine::ui::Graphic* g, float from, float to, engine::Ease ease) {
    if (!g) return;
    Tweens::Kill(g);
    DailyRewardUtilities::SetAlpha(g, from);
    g->gameObject().SetActive(true);
    engine::ui::Fade(*g, to, 0.3f).Ease(ease).Clock(TweenClock::Real);
}

}  // namespace

// ---- sprites ----

DailyRewardSpriteManager*& DailyRewardSpriteManager::I() { return Slot().current; }

DailyRewardSpriteManager& DailyRewardSpriteManager::Default() {
    SpriteManagerSlot& slot = Slot();
    if (!slot.built) {
        slot.built = true;
        const std::pair<const char*, const char*> sprites[] = {
            {"Chest", "Sprites/UI/chest"},
            {"Coin", "Sprites/UI/coin"},
            {"Freeze", "Sprites/UI/BoosterFreeze"},
            {"Hint", "Sprites/UI/BoosterHint"},
            {"ExtraTime", "Sprites/UI/booster_extra_time"},
            {"Thunder", "Sprites/UI/booster_thunder"},
            {"ExtraBox", "Sprites/UI/BoosterExtraBox"},
            {"TileReturn", "Sprites/UI/BoosterTileReturn"},
            {"UnlimitedExtraTime", "Sprites/UI/booster_extra_time"},
            {"UnlimitedThunder", "Sprites/UI/booster_thunder"},
            {"Star", "Sprites/UI/star"},
            {"Magnet", "Sprites/UI/magnet"},
        };
        for (const auto& [name, path] : sprites)
            slot.defaults._sprites.push_back({name, {path, {}}});
    }
    return slot.defaults;
}

std::optional<engine::ui::Sprite> DailyRewardSpriteManager::GetSpriteByName(
    const std::string& name) const {
    for (const Named& s : _sprites)
        if (s.name == name) return s.sprite;
    return std::nullopt;
}

std::optional<engine::ui::Sprite> DailyRewardSpriteManager::GetSpriteChest() const {
    if (_sprites.empty()) return std::nullopt;
    return _sprites.front().sprite;
}

std::string RewardQuantityText(const RewardData& reward) {
    return IsDuration(reward) ? DailyRewardUtilities::DurationText(reward.Quantity)
                              : std::to_string(reward.Quantity);
}

namespace {
engine::ui::Sprite SpriteOf(const RewardData& reward) {
    if (DailyRewardSpriteManager* sprites = DailyRewardSpriteManager::I())
        if (auto s = sprites->GetSpriteByName(reward.Type.RewardName)) return *s;
    return {};
}
}  // namespace

// ---- reward item ----

void RewardItem::InitUI(const RewardData& reward) {
    if (imageIcon) imageIcon->sprite = SpriteOf(reward);
    if (textQuantity) textQuantity->text = RewardQuantityText(reward);
    Show(loopIcon.get(), IsDuration(reward));
}

void RewardItem::SetSpritePanel(const engine::ui::Sprite& sprite) {
    if (imagePanel) imagePanel->sprite = sprite;
}

// ---- detail panel ----

PanelRewardDetail::Layout PanelRewardDetail::LayoutFor(const std::vector<RewardData>& rewards) {
    Layout out;
    const size_t n = rewards.size();
    auto coin = std::find_if(rewards.begin(), rewards.end(),
                             [](const RewardData& r) { return r.Type.AbbreviationName == "C"; });
    const bool hasCoin = coin != rewards.end();
    if (n > 5) {
        out.scale = 0.8f * 5 / static_cast<float>(n);
        out.bigShown = true;
    } else if (n == 2 || n == 3) {
        out.scale = 1;
    } else if (n == 4) {
        out.bigShown = hasCoin;
    } else {
        out.bigShown = n > 0;
    }
    if (out.bigShown) {
        if (hasCoin)
            out.bigReward = static_cast<size_t>(coin - rewards.begin());
        else if (n == 1)
            out.bigReward = 0;
    }
    for (size_t i = 0; i < n; ++i)
        if (i != out.bigReward) out.row.push_back(i);
    return out;
}

size_t PanelRewardDetail::RowSpriteIndex(size_t index, size_t count) {
    if (count == 1) return 3;
    if (index == 0) return 0;
    if (index + 1 == count) return 2;
    return 1;
}

RewardItem* PanelRewardDetail::BigItem() const {
    return rewardItems.empty() ? nullptr : rewardItems[0].get();
}

void PanelRewardDetail::InitUI(const std::vector<RewardData>& rewardList, bool isClaimable) {
    if (rewardList.empty()) return;
    if (_cachedRewardList) {
        const auto& cached = *_cachedRewardList;
        auto within = [](const std::vector<RewardData>& a, const std::vector<RewardData>& b) {
            return std::all_of(a.begin(), a.end(), [&](const RewardData& r) {
                return std::find(b.begin(), b.end(), r) != b.end();
            });
        };
        const bool same = cached.size() == rewardList.size() && within(cached, rewardList) &&
                          within(rewardList, cached);
        if (same && isClaimable == _claimable) {
            SizeBigItem(rewardList.size(), false);
            return;
        }
        if (same)
            _claimable = isClaimable;
        else
            _cachedRewardList = rewardList;
    } else {
        _cachedRewardList = rewardList;
    }
    LayOut(rewardList, isClaimable);
}

void PanelRewardDetail::LayOut(const std::vector<RewardData>& rewardList, bool isClaimable) {
    transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    if (rewardItemParent) rewardItemParent->SetSizeDelta({0, 137.83f});
    newRewardList = rewardList;
    const Layout layout = LayoutFor(rewardList);
    transform().SetLocalScale({layout.scale, layout.scale, layout.scale});
    RewardItem* big = BigItem();
    if (big) big->gameObject().SetActive(layout.bigShown);
    if (big && big->gameObject().activeInHierarchy() && layout.bigReward) {
        big->InitUI(rewardList[*layout.bigReward]);
        newRewardList.erase(newRewardList.begin() + static_cast<std::ptrdiff_t>(*layout.bigReward));
    }
    GPoolManager* pool = GPoolManager::I();
    for (auto& item : rewards)
        if (item && pool) pool->Despawn(&item->gameObject());
    rewards.clear();
    for (const RewardData& reward : newRewardList) {
        if (!pool || !rewardItemParent) break;
        engine::GameObject* go = pool->Spawn(templateRewardItem, rewardItemParent.get());
        if (!go) continue;
        go->transform().SetLocalScale({1, 1, 1});
        if (auto* item = go->GetComponent<RewardItem>()) {
            rewards.emplace_back(item);
            item->InitUI(reward);
        }
    }
    UpdateUIRewardItems(isClaimable);
    if (rewardItemParent)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rewardItemParent);
    SizeBigItem(rewardList.size(), true);
    _isCoinOnly = rewardList.size() == 1 && rewardList[0].Type.AbbreviationName == "C";
    newRewardList.clear();
}

void PanelRewardDetail::SizeBigItem(size_t count, bool delayed) {
    RewardItem* big = BigItem();
    if (!big || !rewardItemParent) return;
    engine::RectTransform* bigRect = big->gameObject().rectTransform();
    if (count <= 1) {
        bigRect->SetSizeDelta({274.5f, bigRect->sizeDelta.y});
        rewardItemParent->SetSizeDelta({0, 20});
        Log::Info("PanelRewardDetail - big item ", bigRect->sizeDelta.x, " x ",
                  bigRect->sizeDelta.y, ", row ", rewardItemParent->sizeDelta.x, " x ",
                  rewardItemParent->sizeDelta.y);
        return;
    }
    auto size = engine::Bound(this, [this] {
        if (!rewardItemParent || !BigItem()) return;
        engine::RectTransform* r = BigItem()->gameObject().rectTransform();
        const float width = rewardItemParent->rect().width;
        r->SetSizeDelta({width, r->sizeDelta.y});
        Log::Info("PanelRewardDetail - big item ", width, " x ", r->sizeDelta.y);
    });
    if (delayed)
        Tweens::DelayedCall(this, 0.1f, size).Clock(TweenClock::Real);
    else
        size();
}

void PanelRewardDetail::UpdateUIRewardItems(bool isClaimable) {
    const auto& set = isClaimable ? purpleSprites : blueSprites;
    if (RewardItem* big = BigItem()) big->SetSpritePanel(set[4]);
    for (size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i]) rewards[i]->SetSpritePanel(set[RowSpriteIndex(i, rewards.size())]);
}

// ---- day cell ----

RewardUI::Look RewardUI::LookOf(int dayNumber, int displayDay, bool isToday, bool isClaimed) {
    if (dayNumber > displayDay) return Look::Future;
    if (isToday && !isClaimed) return Look::Claimable;
    return Look::Done;
}

RewardUI::Look RewardUI::LookNow(bool isToday, bool isClaimed) const {
    return LookOf(_dayNumber, DailyRewardUtilities::GetDisplayDay(), isToday, isClaimed);
}

std::string RewardUI::TooltipText(const std::vector<RewardData>& rewards) {
    std::string text;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardData& r = rewards[i];
        text += "<sprite name=" + r.Type.AbbreviationName + "> +" + RewardQuantityText(r);
        const bool last = i + 1 == rewards.size();
        if ((i + 1) % 3 == 0 || last)
            text += "\n";
        else
            text += "  ";
    }
    return text;
}

void RewardUI::Wire(Parts parts) {
    _textDay = parts.textDay;
    _textQuantity = parts.textQuantity;
    _textCollect = parts.textCollect;
    _imageIcon = parts.imageIcon;
    _imageOverlay = parts.imageOverlay;
    _imageTick = parts.imageTick;
    _imagePanel = parts.imagePanel;
    _spritesPanel = std::move(parts.spritesPanel);
    _particle = parts.particle;
}

void RewardUI::Awake() { Show(_particle.get(), false); }

void RewardUI::UpdateUI(const std::vector<RewardData>& rewardList, int dayNumber, bool isCurrentDay,
                        bool isClaimed) {
    _rewardList = rewardList;
    if (_imagePanel && !_spritesPanel[1].empty()) _imagePanel->sprite = _spritesPanel[1];
    if (_textDay) _textDay->text = "DAY " + std::to_string(dayNumber);
    if (rewardList.size() > 1) {
        Show(_textQuantity.get(), false);
        _isChest = true;
        Show(loopIcon.get(), false);
    } else if (rewardList.size() == 1) {
        Show(_textQuantity.get(), true);
        if (_textQuantity) _textQuantity->text = "+" + RewardQuantityText(rewardList[0]);
        Show(loopIcon.get(), IsDuration(rewardList[0]));
        _isChest = false;
    }
    _isClaimable = isCurrentDay && !isClaimed;
    if (isClaimed) Show(loopIcon.get(), false);
    _dayNumber = dayNumber;
    UpdateState(isCurrentDay, isClaimed);
}

void RewardUI::UpdateState(bool isToday, bool isClaimed) {
    UpdateParticle(isToday, isClaimed);
    UpdateSpritePanel(isToday, isClaimed);
    UpdateTextCollectColor(isToday, isClaimed);
    UpdateOverlay(isToday, isClaimed);
    UpdateCheck(isToday, isClaimed);
    UpdateImageIcon(isToday, isClaimed);
    UpdateTextQuantity(isToday, isClaimed);
    UpdateTextDay(isToday, isClaimed);
}

void RewardUI::UpdateParticle(bool isToday, bool isClaimed) {
    Show(_particle.get(), LookNow(isToday, isClaimed) == Look::Claimable);
}

void RewardUI::UpdateTextCollectColor(bool, bool) { Show(_textCollect.get(), false); }

void RewardUI::UpdateSpritePanel(bool isToday, bool isClaimed) {
    const bool claimable = LookNow(isToday, isClaimed) == Look::Claimable;
    if (_imagePanel) {
        _imagePanel->sprite = _spritesPanel[claimable ? 1 : 0];
        DailyRewardUtilities::SetAlpha(_imagePanel.get(), 1);
    }
    Show(outline.get(), claimable);
}

void RewardUI::UpdateOverlay(bool isToday, bool isClaimed) {
    const bool done = LookNow(isToday, isClaimed) == Look::Done;
    ShowAt(_imageOverlay.get(), done, done ? 0.8f : 0);
}

void RewardUI::UpdateCheck(bool isToday, bool isClaimed) {
    const bool done = LookNow(isToday, isClaimed) == Look::Done;
    ShowAt(_imageTick.get(), done, done ? 1 : 0);
}

void RewardUI::UpdateImageIcon(bool isToday, bool isClaimed) {
    const bool done = LookNow(isToday, isClaimed) == Look::Done;
    ShowAt(_imageIcon.get(), !done, done ? 0 : 1);
    if (!_imageIcon || done) return;
    engine::RectTransform* rt = _imageIcon->gameObject().rectTransform();
    if (_rewardList.size() > 1) {
        DailyRewardSpriteManager* sprites = DailyRewardSpriteManager::I();
        auto chest = sprites ? sprites->GetSpriteChest() : std::nullopt;
        _imageIcon->sprite = chest ? *chest : engine::ui::Sprite{};
        rt->SetAnchoredPosition({0, -10.5f});
        rt->SetLocalScale({1.4f, 1.4f, 1});
    } else if (_rewardList.size() == 1) {
        _imageIcon->sprite = SpriteOf(_rewardList[0]);
        rt->SetAnchoredPosition({0, 2});
        rt->SetLocalScale({1, 1, 1});
    }
}

void RewardUI::UpdateTextQuantity(bool isToday, bool isClaimed) {
    if (_rewardList.size() > 1) {
        ShowAt(_textQuantity.get(), false, 0);
        return;
    }
    const bool done = LookNow(isToday, isClaimed) == Look::Done;
    if (done)
        Show(_textQuantity.get(), false);
    else
        ShowAt(_textQuantity.get(), true, 1);
}

void RewardUI::UpdateTextDay(bool, bool) {}

void RewardUI::PlayClaim(std::function<void(RewardUI&)> fade,
                         std::function<void(RewardUI&)> settle) {
    Tweens::DelayedCall(this, _delayTimePlayAnimation, [this, fade, settle] {
        FadeFromTo(_imageOverlay.get(), 0, 0.8f, engine::Ease::InQuad);
        FadeFromTo(_imageTick.get(), 0, 1, engine::Ease::InQuad);
        FadeFromTo(_textQuantity.get(), 1, 0, engine::Ease::OutQuad);
        Show(_particle.get(), false);
        fade(*this);
        Tweens::DelayedCall(this, 0.3f, [this, settle] {
            UpdateSpritePanel(false, true);
            UpdateTextCollectColor(false, true);
            settle(*this);
        }).Clock(TweenClock::Real);
    }).Clock(TweenClock::Real);
}

void RewardUI::PlayAnimation() {
    PlayClaim(
        [](RewardUI& cell) {
            FadeFromTo(cell._imageIcon.get(), 1, 0, engine::Ease::OutQuad);
            Show(cell.loopIcon.get(), false);
        },
        [](RewardUI& cell) { cell.UpdateTextDay(false, true); });
}

engine::Vec3 RewardUI::GetPosition() { return transform().position(); }

void RewardUI::OnClick() {
    const bool future = _dayNumber > DailyRewardUtilities::GetDisplayDay();
    if (!future && !_isClaimable) return;
    if (_rewardList.size() < 2) return;
    if (yorpDailyRewardManager)
        yorpDailyRewardManager->ShowMessage(transform(), TooltipText(_rewardList));
}

// ---- the seventh day ----

void RewardUIBig::Wire(Parts parts, PanelRewardDetail* panelRewardDetail,
                       engine::GameObject* particleBlink) {
    RewardUI::Wire(std::move(parts));
    _panelRewardDetail = panelRewardDetail;
    _particleBlink = particleBlink;
}

void RewardUIBig::UpdateUI(const std::vector<RewardData>& rewardList, int dayNumber,
                           bool isCurrentDay, bool isClaimed) {
    _rewardList = rewardList;
    if (_imagePanel) _imagePanel->sprite = _spritesPanel[1];
    if (_textDay) _textDay->text = "DAY " + std::to_string(dayNumber);
    Show(_textQuantity.get(), false);
    _isChest = rewardList.size() > 1;
    _isClaimable = isCurrentDay && !isClaimed;
    if (_panelRewardDetail) _panelRewardDetail->InitUI(rewardList, isCurrentDay && !isClaimed);
    _dayNumber = dayNumber;
    UpdateState(isCurrentDay, isClaimed);
}

void RewardUIBig::UpdateParticle(bool isToday, bool isClaimed) {
    Show(_particle.get(), false);
    Show(_particleBlink.get(), LookNow(isToday, isClaimed) == Look::Claimable);
}

void RewardUIBig::UpdateSpritePanel(bool isToday, bool isClaimed) {
    const bool claimable = LookNow(isToday, isClaimed) == Look::Claimable;
    if (_imagePanel) {
        _imagePanel->sprite = _spritesPanel[claimable ? 1 : 0];
        if (claimable) DailyRewardUtilities::SetAlpha(_imagePanel.get(), 1);
    }
    Show(outline.get(), claimable);
}

void RewardUIBig::UpdateImageIcon(bool isToday, bool isClaimed) {
    const bool detail = LookNow(isToday, isClaimed) != Look::Done;
    Show(_panelRewardDetail.get(), detail);
    if (!_imageIcon) return;
    const bool coins = _panelRewardDetail && _panelRewardDetail->IsCoinOnly();
    engine::RectTransform* rt = _imageIcon->gameObject().rectTransform();
    _imageIcon->sprite = spriteIcons[detail ? (coins ? 1 : 0) : (coins ? 3 : 2)];
    rt->SetAnchoredPosition(detail ? engine::Vec2{36.7f, -32.35f} : engine::Vec2{53.9f, -71});
    _imageIcon->SetNativeSize();
}

void RewardUIBig::UpdateTextQuantity(bool, bool) { ShowAt(_textQuantity.get(), false, 0); }

void RewardUIBig::PlayAnimation() {
    PlayClaim(
        // The large cell's particle is its blink.
        [](RewardUI& cell) { Show(static_cast<RewardUIBig&>(cell)._particleBlink.get(), false); },
        [](RewardUI& cell) {
            auto& big = static_cast<RewardUIBig&>(cell);
            big.UpdateImageIcon(false, true);
            Show(big._panelRewardDetail.get(), false);
            if (big._panelRewardDetail) big._panelRewardDetail->UpdateUIRewardItems(false);
        });
}

engine::Vec3 RewardUIBig::GetPosition() {
    return _panelRewardDetail ? _panelRewardDetail->transform().position() : transform().position();
}

}  // namespace MetaLayer::DailyReward
