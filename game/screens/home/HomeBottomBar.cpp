/*
 * Builds the home screen's bottom navigation: five pages that fill the panel, and a row of five
 * tab buttons in the bar. The pages come first, because each tab button is wired to its page's
 * ItemBottom. The table of tabs, the TabType values and the page, button and highlight lists share
 * one index order, which lets an index from the switcher serve as a tab in the row. The
 * BottomController and the BottomPanel do not know each other, so presses and drag releases
 * address both.
 */
#include "game/screens/home/HomeBottomBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/ui/CustomBaseButton.h"
#include "game/core/ui/UiLayout.h"
#include "game/screens/home/BottomController.h"
#include "game/screens/home/BottomPanel.h"
#include "game/screens/home/HomeView_CollectionPanel.h"
#include "game/screens/home/HomeView_GuildPanel.h"
#include "game/screens/home/HomeView_HomePanel.h"
#include "game/screens/home/HomeView_LeaderBoardPanel.h"
#include "game/screens/home/HomeView_ShopPanel.h"
#include "game/screens/home/ItemBottom.h"
#include "game/screens/home/MovingBaseAnim.h"
#include "game/shop/themes/ThemeItemManager.h"
#include "game/social/screens/SocialGuildLayer.h"
#include "game/social/screens/SocialLeaderboardLayer.h"
#include "game/social/screens/SocialLeaderboardManager.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

namespace {

// The name goes into object and button names, while the label is what the tab shows, so the two
// can differ: Guild shows as Team.
struct Tab {
    const char* name;
    const char* label;
    const char* icon;
};
// The order must match TabType, because Build and TabButton turn an index into a tab and back by a
// plain cast.
constexpr Tab kTabs[] = {
    {"Shop", "Shop", "Sprites/UI/Shop"},
    {"Collection", "Collection", "Sprites/UI/tab_collection"},
    {"Home", "Home", "Sprites/UI/tab_home"},
    {"Guild", "Team", "Sprites/UI/tab_guild"},
    {"LeaderBoard", "Ranks", "Sprites/UI/tab_leaderboard"},
};
// Tab k is placed at 216 * (k + 0.5), which gives 108 for the first, 540 for Home and 972 for the
// last; the five together span 1080.
constexpr float kTabWidth = 216;
constexpr float kTabHeight = 180;
// The label fills a tab's lowest 50 units; the icon's heights count from this line above it.
constexpr float kIconBaseline = 36;

// A rect that fills its parent.
GameObject* Fill(const std::string& name, Transform& parent) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    RectTransform* rt = go->rectTransform();
    UiLayout::Stretch(*rt);
    return go;
}

// Takes the library's event of this name if there is one and otherwise creates it, so the Home
// page gets its events set up in both cases.
std::shared_ptr<SoSystem::GameEvent> MergeEvent(const char* name) {
    if (SoSystem::AssetLibrary::Has(name))
        return SoSystem::AssetLibrary::Load<SoSystem::GameEvent>(name);
    return SoSystem::AssetLibrary::Create<SoSystem::GameEvent>(name);
}

// A page other than Home: a tray behind the content and the page's title at the top.
GameStateTitleDetail* PageFrame(GameObject& content, const std::string& title) {
    // Made before the title and whatever the page adds afterwards, so that it stays behind them.
    GameObject* tray = Fill("Tray", content.transform());
    UiLayout::Picture(*tray, "Sprites/UI/loading_background");
    return UiLayout::Title(content.transform(), {0, 700}, title);
}

// The tab button with its highlight, icon, label and dot.
MovingBaseAnim* TabButton(Transform& row, int k, ItemBottom* item, engine::ui::Button*& button) {
    const Tab& tab = kTabs[k];
    GameObject* go =
        UiLayout::Create(std::string("Tab") + tab.name, row, {0, 0.5f},
                         {kTabWidth * (static_cast<float>(k) + 0.5f), 0}, {kTabWidth, kTabHeight});
    UiLayout::HitArea(*go);
    auto* press = go->AddComponent<CustomBaseButton>();
    press->buttonName = std::string("Tab") + tab.name;
    // Held as a Ref and tested at each press, so the handler does not count on the page still
    // being there.
    engine::Ref<ItemBottom> page(item);
    // One of two listeners on this button: this one goes to the page's item, while
    // BottomPanel::Awake adds the one that moves the highlight.
    press->onClick.AddListener([page] {
        if (page) page->onClick();
    });
    // Handed back through the reference, as the return value is the highlight; Build stores both
    // under the same index.
    button = press;

    // Added before its parts are laid out, since the positions below read its topPartTargetYPos
    // and iconTargetYPos.
    auto* anim = go->AddComponent<MovingBaseAnim>();
    GameObject* base =
        UiLayout::Create("Base", go->transform(), {0.5f, 0}, {0, 90}, {kTabWidth - 16, 170});
    anim->basePart = UiLayout::Picture(*base, "Sprites/UI/Panel");
    anim->basePart->color = engine::Color{0.45f, 0.36f, 0.78f, 1};
    GameObject* top = UiLayout::Create("TopPart", base->transform(), {0.5f, 0},
                                       {0, anim->topPartTargetYPos}, {150, 150});
    anim->topPart = UiLayout::Picture(*top, "Sprites/UI/new_tile_glow");
    anim->baseObject = base;

    // The icon's heights (its target when chosen, its rest when not) count from a line above
    // the label, so a chosen tab's label shows under its risen icon, not over it; every tab not
    // chosen rests at the one height Disappear lowers an icon to.
    const bool chosen = k == static_cast<int>(TabType::Home);
    // The anchor is 36 / 180 = 0.2, a fifth of the way up the tab, and the y offset counts from
    // there.
    GameObject* icon = UiLayout::Create(
        "Icon", go->transform(), {0.5f, kIconBaseline / kTabHeight},
        {0, chosen ? anim->iconTargetYPos : MovingBaseAnim::kRestingIconYPos}, {110, 110});
    anim->icon = icon->rectTransform();
    // The picture hangs under the mask and the mask under the icon, so moving the icon carries all
    // of them along.
    GameObject* mask =
        UiLayout::Create("IconMask", icon->transform(), {0.5f, 0.5f}, {}, {110, 110});
    anim->iconMask = mask->rectTransform();
    GameObject* colour =
        UiLayout::Create("ColorIcon", mask->transform(), {0.5f, 0.5f}, {}, {110, 110});
    UiLayout::Picture(*colour, tab.icon);
    anim->colorIcon = colour->rectTransform();

    engine::ui::Text* label = UiLayout::Label(go->transform(), "Label", tab.label, 32);
    UiLayout::Place(label->gameObject(), {0.5f, 0}, {0, 28}, {kTabWidth, 44});
    anim->text = label;

    GameObject* dot =
        UiLayout::Create("NotificationDot", go->transform(), {0.5f, 0}, {44, 128}, {40, 40});
    UiLayout::Picture(*dot, "Sprites/UI/notification_dot");
    anim->NotificationDot = dot;
    // One bit per tab in the stored set of opened tabs.
    anim->NotificationBinaryIndex = 1 << k;
    // The state is set by hand because BottomPanel's start on Home plays no Appear: Home's base
    // stays shown and the other four are hidden.
    anim->isDisplay = chosen;
    if (!anim->isDisplay) base->SetActive(false);
    return anim;
}

// How long the pages take to catch up with the finger during a drag.
constexpr float kDragFollowSeconds = 0.1f;

// The drag over the pages: they follow the finger (the drag's length in the pages' own units,
// positive leftwards), and on release the page that comes in takes the tab row's highlight too.
// A clear backdrop catches drags that start where no page shows anything.
void AddDragInput(GameObject& pagesObject, BottomController* pages, BottomPanel* tabs) {
    auto* backdrop = pagesObject.AddComponent<engine::ui::Image>();
    backdrop->flatColour = true;
    backdrop->color = engine::Color::Clear();
    auto* trigger = pagesObject.AddComponent<engine::ui::EventTrigger>();
    engine::Ref<BottomController> switcher(pages);
    engine::Ref<BottomPanel> row(tabs);
    engine::ui::EventTrigger::Entry drag;
    drag.eventID = engine::ui::EventTriggerType::Drag;
    drag.callback.AddListener([switcher](engine::ui::PointerEventData& e) {
        if (!switcher) return;
        const RectTransform* rt = switcher->gameObject().rectTransform();
        using engine::ui::RectTransformUtility;
        // Both points are converted into the switcher's local space, so the drag is measured in
        // the units of the pages' positions. A press at x 300 now at 180 gives 120, which moves
        // the pages left. The length counts from the press, as SwipingPages expects, since it
        // takes off the earlier part itself.
        const float from =
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.pressPosition).x;
        const float to =
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.position).x;
        switcher->SwipingPages(from - to, kDragFollowSeconds);
    });
    engine::ui::EventTrigger::Entry release;
    release.eventID = engine::ui::EventTriggerType::EndDrag;
    release.callback.AddListener([switcher, row](engine::ui::PointerEventData&) {
        if (!switcher) return;
        // Has to run before the row is told: it sets the current page, and FindIndex then returns
        // that page's index. The other way round the row would highlight the page being left.
        switcher->CheckAndPlayAnimation();
        if (row) row->SnapTo(static_cast<TabType>(switcher->FindIndex(switcher->currentItem())));
    });
    trigger->triggers.push_back(std::move(drag));
    trigger->triggers.push_back(std::move(release));
}

}  // namespace

HomeBottomBar HomeBottomBar::Build(Transform& panel, RectTransform& bar,
                                   const std::vector<GameObject*>& homeWidgets,
                                   GameObject* topBar) {
    HomeBottomBar out;
    // Held off until every field is set: the switcher and the row read them when they wake.
    GameObject* pagesObject = Fill("Pages", panel);
    pagesObject->SetActive(false);
    // Places the pages ahead of the panel's other children, so they lie behind them.
    pagesObject->transform().SetAsFirstSibling();
    auto* controller = pagesObject->AddComponent<BottomController>();
    out.pages = controller;

    // Items are appended in index order, so a page's place in the switcher's list equals its
    // TabType value; the drag release relies on that when it casts FindIndex to a tab.
    for (int k = 0; k < 5; ++k) {
        GameObject* content = Fill(std::string(kTabs[k].name) + "Page", pagesObject->transform());
        auto* item = content->AddComponent<ItemBottom>();
        item->m_BottomController = controller;
        item->m_Content = content->rectTransform();
        // Each case sets this to the panel component it adds, and the item receives it once after
        // the switch.
        IItemBottomListener* listener = nullptr;
        switch (static_cast<TabType>(k)) {
            case TabType::Shop: {
                auto* shop = content->AddComponent<HomeView_ShopPanel>();
                shop->titleDetail = PageFrame(*content, "Shop");
                shop->shopNodeParent = content->rectTransform();
                shop->bottomBar = &bar;
                listener = shop;
                break;
            }
            case TabType::Collection: {
                auto* collection = content->AddComponent<HomeView_CollectionPanel>();
                collection->titleDetail = PageFrame(*content, "Collection");
                collection->topBar = topBar;
                collection->themeItemManager = ThemeItemManager::Build(*content);
                // Within this case the name hides Build's own panel parameter.
                engine::Ref<HomeView_CollectionPanel> panel(collection);
                UiLayout::Button(content->transform(), "InfoButton", "?", {420, 700}, {110, 110},
                                 [panel] {
                                     if (panel) panel->OnClickInfoBtn();
                                 });
                listener = collection;
                break;
            }
            case TabType::Home: {
                // These widgets exist already and are moved under the page so that they slide and
                // hide with it. The entries must not be null. Home gets no PageFrame, so it has
                // neither tray nor title.
                for (GameObject* w : homeWidgets)
                    w->transform().SetParent(&content->transform(), false);
                auto* home = content->AddComponent<HomeView_HomePanel>();
                home->OnStartOpen = MergeEvent("VeradEvezu/OnStartOpen");
                home->OnExited = MergeEvent("VeradEvezu/OnExited");
                home->OnTwoObjectsMerged = MergeEvent("VeradEvezu/OnTwoObjectsMerged");
                listener = home;
                break;
            }
            case TabType::Guild: {
                auto* guild = content->AddComponent<HomeView_GuildPanel>();
                guild->titleDetail = PageFrame(*content, "Team");
                SocialGuildLayer::Build(content->transform(), {0, -400}, {960, 1180});
                listener = guild;
                break;
            }
            case TabType::LeaderBoard: {
                auto* board = content->AddComponent<HomeView_LeaderBoardPanel>();
                board->title = PageFrame(*content, "Leaderboard");
                board->PlayerLeaderBoardPanel =
                    Fill("PlayerLeaderBoardPanel", content->transform())->rectTransform();
                board->GuildLeaderBoardPanel =
                    Fill("GuildLeaderBoardPanel", content->transform())->rectTransform();
                // Both sub-tab buttons share one row, which starts out under the player board's
                // container, so that container has to exist first.
                GameObject* buttons =
                    UiLayout::Create("Buttons", board->PlayerLeaderBoardPanel->transform(),
                                     {0.5f, 1}, {0, -420}, {720, 110});
                engine::Ref<HomeView_LeaderBoardPanel> page(board);
                // The helper may capture by reference because it is used only inside this case.
                // The press handler it creates lives on after Build returns, so it takes page and
                // player by value.
                auto subTab = [&](const char* name, const char* caption, float x, bool player) {
                    engine::ui::Button* b = UiLayout::Button(
                        buttons->transform(), name, caption, {x, 0}, {340, 100}, [page, player] {
                            if (page) page->OnClickLeaderBoardButton(player);
                        });
                    return b;
                };
                // Buttons 340 wide at -180 and 180 stand 360 apart, which leaves a gap of 20
                // between them.
                board->PlayerLeaderBoardButton =
                    subTab("PlayerLeaderBoardButton", "Players", -180, true);
                board->GuildLeaderBoardButton =
                    subTab("GuildLeaderBoardButton", "Teams", 180, false);
                board->Buttons = buttons->rectTransform();
                // Each board's rows under the sub-tab buttons of its container.
                SocialLeaderboardLayer::Build(*board->PlayerLeaderBoardPanel,
                                              SocialLeaderboardManager::kPlayerLeaderboardId,
                                              {0, -500}, {960, 1080});
                SocialLeaderboardLayer::Build(*board->GuildLeaderBoardPanel,
                                              SocialLeaderboardManager::kGuildLeaderboardId,
                                              {0, -500}, {960, 1080});
                // The event belongs to the leaderboard manager rather than to this page, so the
                // handler is registered with the board as its owner and tests the page before
                // using it.
                SocialLeaderboardManager::OnLayerRefreshed().AddListener(board, [page] {
                    if (page) page->CheckDeactive();
                });
                listener = board;
                break;
            }
        }
        // Set while the pages are still held off, as BottomController::Awake calls the default
        // page's listener.
        item->m_Listener = listener;
        out.items.emplace_back(item);
        // BottomController::Awake leaves this page's content active and switches the others off.
        if (k == static_cast<int>(TabType::Home)) controller->m_Default = item;
        controller->m_ListItem.emplace_back(item);
    }
    // Wakes the switcher with its list complete: it reads its width and presents Home. The tab row
    // does not exist yet, so nothing run from here can count on it.
    pagesObject->SetActive(true);

    GameObject* row = Fill("Tabs", bar);
    row->SetActive(false);
    auto* tabs = row->AddComponent<BottomPanel>();
    out.tabs = tabs;
    for (int k = 0; k < 5; ++k) {
        engine::ui::Button* button = nullptr;
        // Uses the item stored under the same index in the first loop and fills in button through
        // the reference.
        MovingBaseAnim* anim = TabButton(row->transform(), k, out.items[k].get(), button);
        tabs->_tabItem.emplace_back(button);
        tabs->movingBaseAnims.emplace_back(anim);
    }
    // Five tabs have four gaps. Divider d goes to the line between tabs d and d + 1, at x 216,
    // 432, 648 and 864.
    for (int d = 0; d < 4; ++d) {
        GameObject* divider = UiLayout::Create("Divider" + std::to_string(d), row->transform(),
                                               {0, 0.5f}, {kTabWidth * (d + 1.0f), 0}, {4, 120});
        auto* line = divider->AddComponent<engine::ui::Image>();
        line->flatColour = true;
        line->color = engine::Color{1, 1, 1, 0.25f};
        tabs->dividerLines.emplace_back(divider);
    }
    // The row's Awake now adds the SnapTo listeners and hides dividers 1 and 2 beside Home.
    // Buttons added to the list after this would get no SnapTo listener.
    row->SetActive(true);
    // Comes last because the release handler needs both the switcher and the row.
    AddDragInput(*pagesObject, controller, tabs);
    return out;
}
