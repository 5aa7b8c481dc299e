#include "game/events/mission_pass/ui/MissionPassMessage.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/ui/GameEventSpriteAssetGenerator.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEvent.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"

using engine::Tweens;

MissionPassMessage* MissionPassMessage::Create(engine::Transform* parent, int sortingOrder) {
    engine::GameObject* root = CreateOverlayCanvas("MissionPassMessage", parent, sortingOrder);
    // Built before the component wakes, so that it finds its parts.
    engine::GameObject* arrow =
        UiLayout::Create("Arrow", root->transform(), {0.5f, 0.5f}, {}, {40, 30});
    // The pointer takes the bubble's colour, so that it reads as the bubble's tail.
    const engine::Color bubbleColour{0.16f, 0.13f, 0.3f, 0.95f};
    // The pointer is a child, so that it can turn towards the element without turning the
    // bubble that hangs from the arrow.
    engine::GameObject* pointer =
        UiLayout::Create("Pointer", arrow->transform(), {0.5f, 0.5f}, {}, {40, 30});
    UiLayout::Picture(*pointer, "Sprites/UI/pointer")->color = bubbleColour;
    engine::GameObject* back =
        UiLayout::Create("Background", arrow->transform(), {0.5f, 0.5f}, {}, {420, 150});
    UiLayout::Picture(*back, "Sprites/UI/Panel")->color = bubbleColour;
    engine::ui::Text* text = UiLayout::Label(back->transform(), "TextMessage", "", 30);
    UiLayout::Place(text->gameObject(), {0.5f, 0.5f}, {}, {400, 140});
    engine::GameObject* rewards =
        UiLayout::Create("ObjectBackground", arrow->transform(), {0.5f, 0.5f}, {}, {420, 150});
    UiLayout::Picture(*rewards, "Sprites/UI/Panel")->color = bubbleColour;
    auto* grid = rewards->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {90, 60};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
    engine::GameObject* item =
        UiLayout::Create("RewardItem", root->transform(), {0.5f, 0.5f}, {}, {90, 60});
    engine::GameObject* icon =
        UiLayout::Create("Icon", item->transform(), {0.5f, 0.5f}, {0, 8}, {44, 44});
    engine::ui::Image* sprite = UiLayout::Picture(*icon, "Sprites/UI/coin");
    engine::GameObject* clock =
        UiLayout::Create("IconTime", item->transform(), {1, 1}, {-10, -10}, {22, 22});
    UiLayout::Picture(*clock, "Sprites/UI/clock");
    engine::ui::Text* quantity = UiLayout::Label(item->transform(), "Quantity", "", 22);
    UiLayout::Place(quantity->gameObject(), {0.5f, 0.5f}, {0, -20}, {90, 24});
    item->SetActive(false);
    engine::ui::Text* plus = UiLayout::Label(root->transform(), "PlusSign", "+", 30);
    plus->gameObject().SetActive(false);

    auto* bubble = root->AddComponent<MissionPassMessage>();
    bubble->_rectTransformArrow = arrow->rectTransform();
    bubble->_rectTransformPointer = pointer->rectTransform();
    bubble->_rectTransformBackground = back->rectTransform();
    bubble->_rectTransformObjectBackground = rewards->rectTransform();
    bubble->_textMessage = text;
    bubble->_objectReward = item;
    bubble->_spriteReward = sprite;
    bubble->_iconTime = clock;
    bubble->_textRewardQuantity = quantity;
    bubble->_plusSignObject = &plus->gameObject();
    bubble->Awake();
    return bubble;
}

void MissionPassMessage::Awake() {
    if (_rectTransformObjectBackground)
        gridLayout = _rectTransformObjectBackground->gameObject()
                         .GetComponent<engine::ui::GridLayoutGroup>();
    HideMessage();
    // Rewards in a message are written as inline icons. The bubble is made with the scene, before
    // the pass may be running: its folder is then the pass's own.
    std::string path = MissionPassGameEventManager::GetConfigFilePath(kRewardSpriteAsset);
    if (path.empty())
        path = std::string(MissionPassGameEvent::kConfigFolder) + "/" + kRewardSpriteAsset;
    if (_textMessage)
        if (auto icons =
                QVXGameEvent::DynamicReward::GameEventSpriteAssetGenerator::LoadTextSpriteAsset(
                    path))
            _textMessage->spriteAsset = std::move(icons);
}

void MissionPassMessage::HideMessage() {
    isShowed = false;
    if (!_rectTransformArrow) return;
    Tweens::Kill(*_rectTransformArrow);
    _rectTransformArrow->gameObject().SetActive(false);
}

bool MissionPassMessage::BeginShow(engine::Transform& element) {
    if (_corHide) StopRoutine(_corHide);
    _corHide = {};
    if (element.gameObject().GetInstanceID() == _prevMessGUIId && isShowed) {
        HideMessage();
        return false;
    }
    _prevMessGUIId = element.gameObject().GetInstanceID();
    return true;
}

void MissionPassMessage::ShowArrowAt(engine::Transform& element) {
    isShowed = true;
    if (!_rectTransformArrow) return;
    engine::RectTransform& arrow = *_rectTransformArrow;
    Tweens::Kill(arrow);
    arrow.SetLocalScale({0, 0, 0});
    arrow.gameObject().SetActive(true);
    Tweens::ScaleTo(arrow, 1.0f, 0.3f).Ease(engine::Ease::OutBack).Clock(engine::TweenClock::Real);
    arrow.SetPosition(element.position());
}

void MissionPassMessage::ShowMessage(engine::Transform& positionTrans, const std::string& message) {
    if (!BeginShow(positionTrans)) return;
    if (_rectTransformBackground) _rectTransformBackground->gameObject().SetActive(true);
    if (_rectTransformObjectBackground)
        _rectTransformObjectBackground->gameObject().SetActive(false);
    ShowArrowAt(positionTrans);
    if (_textMessage) _textMessage->text = message;
    CheckAndSetPanelBackgroundPosition(positionTrans.position());
}

void MissionPassMessage::ShowMessageObject(
    engine::Transform& positionTrans,
    const std::vector<MetaLayer::MissionPass::RewardData>& listReward) {
    if (!BeginShow(positionTrans)) return;
    if (_rectTransformBackground) _rectTransformBackground->gameObject().SetActive(false);
    if (_rectTransformObjectBackground)
        _rectTransformObjectBackground->gameObject().SetActive(true);
    ShowArrowAt(positionTrans);
    CheckAndSetPanelBackgroundPosition(positionTrans.position());
    if (gridLayout) gridLayout->constraintCount = listReward.size() < 5 ? 1 : 2;
    for (auto& made : listRewardObjectInMessage)
        if (made) engine::GameObject::Destroy(made.get());
    listRewardObjectInMessage.clear();
    if (!_objectReward || !_rectTransformObjectBackground) return;
    const auto* kinds = GameEventExtensions::GetGameEventRewardTypeList();
    for (size_t i = 0; i < listReward.size(); ++i) {
        const auto& reward = listReward[i];
        const std::string kind = reward.RewardType ? reward.RewardType->AbbreviationName : "";
        if (_spriteReward && kinds)
            if (const engine::Sprite* icon = kinds->GetSpriteByName(kind))
                _spriteReward->sprite = {icon->path, {}};
        const std::string name = reward.RewardType ? reward.RewardType->RewardName : "";
        const bool time = name.find("Time") != std::string::npos;
        if (_textRewardQuantity)
            _textRewardQuantity->text =
                time ? MissionPassRewardView::GetFormatTimeReward(reward.Quantity)
                     : std::to_string(reward.Quantity);
        if (_iconTime) _iconTime->SetActive(time);
        engine::GameObject* copy = engine::GameObject::Instantiate(
            *_objectReward, &_rectTransformObjectBackground->transform());
        copy->SetActive(true);
        listRewardObjectInMessage.emplace_back(copy);
        if (usePlusSign && _plusSignObject && i + 1 < listReward.size()) {
            engine::GameObject* plus = engine::GameObject::Instantiate(
                *_plusSignObject, &_rectTransformObjectBackground->transform());
            plus->SetActive(true);
            listRewardObjectInMessage.emplace_back(plus);
        }
    }
    if (usePlusSign && gridLayout && gridLayout->constraintCount == 2)
        StartRoutine(CheckPlusSigns());
}

void MissionPassMessage::CheckAndSetPanelBackgroundPosition(engine::Vec3 position) {
    _currentRectTransformBackground =
        _rectTransformObjectBackground && _rectTransformObjectBackground->gameObject().activeSelf()
            ? _rectTransformObjectBackground
            : _rectTransformBackground;
    if (!_currentRectTransformBackground || !_rectTransformArrow) return;
    const engine::Vec3 mine = transform().position();
    const bool left = position.x < mine.x;
    const bool lower = position.y < mine.y;
    struct Placement {
        engine::Vec2 at;
        engine::Vec3 backRotation, textRotation;
        engine::ui::GridLayoutGroup::Corner corner;
        engine::Vec3 itemScale, quantityScale;
    };
    using Corner = engine::ui::GridLayoutGroup::Corner;
    const Placement p = !lower ? (left ? Placement{_topLeftPosition,
                                                   {0, 180, 180},
                                                   {0, 180, 180},
                                                   Corner::LowerLeft,
                                                   {1, -1, 1},
                                                   {1, 1, 1}}
                                       : Placement{_topRightPosition,
                                                   {0, 0, 180},
                                                   {0, 0, 180},
                                                   Corner::LowerRight,
                                                   {1, -1, 1},
                                                   {-1, 1, 1}})
                               : (left ? Placement{_bottomLeftPosition,
                                                   {0, 0, 0},
                                                   {0, 0, 0},
                                                   Corner::UpperLeft,
                                                   {1, 1, 1},
                                                   {1, 1, 1}}
                                       : Placement{_bottomRightPosition,
                                                   {0, 180, 0},
                                                   {0, 180, 0},
                                                   Corner::UpperRight,
                                                   {1, 1, 1},
                                                   {-1, 1, 1}});
    engine::Vec3 arrowAt = _rectTransformArrow->position();
    arrowAt.y += lower ? yOffset : -yOffset;
    _rectTransformArrow->SetPosition(arrowAt);
    // The picture points up; a bubble above its element points down at it.
    if (_rectTransformPointer)
        _rectTransformPointer->SetLocalEulerAngles({0, 0, lower ? 180.f : 0.f});
    engine::RectTransform& back = *_currentRectTransformBackground;
    back.SetAnchoredPosition(p.at);
    back.SetEulerAngles(p.backRotation);
    if (_textMessage) _textMessage->transform().SetLocalEulerAngles(p.textRotation);
    if (!gridLayout) return;
    gridLayout->startCorner = p.corner;
    if (_objectReward) _objectReward->transform().SetLocalScale(p.itemScale);
    if (_textRewardQuantity) _textRewardQuantity->transform().SetLocalScale(p.quantityScale);
}

void MissionPassMessage::LateUpdate() {
    // A tap anywhere hides the bubble unless it shows a new one in the meantime.
    if (isShowed && engine::Input::GetMouseButtonDown(0)) {
        if (_corHide) StopRoutine(_corHide);
        _corHide = StartRoutine(HideAfter(0.25f));
    }
}

engine::Routine MissionPassMessage::HideAfter(float seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    _corHide = {};
    HideMessage();
}

engine::Routine MissionPassMessage::CheckPlusSigns() {
    co_await engine::Wait::EndOfFrame();
    auto& list = listRewardObjectInMessage;
    for (size_t i = 1; i + 1 < list.size(); i += 2) {
        engine::GameObject* before = list[i - 1].get();
        engine::GameObject* sign = list[i].get();
        engine::GameObject* after = list[i + 1].get();
        if (!before || !sign || !after) break;
        const float y = sign->rectTransform()->anchoredPosition.y;
        if (before->rectTransform()->anchoredPosition.y != y) {
            if (auto* image = sign->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
            break;
        }
        if (after->rectTransform()->anchoredPosition.y != y) {
            sign->SetActive(false);
            break;
        }
    }
}
