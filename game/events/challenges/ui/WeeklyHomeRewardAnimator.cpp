/*
 * Plays the home screen's reward sequence as a small state machine on _animationStep: 1 flies the
 * collected objects to the bar, 2 lets the bar run its own progress, 3 swaps the shown reward for
 * the next. The steps lead on through PickNextAnimation, called directly or by the bar's done
 * event. Init must bind the bar and UpdateProgressAnimationData must supply data before
 * PlayAnimation. Steps 2 and 3 alternate while rewards are queued and the bar has rolled over;
 * then the data is cleared and OnDoneAnimationEvent fires.
 */
#include "game/events/challenges/ui/WeeklyHomeRewardAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/WeeklyCheckPointMono.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "game/events/framework/ui/RewardItem.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

constexpr const char* kLog = "Weekly Challenge - ";

const std::string& AppearSound() {
    static const std::string name = AudioIDName(AudioID::ObjectCollectedInHomeAppear);
    return name;
}
const std::string& DisappearSound() {
    static const std::string name = AudioIDName(AudioID::ObjectCollectedInHomeDisappear);
    return name;
}

// Runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 only shape the tangents. At t = 1 the
// other terms cancel and 2 * p2 is halved.
engine::Vec3 CatmullRom(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                        float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// A point on the path S -> P1 -> P2 -> E at a share of it (each leg an equal share).
engine::Vec3 AlongPath(const engine::Vec3 (&pts)[4], float share) {
    const float legs = 3;
    const float at = std::clamp(share, 0.0f, 1.0f) * legs;
    // The cap handles a share of 1: at is 3, leg stays 2 and t becomes 1, the path's end. A share
    // of 0.5 gives at = 1.5, halfway from P1 to P2.
    const int leg = std::min(static_cast<int>(at), 2);
    const float t = at - static_cast<float>(leg);
    // The outer legs lack a neighbour on one side, so the next point is mirrored through the
    // path's end: before S comes 2S - P1.
    const engine::Vec3 before = leg == 0 ? pts[0] * 2.0f - pts[1] : pts[leg - 1];
    const engine::Vec3 after = leg == 2 ? pts[3] * 2.0f - pts[2] : pts[leg + 2];
    return CatmullRom(before, pts[leg], pts[leg + 1], after, t);
}

engine::Vec2 Anchored(engine::Transform& t) {
    auto* rt = dynamic_cast<engine::RectTransform*>(&t);
    return rt ? rt->anchoredPosition : engine::Vec2{};
}

}  // namespace

engine::ui::UiEvent<>& HomeRewardAnimator::OnDoneAnimationEvent() {
    return engine::PerEngine<engine::ui::UiEvent<>>();
}

void HomeRewardPanel::Init() {
    // The lowered position becomes the flight's starting point: an icon built at y = 0 rests at
    // -500. Another call would lower it again, so this belongs once after spawning.
    if (auto* rt = objectIcon ? objectIcon->RectTransform() : nullptr) {
        rt->SetAnchoredPosition(rt->anchoredPosition - engine::Vec2{0, 500});
        _originalPos = rt->anchoredPosition;
    }
    GetAppearEffect();
}

void HomeRewardPanel::Reset() {
    // Needed because a flight leaves the icon at {0, 0}.
    if (auto* rt = objectIcon ? objectIcon->RectTransform() : nullptr)
        rt->SetAnchoredPosition(_originalPos);
}

void HomeRewardPanel::GetAppearEffect() {
    const auto path = ActionDelegate::GetVariantTemplatePath("Shared/AppearEffect");
    auto prefab = path ? engine::Resources::Load<engine::Prefab>(*path) : nullptr;
    // With no path or no prefab the template stays empty, and SpawnAppearEffect then skips the
    // sparkle.
    _appearEffect = prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
}

void HomeRewardAnimator::Init(UiProgressMono* bar, const GPoolManager::Template& panelTemplate) {
    // On a repeated Init the old listener goes first, or the earlier bar would still drive
    // PickNextAnimation. The -1 means no subscription is held, which also covers a null bar.
    if (_uiProgressMono && _barSubscription >= 0)
        _uiProgressMono->OnDoneAnimationEvent.RemoveListener(_barSubscription);
    _barSubscription = -1;
    if (!_homeRewardPanel && panelTemplate) {
        engine::GameObject* go = GPoolManager::I()->Spawn(panelTemplate);
        if (go) {
            go->transform().SetParent(&transform(), false);
            _homeRewardPanel = go->GetComponent<HomeRewardPanel>();
            if (_homeRewardPanel) _homeRewardPanel->Init();
        }
    }
    if (_homeRewardPanel) _appearEffect = _homeRewardPanel->AppearEffect();
    _uiProgressMono = bar;
    if (bar)
        _barSubscription =
            bar->OnDoneAnimationEvent.AddListener(this, [this] { PickNextAnimation(); });
    engine::Log::Info(kLog, "Home Reward Animator Initialized");
}

void HomeRewardAnimator::OnDestroy() {
    // The listener captures this, so it must not outlive the animator.
    if (_uiProgressMono && _barSubscription >= 0)
        _uiProgressMono->OnDoneAnimationEvent.RemoveListener(_barSubscription);
}

void HomeRewardAnimator::UpdateObjectCollectData(int32_t objectCollected, int32_t multiplyBonus) {
    _hasAnimation = objectCollected > 0;
    _objectCollected = objectCollected;
    _multiplyBonus = multiplyBonus;
    engine::Log::Info(kLog, "Has Animation In Home: ", _hasAnimation ? "True" : "False");
}

void HomeRewardAnimator::UpdateProgressAnimationData(std::shared_ptr<RewardQueue> rewards,
                                                     std::shared_ptr<ProgressQueue> progresses) {
    // Missing progress is refused before anything is stored, so earlier data stays as it was.
    // Rewards may be null or empty, as their later uses test for both.
    if (!progresses || progresses->empty()) {
        engine::Log::Error(kLog, "Home Reward Animator Data Invalid");
        return;
    }
    _rewardIconsToShow = std::move(rewards);
    _progressesToShow = std::move(progresses);
    // Only the first accepted batch looks at the bar: if it is already full, say 10 of 10, there
    // is something to play. The target test keeps 0 of 0 from counting as full.
    if (_updateAnimationCount == 0 && _uiProgressMono) {
        const QVXGameEvent::Progress& shown = _uiProgressMono->CurrentProgress();
        _hasAnimation = shown.Target() > 0 && shown.Current() == shown.Target();
    }
    ++_updateAnimationCount;
    engine::Log::Info(kLog, "Has Animation In Home: ", _hasAnimation ? "True" : "False");
}

void HomeRewardAnimator::PlayAnimation() {
    if (!_progressesToShow || _progressesToShow->empty() || !_uiProgressMono) {
        engine::Log::Error(kLog, "Home Reward Animator Cant' Play Animation");
        return;
    }
    // The bar must already hold progress to play, or step 2 would have nothing to run.
    if (!_uiProgressMono->IsAnimationPending()) {
        engine::Log::Error(kLog, "Home Reward Animator Mismatch Animation Data");
        return;
    }
    _isAnimating = true;
    // The pop icon takes the first reward, leaving the following ones queued. With A and B queued,
    // A is set here and RewardPop turns it into B.
    if (_rewardIconsToShow && !_rewardIconsToShow->empty()) {
        if (_homeRewardPanel && _homeRewardPanel->RewardIcon())
            _homeRewardPanel->RewardIcon()->InitUI(_rewardIconsToShow->front());
        _rewardIconsToShow->pop_front();
    }
    if (_animationStep != 0) return;
    // Without collected objects there is nothing to fly, so the run begins at the bar.
    _animationStep = _objectCollected >= 1 ? 1 : 2;
    StartRoutine(StartAnimation());
}

engine::Routine HomeRewardAnimator::StartAnimation() {
    switch (_animationStep) {
        case 1:
            co_await engine::Wait::RealSeconds(kDelayStartFirstStep);
            ObjectFlight();
            break;
        case 2:
            if (_uiProgressMono) _uiProgressMono->PlayAnimation();
            break;
        case 3: RewardPop(); break;
        default: break;
    }
}

void HomeRewardAnimator::SpawnAppearEffect(engine::Transform* parent, engine::Vec2 anchored) {
    if (!_appearEffect || !parent) return;
    engine::GameObject* fx = GameEventObjectPool::Instance()->Spawn(_appearEffect);
    if (!fx) return;
    fx->transform().SetParent(parent, false);
    if (auto* rt = fx->rectTransform()) rt->SetAnchoredPosition(anchored);
}

void HomeRewardAnimator::ObjectFlight() {
    ObjectIcon* icon = _homeRewardPanel ? _homeRewardPanel->GetObjectIcon() : nullptr;
    engine::ui::Image* barIcon = _uiProgressMono ? _uiProgressMono->ObjectIconImage() : nullptr;
    // A missing icon skips the flight, not the rest of the sequence.
    if (!icon || !barIcon) {
        PickNextAnimation();
        return;
    }
    if (icon->IconImage()) icon->IconImage()->sprite = barIcon->sprite;
    icon->ChangeObjectCountTo(_objectCollected);
    icon->PreserveAspectRatio(true);
    engine::Transform& t = icon->transform();
    const engine::Vec3 s = t.position();
    const engine::Vec3 e = barIcon->transform().position();
    // The two inner points bend the path. From (0, 0) to (300, 400) they are (150, -50) and (50,
    // 200): the icon dips below its start, then swings left on its way to the bar.
    const engine::Vec3 path[4] = {
        s,
        {(s.x + e.x) / 2, s.y - 0.125f * (e.y - s.y), e.z},
        {(s.x + e.x) / 2 - std::fabs(s.x - e.x) / 3, (s.y + e.y) / 2, e.z},
        e};
    const engine::Vec3 startScale = t.localScale();
    // The callbacks test this reference, since the icon may be gone before the sequence ends.
    engine::Ref<ObjectIcon> iconRef(icon);
    auto& seq = engine::Tweens::Sequence();
    seq.InsertCallback(0, [iconRef, startScale] {
        if (!iconRef) return;
        iconRef->SetObjectCountAlpha(1);
        iconRef->transform().SetLocalScale(startScale * 0.1f);
    });
    seq.InsertCallback(0.1f, [this, iconRef] {
        if (!iconRef) return;
        iconRef->gameObject().SetActive(true);
        SpawnAppearEffect(&iconRef->transform(), {0, 0});
    });
    seq.Insert(0.1f, engine::Tweens::ScaleTo(t, engine::Vec3{2.4f, 2.4f, 2.4f}, 0.2f));
    seq.Insert(0.2f, engine::Tweens::PunchScale(t, {0.55f, 0.55f, 0.55f}, 0.25f, 5));
    seq.InsertCallback(0.3f, [this, iconRef] {
        ActionDelegate::PlayAudio(AppearSound(), false);
        if (!iconRef || _multiplyBonus < 2 || !iconRef->ObjectCount()) return;
        engine::Transform& text = iconRef->ObjectCount()->transform();
        // With 5 objects and a bonus of 2 the label reads 5, swells, changes to 10 at its largest
        // and shrinks back, in 0.12 + 0.03 + 0.12 = 0.27 seconds.
        const int32_t multiplied = _multiplyBonus * _objectCollected;
        auto& pop = engine::Tweens::Sequence();
        pop.Append(engine::Tweens::ScaleTo(text, 1.3f, 0.12f))
            .AppendCallback([iconRef, multiplied] {
                if (iconRef) iconRef->ChangeObjectCountTo(multiplied);
            })
            .AppendInterval(0.03f)
            .Append(engine::Tweens::ScaleTo(text, 1.0f, 0.12f));
        _subSequence = pop.Clock(engine::TweenClock::Real);
    });
    // Held by getter and setter alike, because the tween outlives this function's locals.
    auto share = std::make_shared<float>(0);
    seq.Insert(0.9f, engine::Tweens::To(
                         icon, [share] { return *share; },
                         [iconRef, path, share](float v) {
                             *share = v;
                             if (iconRef) iconRef->transform().SetPosition(AlongPath(path, v));
                         },
                         1.0f, 0.85f)
                         .Ease(engine::Ease::InCirc));
    // Shrinks along with the flight; both end at 0.9 + 0.85 = 1.75, where the sparkle and the
    // sound come in.
    seq.Insert(0.9f, engine::Tweens::ScaleTo(t, 0.5f, 0.85f));
    seq.InsertCallback(1.35f, [iconRef] {
        if (iconRef) iconRef->SetObjectCountAlpha(0);
    });
    seq.InsertCallback(1.75f, [this, iconRef] {
        // The sparkle goes beside the icon, not under it, because the icon is soon switched off
        // and would take it along.
        if (iconRef)
            SpawnAppearEffect(iconRef->transform().parent(), Anchored(iconRef->transform()));
        ActionDelegate::PlayAudio(DisappearSound(), false);
    });
    seq.Insert(1.75f, engine::Tweens::ScaleTo(t, 1.2f, 0.1f));
    seq.Insert(1.9f, engine::Tweens::ScaleTo(t, 1.0f, 0.15f));
    // Follows the last tween, at 1.9 + 0.15 = 2.05. The icon is put away before PickNextAnimation
    // starts the next step.
    seq.AppendCallback([this, iconRef] {
        if (iconRef) {
            iconRef->ChangeObjectCountTo(0);
            iconRef->gameObject().SetActive(false);
            if (auto* rt = iconRef->RectTransform()) rt->SetAnchoredPosition({0, 0});
        }
        PickNextAnimation();
    });
    _mainSequence = seq.Ease(engine::Ease::InSine).Clock(engine::TweenClock::Real);
}

void HomeRewardAnimator::RewardPop() {
    AssignableRewardItem* pop = _homeRewardPanel ? _homeRewardPanel->RewardIcon() : nullptr;
    AssignableRewardItem* barReward = _uiProgressMono ? _uiProgressMono->RewardIcon() : nullptr;
    if (!pop || !barReward) {
        PickNextAnimation();
        return;
    }
    pop->transform().SetPosition(barReward->transform().position());
    pop->gameObject().SetActive(true);
    // The pop icon now stands in the same place, so the bar's own is hidden during the swap.
    barReward->gameObject().SetActive(false);
    SpawnAppearEffect(pop->transform().parent(), Anchored(pop->transform()));
    engine::Transform& t = pop->transform();
    engine::Ref<AssignableRewardItem> popRef(pop);
    auto& seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::ScaleTo(t, 1.2f, 0.1f))
        .AppendInterval(0.05f)
        .Append(engine::Tweens::ScaleTo(t, 0.05f, 0.15f))
        .AppendCallback([this, popRef] {
            // At a scale of 0.05 the icon is barely visible, so its reward can change here
            // unnoticed.
            if (!_rewardIconsToShow || _rewardIconsToShow->empty()) return;
            if (popRef) popRef->InitUI(_rewardIconsToShow->front());
            _rewardIconsToShow->pop_front();
        })
        .Append(engine::Tweens::ScaleTo(t, 1.3f, 0.15f))
        .Append(engine::Tweens::ScaleTo(t, 1.0f, 0.1f))
        .AppendCallback([this, popRef] {
            if (_uiProgressMono) {
                // The bar's icon changes before it is shown again, so the old reward does not
                // flash up.
                _uiProgressMono->ChangeToNextRewardIcon();
                _uiProgressMono->RewardSetActive(true);
            }
            if (popRef) popRef->gameObject().SetActive(false);
            PickNextAnimation();
        });
    _mainSequence = seq.Clock(engine::TweenClock::Real);
}

void HomeRewardAnimator::PickNextAnimation() {
    // Ignores a done event from the bar while no run of this animator is under way.
    if (!_isAnimating) return;
    if (_animationStep == 1 || _animationStep == 3) {
        if (_uiProgressMono && _uiProgressMono->IsAnimationPending()) {
            _animationStep = 2;
            StartRoutine(StartAnimation());
        } else {
            engine::Log::Error(kLog, "Error Play Ui Progress Mono Animation In Home Reward");
        }
        return;
    }
    if (_animationStep == 2) {
        // A current value of 0 after the bar's run is taken as a rollover into the next stretch,
        // so the reward has to change too. A bar resting at 7 of 10 ends the run instead.
        if (_rewardIconsToShow && !_rewardIconsToShow->empty() && _uiProgressMono &&
            _uiProgressMono->CurrentProgress().Current() == 0) {
            _animationStep = 3;
            StartRoutine(StartAnimation());
            return;
        }
        // Clearing comes before the event, so data a listener supplies in response is not wiped.
        ResetAnimationData();
        OnDoneAnimationEvent().Invoke();
    }
}

void HomeRewardAnimator::ResetAnimationData() {
    _hasAnimation = false;
    _isAnimating = false;
    _objectCollected = 0;
    _animationStep = 0;
    _multiplyBonus = 0;
    // The queues are held by shared pointers, so any other holder sees them emptied too.
    if (_rewardIconsToShow) _rewardIconsToShow->clear();
    if (_progressesToShow) _progressesToShow->clear();
    if (_homeRewardPanel) _homeRewardPanel->Reset();
}

}  // namespace QVXGameEvent::WeeklyChallenge
