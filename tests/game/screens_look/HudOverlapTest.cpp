// The level's top bar as the player reads it: the title, the clock, the stars, the coins and the
// pause and shop buttons never lie over one another, and no popup shown over the level covers
// its title or its clock (the balance a continue is paid from sits over the level's own coin
// counter). At the walk's screens, the notched one included.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/screens/components/PlaceholderPopup.h"
#include "ScreenLook.h"

namespace {

using screens_look::PathOf;
using screens_look::ScreenRect;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 1;  // edges that touch are not an overlap
    return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack && a.y < b.y + b.height - kSlack &&
           b.y < a.y + a.height - kSlack;
}

// Whether anything of the object draws or takes taps: a text with content, an image, a button.
bool Draws(const engine::GameObject& go) {
    const float alpha = engine::ui::CanvasGroup::EffectiveAlpha(go);
    if (alpha <= 0) return false;
    for (const auto* text : go.GetComponents<engine::ui::Text>())
        if (text->enabled() && text->color.a > 0 && !text->visibleText().empty()) return true;
    for (const auto* image : go.GetComponents<engine::ui::Image>())
        if (image->enabled() && image->color.a > 0) return true;
    const auto* button = go.GetComponent<engine::ui::Button>();
    return button && button->enabled();
}

const char* const kGame = "ScreensCanvas/Game/Panel/";

// The top bar's pieces on screen now, by name.
std::vector<std::pair<std::string, engine::Rect>> TopBar() {
    std::vector<std::pair<std::string, engine::Rect>> pieces;
    for (const char* name : {"TextLevel", "TextTitleLevel", "TimeProgress", "StarPanel", "CoinPart",
                             "TRButton/PauseButton", "TRButton/ShopButton"}) {
        const engine::GameObject* go = engine::GameObject::Find(std::string(kGame) + name);
        if (go && go->activeInHierarchy() && Draws(*go)) pieces.emplace_back(name, ScreenRect(*go));
    }
    return pieces;
}

// Every piece of a popup that draws over `rect`, but for what spans the whole screen (a dimmer).
void Covering(const engine::Transform& t, const engine::Rect& rect, std::vector<std::string>& found) {
    const engine::GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    if (const auto* canvas = go.GetComponent<engine::ui::Canvas>(); canvas && !canvas->enabled()) return;
    if (go.rectTransform() && Draws(go)) {
        if (!screens_look::CoversWholeScreen(go) && Overlap(ScreenRect(go), rect)) found.push_back(PathOf(t));
    }
    for (int i = 0; i < t.childCount(); ++i) Covering(*t.GetChild(i), rect, found);
}

class HudOverlapTest : public screens_look::GameSceneAtAspect {
protected:
    // The level on screen, its bar slid in.
    StateManager* LevelOnScreen() {
        StateManager* sm = FreshScene();
        if (!sm) return nullptr;
        sm->LoadState("Game");
        StepSeconds(1.5);
        return sm;
    }
};

TEST_P(HudOverlapTest, TopBarPiecesLieApart) {
    ASSERT_NE(LevelOnScreen(), nullptr);
    const auto pieces = TopBar();
    // The title, the clock, both counters and the pause button at least.
    ASSERT_GE(pieces.size(), 5u);
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(Overlap(pieces[i].second, pieces[j].second))
                << pieces[i].first << " overlaps " << pieces[j].first;
}

TEST_P(HudOverlapTest, NoPopupCoversTheLevelsTitleOrClock) {
    StateManager* states = LevelOnScreen();
    ASSERT_NE(states, nullptr);
    std::vector<std::string> popups;
    for (const auto& p : states->popups)
        if (p && !dynamic_cast<const PlaceholderPopup*>(p.get())) popups.push_back(p->gameObject().name());
    ASSERT_GE(popups.size(), 10u);

    for (const auto& name : popups) {
        SCOPED_TRACE(name);
        StateManager* sm = LevelOnScreen();
        ASSERT_NE(sm, nullptr);
        sm->LoadPopup(name);
        StepSeconds(1.0);
        GameState* popup = sm->FindPopupByName(name);
        ASSERT_NE(popup, nullptr);
        if (!popup->CanvasEnabled()) continue;  // handed over at once; the walk looks at it alone
        for (const char* piece : {"TextLevel", "TimeProgress"}) {
            const engine::GameObject* go = engine::GameObject::Find(std::string(kGame) + piece);
            ASSERT_NE(go, nullptr);
            if (!go->activeInHierarchy() || !Draws(*go)) continue;
            std::vector<std::string> found;
            Covering(popup->transform(), ScreenRect(*go), found);
            for (const auto& f : found) ADD_FAILURE() << f << " lies over the level's " << piece;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, HudOverlapTest, testing::ValuesIn(screens_look::kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
