#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/AnimationUIController.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/BallPackScriptable.h"
#include "game/minigames/linking/ButtonBubble.h"
#include "game/minigames/linking/IncreasingTextAnim.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/StatusButton.h"
#include "game/minigames/linking/UIButtonSetting.h"
#include "game/minigames/linking/UIItemBallGoal.h"
#include "game/minigames/linking/UIListView.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::ui::Image;
using engine::ui::Text;

// A row that remembers what it was given.
class NumberRow : public UIListViewItem {
public:
    int shown = -1;
    void updateUI(const std::any& data) override { shown = std::any_cast<int>(data); }
};

class LinkingWidgetsTest : public testing_support::EngineFixture {
protected:
    // A list under a container whose row template sits in it.
    UIListView* List(bool active = true) {
        auto* container = GameObject::CreateUI("Container");
        auto* row = GameObject::CreateUI("Row", &container->transform())->AddComponent<NumberRow>();
        auto* go = GameObject::CreateUI("List");
        go->SetActive(false);  // wired before it wakes, as a scene list is
        auto* list = go->AddComponent<UIListView>();
        list->m_TemplateUIItem = Ref<UIListViewItem>(row);
        go->SetActive(active);
        return list;
    }
    static std::vector<int> Shown(const UIListView& list) {
        std::vector<int> out;
        for (const auto& r : list.ListUIItems())
            out.push_back(static_cast<NumberRow*>(r.get())->shown);
        return out;
    }
    static std::vector<int> DisplayOrder(const UIListView& list) {
        std::vector<int> out;
        const engine::Transform* c = list.m_Container.get();
        for (int i = 0; i < c->childCount(); ++i)
            if (auto* row = c->GetChild(i)->gameObject().GetComponent<NumberRow>();
                row && row->gameObject().activeSelf())
                out.push_back(row->shown);
        return out;
    }
    template <class Card>
    Card* GoalCard() {
        auto* go = GameObject::CreateUI("Card");
        auto* card = go->AddComponent<Card>();
        card->imgBallGoal =
            Ref<Image>(GameObject::CreateUI("Icon", &go->transform())->AddComponent<Image>());
        card->_goalTxt =
            Ref<Text>(GameObject::CreateUI("Count", &go->transform())->AddComponent<Text>());
        card->_checkUI = Ref<GameObject>(GameObject::CreateUI("Tick", &go->transform()));
        return card;
    }
};

TEST_F(LinkingWidgetsTest, AListNotYetWokenInitialisesOnItsFirstRow) {
    UIListView* list = List(false);
    EXPECT_FALSE(list->m_IsInitialized);
    UIListViewItem* row = list->addItem(std::any(4));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(list->m_IsInitialized);
    EXPECT_EQ(list->m_Container.get(), list->m_TemplateUIItem->transform().parent());
    EXPECT_FALSE(list->m_TemplateUIItem->gameObject().activeSelf());  // the container had rows
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_EQ(Shown(*list), std::vector<int>{4});
    EXPECT_EQ(list->getItem(0), row);
    EXPECT_EQ(list->getItem(1), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);
}

TEST_F(LinkingWidgetsTest, ReorderingMovesTheRowAndTheDisplayFollows) {
    UIListView* list = List();
    std::vector<UIListViewItem*> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(list->addItem(std::any(i)));
    struct Case {
        int row, to;
        std::vector<int> order;
    } cases[] = {
        {0, 9, {1, 2, 3, 0}},   // past the end: appended
        {3, -1, {3, 1, 2, 0}},  // before the front: first
        {0, 2, {3, 1, 0, 2}},
        {2, 1, {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        list->reOrder(rows[static_cast<size_t>(c.row)], c.to);
        EXPECT_EQ(Shown(*list), c.order);
        EXPECT_EQ(DisplayOrder(*list), c.order);
    }
    list->reOrder(nullptr, 0);
    EXPECT_EQ(Shown(*list), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(list->getOrder(rows[2]), 1);
    list->removeItem(rows[1]);
    EXPECT_EQ(Shown(*list), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(list->getOrder(rows[1]), -1);
}

TEST_F(LinkingWidgetsTest, ClearingSkipsRowsAlreadyDestroyed) {
    UIListView* list = List();
    for (int i = 0; i < 3; ++i) list->addItem(std::any(i));
    GameObject::Destroy(&list->getItem(1)->gameObject());
    Step();
    list->clearAll();
    Step();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(DisplayOrder(*list).empty());
}

TEST_F(LinkingWidgetsTest, GoalIconsForTheAllDotsGoalColoursAndCollectibles) {
    Pellarin::CurrentUserData().currentDotPack = 0;
    auto* factory = GameObject::Create("Mechanics")->AddComponent<MechanicFactory>();
    struct Case {
        int id, pack;
        const char* sprite;
    } cases[] = {
        {-1, 0, "Sprites/Linking/GoalAllDots"},
        {-1, 3, "Sprites/Linking/GoalAllDots"},  // whatever the pack
        {2, 0, "Sprites/Linking/GoalGreen"},
        {11, 0, "Sprites/Linking/Cake"},
        {20, 0, "Sprites/Linking/Grass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Pellarin::CurrentUserData().currentDotPack = c.pack;
        BallGoal* card = GoalCard<BallGoal>();
        card->_mechanicFactory = Ref<MechanicFactory>(factory);
        card->updateUI(std::any(BallGoal::DataBallGoal{c.id, 14}));
        EXPECT_EQ(card->imgBallGoal->sprite.path, c.sprite);
        EXPECT_EQ(card->_goalTxt->text, "14");
        EXPECT_FALSE(card->_checkUI->activeSelf());
    }
    Pellarin::CurrentUserData().currentDotPack = 0;
    BallGoal* donut = GoalCard<BallGoal>();
    donut->_mechanicFactory = Ref<MechanicFactory>(factory);
    donut->updateUI(std::any(BallGoal::DataBallGoal{10, 3}));
    EXPECT_EQ(donut->imgBallGoal->sprite.path, "Sprites/Linking/Donut");
    EXPECT_FLOAT_EQ(donut->imgBallGoal->transform().localScale().x, 1.22f);
    EXPECT_FLOAT_EQ(donut->imgBallGoal->gameObject().rectTransform()->pivot.y, 0.9f);
}

TEST_F(LinkingWidgetsTest, GoalCardCountsDownToTheTick) {
    BallGoal* card = GoalCard<BallGoal>();
    card->updateUI(std::any(BallGoal::DataBallGoal{1, 14}));
    card->UpdateUIGoal(-1, 0);
    StepSeconds(0.1);
    EXPECT_EQ(card->_goalTxt->text, "14");
    card->UpdateUIGoal(7, 0.3f);
    StepSeconds(0.2);
    EXPECT_EQ(card->_goalTxt->text, "14");
    StepSeconds(0.2);
    EXPECT_EQ(card->_goalTxt->text, "7");
    EXPECT_EQ(card->Data.count, 7);
    card->UpdateUIGoal(0, 0);
    StepSeconds(0.1);
    EXPECT_TRUE(card->_checkUI->activeSelf());
    EXPECT_FALSE(card->_goalTxt->gameObject().activeSelf());

    UIItemBallGoal* row = GoalCard<UIItemBallGoal>();
    row->updateUI(std::any(UIItemBallGoal::DataUIItemBallGoal{2, 0}));
    EXPECT_TRUE(row->_checkUI->activeSelf());
    EXPECT_FALSE(row->_goalTxt->gameObject().activeSelf());
    row->updateUI(std::any(UIItemBallGoal::DataUIItemBallGoal{2, 5}));
    EXPECT_FALSE(row->_checkUI->activeSelf());
    EXPECT_TRUE(row->_goalTxt->gameObject().activeSelf());
    EXPECT_EQ(row->_goalTxt->text, "x5");
}

TEST_F(LinkingWidgetsTest, ACountingNumberStepsEvenlyAndEndsOnItsTarget) {
    frameTime = 1.0f / 50;
    auto* go = GameObject::CreateUI("Count");
    auto* anim = go->AddComponent<IncreasingTextAnim>();
    auto* text = GameObject::CreateUI("Label", &go->transform())->AddComponent<Text>();
    anim->m_AnimText = Ref<Text>(text);
    Step();
    anim->Play(0, 100, 1.0f);
    std::vector<std::string> shown;
    for (int i = 0; i < 80; ++i) {
        Step();
        if (!text->text.empty() && (shown.empty() || shown.back() != text->text))
            shown.push_back(text->text);
    }
    ASSERT_GE(shown.size(), 50u);
    EXPECT_EQ(shown.back(), "100");
    int steps = 0;
    for (size_t i = 1; i < shown.size(); ++i)
        if (std::stoi(shown[i]) - std::stoi(shown[i - 1]) == 2) ++steps;
    EXPECT_GE(steps, 48);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(std::stoi(shown[i]) - std::stoi(shown[i - 1]), 2);
    StepSeconds(0.5);
    EXPECT_NEAR(text->transform().localScale().x, 1, 1e-5);
}

TEST_F(LinkingWidgetsTest, ADisabledLookingButtonStaysPressable) {
    auto make = [](auto* b) {
        GameObject* go = &b->gameObject();
        b->m_Button = Ref<engine::ui::Button>(go->AddComponent<engine::ui::Button>());
        b->m_Image = Ref<Image>(go->AddComponent<Image>());
        b->m_EnableSprite = {"On", {}};
        b->m_DisableSprite = {"Off", {}};
        b->m_TextEnable =
            Ref<Text>(GameObject::CreateUI("On", &go->transform())->AddComponent<Text>());
        b->m_TextDisable =
            Ref<Text>(GameObject::CreateUI("Off", &go->transform())->AddComponent<Text>());
        b->m_TextEnable->text = "Play";
        return b;
    };
    auto* plain = make(GameObject::CreateUI("Plain")->AddComponent<StatusButton>());
    auto* looks = make(GameObject::CreateUI("Looks")->AddComponent<StatusButtonNoInteractable>());
    int disabled = 0;
    plain->handleDisableButton = [&] { ++disabled; };
    plain->disableButton();
    looks->disableButton();
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(plain->m_Button->interactable());
    EXPECT_TRUE(looks->m_Button->interactable());
    EXPECT_FALSE(looks->isActive);
    EXPECT_EQ(looks->m_Image->sprite.path, "Off");
    EXPECT_FALSE(looks->m_TextEnable->gameObject().activeSelf());
    EXPECT_EQ(looks->m_TextDisable->text, "Play");
    looks->enableButton();
    EXPECT_TRUE(looks->isActive);
    EXPECT_EQ(looks->m_Image->sprite.path, "On");
    EXPECT_FALSE(looks->m_TextDisable->gameObject().activeSelf());

    auto* toggle = GameObject::CreateUI("Switch")->AddComponent<UIButtonSetting>();
    toggle->imgMain = Ref<Image>(toggle->gameObject().AddComponent<Image>());
    toggle->spriteOn = {"SwitchOn", {}};
    toggle->spriteOff = {"SwitchOff", {}};
    toggle->initToggle();
    EXPECT_EQ(toggle->imgMain->sprite.path, "SwitchOn");
    toggle->switchToggle();
    EXPECT_FALSE(toggle->On());
    EXPECT_EQ(toggle->imgMain->sprite.path, "SwitchOff");
}

TEST_F(LinkingWidgetsTest, GoalCardsMadeFromATemplateShowTheirOwnCounts) {
    auto* container = GameObject::CreateUI("Goals");
    auto* tmpl = GoalCard<BallGoal>();
    tmpl->transform().SetParent(&container->transform());
    auto* go = GameObject::CreateUI("GoalList");
    go->SetActive(false);
    auto* list = go->AddComponent<UIListView>();
    list->m_TemplateUIItem = Ref<UIListViewItem>(tmpl);
    go->SetActive(true);
    auto* first = static_cast<BallGoal*>(list->addItem(std::any(BallGoal::DataBallGoal{0, 12})));
    auto* second = static_cast<BallGoal*>(list->addItem(std::any(BallGoal::DataBallGoal{1, 9})));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->_goalTxt->text, "12");
    EXPECT_EQ(second->_goalTxt->text, "9");
    EXPECT_EQ(&first->_goalTxt->transform().parent()->gameObject(), &first->gameObject());
    EXPECT_EQ(tmpl->_goalTxt->text, "");
}

TEST_F(LinkingWidgetsTest, ABubbleSqueezesWhilePressed) {
    auto* go = GameObject::CreateUI("Bubble");
    auto* bubble = go->AddComponent<ButtonBubble>();
    bubble->Panel =
        Ref<engine::Transform>(&GameObject::CreateUI("Panel", &go->transform())->transform());
    engine::ui::PointerEventData e;
    bubble->OnPointerDown(e);
    StepSeconds(0.1);
    EXPECT_NEAR(bubble->Panel->localScale().x, 0.95f, 1e-5);
    bubble->OnPointerUp(e);
    StepSeconds(0.1);
    EXPECT_NEAR(bubble->Panel->localScale().x, 1, 1e-5);
}

TEST_F(LinkingWidgetsTest, BarsSlideHomeOnlyOnceTheirPlacesAreSaved) {
    auto* go = GameObject::Create("Screen");
    auto* anim = go->AddComponent<AnimationUIController>();
    auto* top = GameObject::Create("Top", &go->transform());
    auto* bottom = GameObject::Create("Bottom", &go->transform());
    top->transform().SetPosition({0, 5, 0});
    bottom->transform().SetPosition({0, -5, 0});
    anim->m_TopUI = {Ref<engine::Transform>(&top->transform())};
    anim->m_BotUI = {Ref<engine::Transform>(&bottom->transform())};
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(top->transform().position().y, 5);  // nothing saved: no slide

    ClearLog();
    anim->saveVector();
    anim->saveVector();
    EXPECT_TRUE(Logged("In save vector function: Screen-1"));
    EXPECT_FALSE(Logged("In save vector function: Screen-2"));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(top->transform().position().y, 7);
    EXPECT_FLOAT_EQ(bottom->transform().position().y, -7);
    // Past home by a little (0.1 below for the top, above for the bottom), then back.
    StepSeconds(0.5);
    EXPECT_LT(top->transform().position().y, 5.0f);
    EXPECT_GT(top->transform().position().y, 4.85f);
    EXPECT_GT(bottom->transform().position().y, -5.0f);
    EXPECT_LT(bottom->transform().position().y, -4.85f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(top->transform().position().y, 5);
    EXPECT_FLOAT_EQ(bottom->transform().position().y, -5);
}

}  // namespace
