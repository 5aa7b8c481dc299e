// The home screen's bottom bar: the page switcher (what the pages are told and where they
// stand), the drag release threshold, the tab row's dividers and highlights, and the tabs'
// notification dots with their stored bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/screens/home/BottomController.h"
#include "game/screens/home/BottomPanel.h"
#include "game/screens/home/IItemBottomListener.h"
#include "game/screens/home/ItemBottom.h"
#include "game/screens/home/MovingBaseAnim.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Writes every call it gets into the shared journal as "<page> <call>".
class ProbePage : public IItemBottomListener {
public:
    std::string name;
    std::vector<std::string>* journal = nullptr;
    void OnWillPresent() override { journal->push_back(name + " WillPresent"); }
    void DidPresent() override { journal->push_back(name + " DidPresent"); }
    void OnWillDismiss() override { journal->push_back(name + " WillDismiss"); }
    void DidDismiss() override { journal->push_back(name + " DidDismiss"); }
};

GameObject* Fill(const std::string& name, engine::Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetSizeDelta({0, 0});
    return go;
}

const char* const kPages[] = {"Shop", "Collection", "Home", "Guild", "LeaderBoard"};

class BottomBarTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        items.clear();
        journal.clear();
        GameObject* root = GameObject::CreateUI("Screen");
        root->rectTransform()->SetSizeDelta({1080, 1920});
        GameObject* pagesObject = Fill("Pages", &root->transform());
        pagesObject->SetActive(false);
        pages = pagesObject->AddComponent<BottomController>();
        for (int k = 0; k < 5; ++k) {
            GameObject* content = Fill(kPages[k], &pagesObject->transform());
            auto* item = content->AddComponent<ItemBottom>();
            auto* probe = content->AddComponent<ProbePage>();
            probe->name = kPages[k];
            probe->journal = &journal;
            item->m_BottomController = pages;
            item->m_Content = content->rectTransform();
            item->m_Listener = probe;
            items.push_back(item);
            pages->m_ListItem.emplace_back(item);
        }
        pages->m_Default = items[2];
        pagesObject->SetActive(true);
    }

    float X(int page) const { return items[page]->Content()->anchoredPosition.x; }
    bool Active(int page) const { return items[page]->Content()->gameObject().activeSelf(); }

    std::vector<std::string> journal;
    BottomController* pages = nullptr;
    std::vector<ItemBottom*> items;
};

TEST_F(BottomBarTest, TheDefaultPageAloneShowsAndIsPresentedAtOnce) {
    EXPECT_FLOAT_EQ(pages->width(), 1080);
    EXPECT_EQ(journal, (std::vector<std::string>{"Home WillPresent", "Home DidPresent"}));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Active(k), k == 2) << kPages[k];
}

TEST_F(BottomBarTest, AMoveTellsOnlyTheLeavingAndTheArrivingPage) {
    struct Case {
        int from, to;
        std::vector<float> endX;  // every page's place once the slide is over (w = 1)
        std::vector<bool> active;
    };
    const Case cases[] = {
        // Home to LeaderBoard passes over Guild, which stays on beside the screen.
        {2, 4, {0, 0, -2, -1, 0}, {false, false, false, true, true}},
        // Home to Shop, leftwards over Collection.
        {2, 0, {0, 1, 2, 0, 0}, {true, true, false, false, false}},
        // To the neighbour.
        {2, 3, {0, 0, -1, 0, 0}, {false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kPages[c.from]) + " to " + kPages[c.to]);
        TearDown();
        SetUp();
        journal.clear();
        pages->setCurrentItem(items[c.to]);
        EXPECT_EQ(journal, (std::vector<std::string>{std::string(kPages[c.from]) + " WillDismiss",
                                                     std::string(kPages[c.to]) + " WillPresent"}));
        StepSeconds(0.6);
        EXPECT_EQ(journal.size(), 4u);
        EXPECT_EQ(pages->currentItem(), items[c.to]);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(Active(k), c.active[k]) << kPages[k];
            if (c.active[k]) {
                EXPECT_NEAR(X(k), c.endX[k] * 1080, 0.5f) << kPages[k];
            }
        }
        EXPECT_EQ(journal[2] + "|" + journal[3],
                  std::string(kPages[c.from]) + " DidDismiss|" + kPages[c.to] + " DidPresent");
    }
}

TEST_F(BottomBarTest, MovingToTheShownPageRealignsItWithoutACall) {
    items[2]->Content()->SetAnchoredPosition({-150, 0});
    journal.clear();
    pages->setCurrentItem(items[2]);
    EXPECT_FLOAT_EQ(X(2), 0);
    StepSeconds(0.6);
    EXPECT_TRUE(journal.empty());
}

TEST_F(BottomBarTest, APageBroughtBackWithinItsDismissDelayStaysOn) {
    pages->setCurrentItem(items[3]);
    StepSeconds(0.2);
    journal.clear();
    pages->setCurrentItem(items[2]);
    StepSeconds(1.0);
    EXPECT_TRUE(Active(2));
    EXPECT_NEAR(X(2), 0, 0.5f);
    for (const auto& line : journal) EXPECT_NE(line, "Home DidDismiss");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Guild DidDismiss"), journal.end());
}

TEST_F(BottomBarTest, ADragReleasedPast200BringsTheNeighbourOnThatSide) {
    struct Case {
        int start;
        float drag;  // the drag's difference; the pages move against it
        int landsOn;
    };
    const Case cases[] = {
        {2, 200, 2},
        {2, 201, 3},
        {2, -200, 2},
        {2, -201, 1},
        // At either end there is no neighbour to bring.
        {4, 201, 4},
        {0, -201, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " dragged " + std::to_string(c.drag));
        TearDown();
        SetUp();
        pages->setCurrentItem(items[c.start]);
        StepSeconds(0.6);
        pages->SwipingPages(c.drag / 2, 0.05f);
        StepSeconds(0.1);
        pages->SwipingPages(c.drag, 0.05f);
        StepSeconds(0.1);
        EXPECT_NEAR(X(c.start), -c.drag, 0.01f);
        pages->CheckAndPlayAnimation();
        StepSeconds(0.6);
        EXPECT_EQ(pages->currentItem(), items[c.landsOn]);
        EXPECT_NEAR(X(c.landsOn), 0, 0.5f);
    }
}

TEST_F(BottomBarTest, DragsAreIgnoredWhilePlaying) {
    pages->IsPlaying = true;
    pages->SwipingPages(300, 0.05f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(X(2), 0);
}

// The tab row: five tab buttons with their highlights and the four dividers between them.
class TabRowTest : public testing_support::EngineFixture {
protected:
    void BuildRow() {
        anims.clear();
        dividers.clear();
        GameObject* row = GameObject::CreateUI("Tabs");
        row->SetActive(false);
        panel = row->AddComponent<BottomPanel>();
        for (int k = 0; k < 5; ++k) {
            GameObject* tab =
                GameObject::CreateUI(std::string("Tab") + kPages[k], &row->transform());
            tab->AddComponent<engine::ui::Image>()->flatColour = true;
            panel->_tabItem.emplace_back(tab->AddComponent<engine::ui::Button>());
            auto* anim = tab->AddComponent<MovingBaseAnim>();
            GameObject* base = GameObject::CreateUI("Base", &tab->transform());
            anim->baseObject = base;
            base->SetActive(k == 2);
            anim->basePart = base->AddComponent<engine::ui::Image>();
            GameObject* dot = GameObject::CreateUI("Dot", &tab->transform());
            anim->NotificationDot = dot;
            anim->NotificationBinaryIndex = 1 << k;
            anim->isDisplay = k == 2;
            anims.push_back(anim);
            panel->movingBaseAnims.emplace_back(anim);
        }
        for (int d = 0; d < 4; ++d) {
            dividers.push_back(
                GameObject::CreateUI("Divider" + std::to_string(d), &row->transform()));
            panel->dividerLines.emplace_back(dividers.back());
        }
        row->SetActive(true);
    }

    std::string Dividers() const {
        std::string s;
        for (GameObject* d : dividers) s += d->activeSelf() ? '|' : '.';
        return s;
    }

    BottomPanel* panel = nullptr;
    std::vector<MovingBaseAnim*> anims;
    std::vector<GameObject*> dividers;
};

TEST_F(TabRowTest, TheChosenTabHidesBothDividersItTouches) {
    BuildRow();
    EXPECT_EQ(Dividers(), "|..|");
    const struct {
        TabType tab;
        const char* dividers;
    } cases[] = {{TabType::Shop, ".|||"},
                 {TabType::Collection, "..||"},
                 {TabType::Guild, "||.."},
                 {TabType::LeaderBoard, "|||."},
                 {TabType::Home, "|..|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        panel->SnapTo(c.tab);
        EXPECT_EQ(Dividers(), c.dividers);
        EXPECT_EQ(panel->usingBtn(), panel->_tabItem[static_cast<int>(c.tab)].get());
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(anims[k]->isDisplay, k == static_cast<int>(c.tab)) << k;
        StepSeconds(1.0);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(anims[k]->baseObject->activeSelf(), k == static_cast<int>(c.tab)) << k;
    }
}

TEST_F(TabRowTest, ChoosingTheChosenTabAgainDoesNothing) {
    BuildRow();
    panel->SnapTo(TabType::Guild);
    StepSeconds(1.0);
    // Hand-set marks that a second choice would overwrite.
    dividers[0]->SetActive(false);
    anims[3]->basePart->gameObject().rectTransform()->SetLocalScale({0.5f, 0.5f, 1});
    panel->SnapTo(TabType::Guild);
    StepSeconds(1.0);
    EXPECT_FALSE(dividers[0]->activeSelf());
    EXPECT_FLOAT_EQ(anims[3]->basePart->gameObject().rectTransform()->localScale().x, 0.5f);
}

TEST_F(TabRowTest, ATabPressSelectsIt) {
    BuildRow();
    panel->_tabItem[4]->onClick.Invoke();
    EXPECT_EQ(panel->usingBtn(), panel->_tabItem[4].get());
    EXPECT_TRUE(anims[4]->isDisplay);
}

TEST_F(TabRowTest, DotsShowFromLevel10UntilTheTabIsChosenOnce) {
    struct Case {
        int levelNumber;
        int storedBits;
        const char* dots;  // per tab: '*' shown, '.' hidden (Home is highlighted from the start)
    };
    const Case cases[] = {
        {9, 0, "....."},
        {10, 0, "**.**"},
        {10, 1 << 3, "**..*"},
        {30, 0b11111, "....."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelNumber) + " bits " + std::to_string(c.storedBits));
        TearDown();
        SetUp();
        GameData::ForceUpdateLevel(c.levelNumber - 1);
        engine::PlayerPrefs::SetInt(MovingBaseAnim::kNotificationKey, c.storedBits);
        BuildRow();
        std::string dots;
        for (auto* a : anims) dots += a->NotificationDot->activeSelf() ? '*' : '.';
        EXPECT_EQ(dots, c.dots);
    }
}

TEST_F(TabRowTest, ChoosingATabStoresItsBitForGood) {
    GameData::ForceUpdateLevel(9);
    BuildRow();
    // Home, highlighted at creation from level 10 on, is already marked as opened.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MovingBaseAnim::kNotificationKey, 0), 1 << 2);
    panel->SnapTo(TabType::Shop);
    EXPECT_FALSE(anims[0]->NotificationDot->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MovingBaseAnim::kNotificationKey, 0), (1 << 2) | 1);
    // Chosen again after another tab: the bit is not added twice.
    panel->SnapTo(TabType::Home);
    panel->SnapTo(TabType::Shop);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MovingBaseAnim::kNotificationKey, 0), (1 << 2) | 1);

    // After a relaunch the Shop tab shows no dot; the Guild tab still does.
    engine::PlayerPrefs::Save();
    Restart();
    BuildRow();
    EXPECT_FALSE(anims[0]->NotificationDot->activeSelf());
    EXPECT_TRUE(anims[3]->NotificationDot->activeSelf());
}

// One tab's highlight with every part, stepped in frames of 10 ms so that the bounce's steps
// (d = 0.7 s: 0.28, 0.21, 0.21 s) end on a frame.
class HighlightTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        frameTime = 0.01f;
        EngineFixture::SetUp();
        GameObject* tab = GameObject::CreateUI("Tab");
        tab->SetActive(false);
        anim = tab->AddComponent<MovingBaseAnim>();
        GameObject* base = GameObject::CreateUI("Base", &tab->transform());
        anim->baseObject = base;
        anim->basePart = base->AddComponent<engine::ui::Image>();
        anim->basePart->color.a = 0.9f;
        GameObject* top = GameObject::CreateUI("Top", &base->transform());
        anim->topPart = top->AddComponent<engine::ui::Image>();
        anim->topPart->color.a = 0.8f;
        GameObject* icon = GameObject::CreateUI("Icon", &tab->transform());
        anim->icon = icon->rectTransform();
        anim->iconMask = GameObject::CreateUI("Mask", &icon->transform())->rectTransform();
        anim->colorIcon =
            GameObject::CreateUI("Colour", &anim->iconMask->transform())->rectTransform();
        anim->text =
            GameObject::CreateUI("Label", &tab->transform())->AddComponent<engine::ui::Text>();
        tab->SetActive(true);
    }

    // The parts' poses at one moment: icon and top part heights, the scales of the top part,
    // the base part and the label, and the mask's height.
    struct Pose {
        int frame;  // frames of 10 ms since the call
        float iconY, topY;
        engine::Vec2 topScale, baseScale, labelScale;
        float maskY;
    };
    void ExpectPoses(const std::vector<Pose>& poses, int stepped = 0) {
        int at = stepped;
        for (const Pose& p : poses) {
            SCOPED_TRACE("frame " + std::to_string(p.frame));
            Step(p.frame - at);
            at = p.frame;
            auto* top = anim->topPart->gameObject().rectTransform();
            auto* base = anim->basePart->gameObject().rectTransform();
            auto* label = anim->text->gameObject().rectTransform();
            EXPECT_NEAR(anim->icon->anchoredPosition.y, p.iconY, 0.5f);
            EXPECT_NEAR(top->anchoredPosition.y, p.topY, 0.5f);
            EXPECT_NEAR(top->localScale().x, p.topScale.x, 0.02f);
            EXPECT_NEAR(top->localScale().y, p.topScale.y, 0.02f);
            EXPECT_NEAR(base->localScale().x, p.baseScale.x, 0.02f);
            EXPECT_NEAR(base->localScale().y, p.baseScale.y, 0.02f);
            EXPECT_NEAR(label->localScale().x, p.labelScale.x, 0.02f);
            EXPECT_NEAR(label->localScale().y, p.labelScale.y, 0.02f);
            EXPECT_NEAR(anim->iconMask->anchoredPosition.y, p.maskY, 0.5f);
        }
    }

    MovingBaseAnim* anim = nullptr;
};

TEST_F(HighlightTest, TheUsualBounceRisesDipsAndSettlesIn700Ms) {
    anim->Appear();
    EXPECT_TRUE(anim->isDisplay);
    EXPECT_TRUE(anim->baseObject->activeSelf());
    // Targets 77: the icon overshoots by 15, the top part by 10, both dip 7 below.
    ExpectPoses({
        {0, 0, -30, {0.2f, 0.2f}, {0.8f, 0}, {0, 0}, -80},
        // The label springs out-back (past 1 early on); the colour comes up out-quad.
        {28, 92, 87, {1, 1.1f}, {0.9f, 1.2f}, {1.029f, 1.029f}, -28.8f},
        {49, 70, 70, {1.1f, 0.8f}, {1.05f, 0.9f}, {1.08f, 1.08f}, -7.2f},
        {71, 77, 77, {1, 1}, {1, 1}, {1, 1}, 0},
    });
    EXPECT_NEAR(anim->basePart->color.a, 0.9f, 1e-4f);
    EXPECT_NEAR(anim->topPart->color.a, 0.8f, 1e-4f);
}

TEST_F(HighlightTest, TheWaveBounceRisesHigherAndSquashesTheLabel) {
    anim->AppearWaveStyle();
    EXPECT_TRUE(anim->isDisplay);
    EXPECT_FLOAT_EQ(anim->topPart->color.a, 0);
    Step(10);
    EXPECT_NEAR(anim->topPart->color.a, 0.8f, 1e-4f);
    ExpectPoses({{28, 107, 107, {0.7f, 1.2f}, {1, 1.4f}, {0.3f, 2}, -28.8f},
                 // The heights are a third into their in-out-quart settle from 70 to 77.
                 {56, 70.69f, 70.69f, {1, 1}, {1.4f, 0.5f}, {1.3f, 0.5f}, -3.2f},
                 {85, 77, 77, {1, 1}, {1, 1}, {1, 1}, 0}},
                10);
}

TEST_F(HighlightTest, LeavingShrinksTheHighlightAwayAndHidesTheColour) {
    anim->Appear();
    Step(80);
    anim->Disappear();
    EXPECT_FALSE(anim->isDisplay);
    Step(25);
    EXPECT_NEAR(anim->icon->anchoredPosition.y, 50, 0.5f);
    EXPECT_NEAR(anim->icon->localScale().x, 0.9f, 0.01f);
    EXPECT_NEAR(anim->topPart->gameObject().rectTransform()->anchoredPosition.y, -30, 0.5f);
    EXPECT_NEAR(anim->topPart->gameObject().rectTransform()->localScale().x, 0, 0.01f);
    EXPECT_NEAR(anim->basePart->color.a, 0, 1e-4f);
    EXPECT_NEAR(anim->text->gameObject().rectTransform()->localScale().x, 0, 0.01f);
    EXPECT_TRUE(anim->baseObject->activeSelf());
    Step(46);
    EXPECT_NEAR(anim->iconMask->anchoredPosition.y, -80, 0.5f);
    EXPECT_NEAR(anim->colorIcon->anchoredPosition.y, 80, 0.5f);
    EXPECT_FALSE(anim->baseObject->activeSelf());
    // A second leave does nothing: the highlight is already away.
    anim->Disappear();
    Step(1);
    EXPECT_FALSE(anim->baseObject->activeSelf());
}

}  // namespace
