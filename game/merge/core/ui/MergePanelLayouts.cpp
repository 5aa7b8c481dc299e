/*
 * Creates the objects of a top bar and two popups under a given parent, adds the component that
 * drives each one and returns it. The popups start from MakePopup, and their driving component
 * goes on the same object as the UIPanel. Buttons call either that component or the panel's Close.
 * The daily mission popup also listens to the panel's start-show and start-hide callbacks, so its
 * content follows each opening and closing.
 */
#include "game/merge/core/ui/MergePanelLayouts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/merge/core/ui/DailyMissionPanel.h"
#include "game/merge/core/ui/MergeLayoutParts.h"
#include "game/merge/core/ui/OutOfAlbumSlotPanel.h"
#include "game/merge/core/ui/TopPanel.h"
#include "game/merge/core/ui/UIPanel.h"

namespace MergeGame {
namespace {
using engine::GameObject;
using namespace LayoutParts;
}  // namespace

TopPanel* MergePanelLayouts::BuildTopPanel(engine::Transform& parent) {
    GameObject* bar = Rect("TopPanel", parent, {0, 860}, {1000, 140});
    Box(Rect("GreenHeartIcon", bar->transform(), {-420, 0}, {96, 96}), {0.3f, 0.8f, 0.35f, 1});
    Label("GreenHeartCount", bar->transform(), {-300, 0}, {140, 80}, 44, kLight);
    GameObject* group = Rect("CountDownGroup", bar->transform(), {-120, 0}, {220, 80});
    Box(Rect("CountDownIcon", group->transform(), {-80, 0}, {48, 48}), {1, 1, 1, 0.9f});
    Label("CountDownText", group->transform(), {30, 0}, {160, 60}, 32, kLight);
    auto* top = bar->AddComponent<TopPanel>();
    // Only the count-down group is handed over, so the heart icon and its count stay visible when
    // TopPanel switches the group off.
    top->_greenHeartCountGroup = {group};
    return top;
}

DailyMissionPanel* MergePanelLayouts::BuildDailyMissionPanel(engine::Transform& parent) {
    Popup popup = MakePopup("DailyMissionPanel", parent, {860, 900});
    engine::Transform& window = popup.window->transform();
    auto* daily = popup.panel->gameObject().AddComponent<DailyMissionPanel>();
    daily->_instructionText = Label("InstructionText", window, {0, 300}, {760, 100}, 40);
    daily->_progressText = Label("ProgressText", window, {0, 160}, {400, 80}, 56);
    GameObject* slider = Rect("ProgressSlider", window, {0, 60}, {700, 40});
    Box(slider, {0.85f, 0.8f, 0.7f, 1});
    // The slider sizes its fill by its anchors.
    GameObject* fill = Rect("Fill", slider->transform(), {0, 0}, {0, 0});
    Box(fill, {0.35f, 0.75f, 0.3f, 1});
    auto* bar = slider->AddComponent<engine::ui::Slider>();
    bar->fillRect = static_cast<engine::RectTransform*>(&fill->transform());
    // The bar only displays progress; the player must not be able to drag it.
    bar->SetInteractable(false);
    daily->_progressSlider = bar;
    daily->_openRewardDetailButton =
        Press("OpenRewardDetailButton", window, {0, -120}, {220, 220}, {0.95f, 0.7f, 0.2f, 1});
    // The day's reward: a chest on the button, each amount of the detail beside its currency.
    Picture(Rect("Chest", daily->_openRewardDetailButton->transform(), {0, 0}, {180, 180}),
            "Sprites/UI/chest")
        ->raycastTarget = false;
    GameObject* detail = Rect("RewardDetailGroup", window, {0, -320}, {700, 140});
    Box(detail, {0.2f, 0.2f, 0.3f, 0.95f});
    // Hidden by a zero scale, so the group and its children exist and can be filled in before they
    // are seen.
    detail->transform().SetLocalScale({0, 0, 0});
    daily->_rewardDetailGroup = detail;
    // Places one icon and its label around a shared x: for x = -220 the icon sits at -280 and the
    // label at -180. The label is returned so that the component can write the amount into it.
    auto amount = [detail](const char* icon, const char* sprite, const char* text, float x) {
        Picture(Rect(icon, detail->transform(), {x - 60, 0}, {64, 64}), sprite)->raycastTarget =
            false;
        return Label(text, detail->transform(), {x + 40, 0}, {130, 80}, 40, kLight);
    };
    daily->_coinText = amount("CoinIcon", "Sprites/UI/coin", "CoinText", -220);
    daily->_gemText = amount("GemIcon", "Sprites/Merge/Icons/Gem", "GemText", 0);
    daily->_energyText = amount("EnergyIcon", "Sprites/UI/green_heart", "EnergyText", 220);
    auto* close = ClosePress(window, {380, 400});
    // The local popup is gone by the time the button is pressed, so the lambda copies the panel
    // pointer instead of referring to popup.
    close->onClick.AddListener(popup.panel, [panel = popup.panel] { panel->Close(); });
    daily->_openRewardDetailButton->onClick.AddListener(daily,
                                                        [daily] { daily->ShowRewardDetail(); });
    // Open raises _onStartShow before it shows the elements, so SetUp runs ahead of them. Opening
    // a panel that is already open or opening does not raise it again.
    popup.panel->_onStartShow.AddListener([daily] { daily->SetUp(); });
    popup.panel->_onStartHide.AddListener([daily] { daily->ResetState(); });
    return daily;
}

OutOfAlbumSlotPanel* MergePanelLayouts::BuildOutOfAlbumSlotPanel(engine::Transform& parent) {
    Popup popup = MakePopup("OutOfAlbumSlotPanel", parent, {760, 560});
    engine::Transform& window = popup.window->transform();
    // Must share the object with the UIPanel: after a purchase the offer finds the panel to close
    // through GetComponent.
    auto* offer = popup.panel->gameObject().AddComponent<OutOfAlbumSlotPanel>();
    auto* buy = Press("BuyButton", window, {0, -140}, {360, 130}, {0.35f, 0.75f, 0.3f, 1});
    buy->onClick.AddListener(offer, [offer] { offer->PurschaseAlbumSlot(); });
    auto* close = ClosePress(window, {330, 230});
    close->onClick.AddListener(popup.panel, [panel = popup.panel] { panel->Close(); });
    return offer;
}

}  // namespace MergeGame
