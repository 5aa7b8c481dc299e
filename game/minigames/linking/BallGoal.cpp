#include "game/minigames/linking/BallGoal.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/linking/BallPackScriptable.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/SaveGameManager.h"

using engine::Tweens;

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    UIListView::ActiveObj(go.get(), on);
}
void ShowText(const engine::Ref<engine::ui::Text>& t, bool on) {
    if (auto* text = t.get()) UIListView::ActiveObj(&text->gameObject(), on);
}
}  // namespace

void BallGoal::SetGoalIcon(engine::ui::Image& image, int id, BallPackScriptable& pack,
                           MechanicFactory* factory) {
    if (id == -1) {
        if (static_cast<int>(pack.BallGoalSprites.size()) > BallPackScriptable::kAllDotsIcon)
            image.sprite = pack.BallGoalSprites[BallPackScriptable::kAllDotsIcon];
        return;
    }
    const auto current = pack.GetBallPack(Pellarin::CurrentUserData().currentDotPack);
    const int colours = current ? static_cast<int>(current->balls->size()) : 0;
    if (id >= 0 && id < colours && id < static_cast<int>(pack.BallGoalSprites.size())) {
        image.sprite = pack.BallGoalSprites[static_cast<size_t>(id)];
        return;
    }
    if (factory) image.sprite = factory->GetMechanicSprite(id);
    if (id == 10) {
        image.transform().SetLocalScale({1.22f, 1.22f, 1.22f});
        if (auto* rt = image.gameObject().rectTransform()) rt->pivot = {0.5f, 0.9f};
    }
}

void BallGoal::Wire(const Parts& parts) {
    _mechanicFactory = parts.mechanicFactory;
    imgBallGoal = parts.icon;
    _goalTxt = parts.goalTxt;
    _checkUI = parts.checkUI;
    _xIconUI = parts.xIconUI;
}

void BallGoal::updateUI(const std::any& data) {
    if (const auto* d = std::any_cast<DataBallGoal>(&data)) Data = *d;
    if (auto* image = imgBallGoal.get())
        SetGoalIcon(*image, Data.id, dataBallPack ? *dataBallPack : BallPackScriptable::BuiltIn(),
                    _mechanicFactory.get());
    if (auto* text = _goalTxt.get()) text->text = std::to_string(Data.count);
    ShowText(_goalTxt, true);
    Show(_checkUI, false);
    Show(_xIconUI, false);
}

void BallGoal::UpdateUIGoal(int goal, float delay) {
    if (goal < 0) return;
    pending_ = Tweens::DelayedCall(this, delay, [this, goal] {
        if (goal < 1) {
            Show(_checkUI, true);
            ShowText(_goalTxt, false);
            return;
        }
        if (auto* text = _goalTxt.get()) text->text = std::to_string(goal);
        Data.count = goal;
        Show(_checkUI, false);
    });
}

void BallGoal::InitGoalInMinigame() {
    ShowText(_goalTxt, false);
    Show(_checkUI, false);
    Show(_xIconUI, true);
}

void BallGoal::InitGoalInMiniGameGoalPanel() {
    ShowText(_goalTxt, false);
    Show(_checkUI, false);
    Show(_xIconUI, false);
}

void BallGoal::UpdateGoalInMinigame(bool checkFlag, float delay) {
    Tweens::DelayedCall(this, delay, [this, checkFlag] {
        if (!checkFlag) {
            Show(_xIconUI, true);
            Show(_checkUI, false);
            return;
        }
        Show(_xIconUI, false);
        Show(_checkUI, true);
        if (auto* tick = _checkUI.get()) {
            auto& t = tick->transform();
            const engine::Vec3 normal = t.localScale();
            t.SetLocalScale({normal.x * 2, normal.y * 2, normal.z * 2});
            Tweens::ScaleTo(t, normal, 0.5f).Delay(0.2f);
        }
    });
}

void BallGoal::DestroyBall() { engine::GameObject::Destroy(&gameObject()); }
