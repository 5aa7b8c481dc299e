/*
 * Relays booster use and selection between the event hub, the saved stock and the panel's buttons.
 * A click is checked against the stock before it is announced as OnUsingBooster, and a UseBooster
 * event is passed on to the button of its kind. The selection check follows the UI's event system:
 * one button is lit, or all of them when none is selected. Empty button entries are skipped
 * throughout.
 */
#include "game/minigames/linking/BoosterPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/config.h"

using BoosterType = GameBooster::BoosterType;

void BoosterPanel::Awake() {
    // The handler goes through a Ref and checks it, so an event that finds the panel gone does
    // nothing.
    engine::Ref<BoosterPanel> self(this);
    useListener_ = EventDispatcher::Instance()->RegisterListener(
        EventDispatcher::EventID::UseBooster, [self](const std::any& param) {
            BoosterPanel* panel = self.get();
            const auto* type = std::any_cast<BoosterType>(&param);
            if (!panel || !type) return;
            const auto i = static_cast<size_t>(*type);
            // The enum value is the index, so _listBooster must be ordered by kind. Values outside
            // 0 to 8 are dropped here; a negative one turns into a huge size_t and fails the same
            // test.
            if (i < panel->_listBooster.size())
                if (GameBooster* b = panel->_listBooster[i].get()) b->UseBooster();
        });
}

void BoosterPanel::OnDestroy() {
    // Zero means Awake never registered. The HasInstance test keeps teardown from creating the hub
    // anew.
    if (useListener_ && EventDispatcher::HasInstance())
        EventDispatcher::Instance()->RemoveListener(EventDispatcher::EventID::UseBooster,
                                                    useListener_);
}

bool BoosterPanel::OnBoosterTypeClick(BoosterType type) {
    if (Pellarin::CurrentUserData().GetBoosterQuan(type) <= 0) return false;
    _currentBoosterType = type;
    EventDispatcher::Instance()->PostEvent(EventDispatcher::EventID::OnUsingBooster, type);
    return true;
}

void BoosterPanel::checkZeroBooster(BoosterType type) {
    // Matches on the button's own kind, not its index, and stops at the first match.
    for (auto& b : _listBooster)
        if (b && b->_boosterType == type) {
            b->checkAddIcon();
            return;
        }
}

void BoosterPanel::RefreshBooster() {
    for (auto& b : _listBooster)
        if (b) b->RefreshBooster();
}

void BoosterPanel::highlightAll() {
    for (auto& b : _listBooster)
        if (b) b->Highlight();
    // None tells listeners that no booster is chosen any more.
    EventDispatcher::Instance()->PostEvent(EventDispatcher::EventID::OnUsingBooster,
                                           BoosterType::None);
}

void BoosterPanel::CheckButtonState() {
    if (config::NoAction || config::Tutorial) return;
    engine::GameObject* selected = engine::ui::EventSystem::current().currentSelectedGameObject();
    bool any = false;
    for (auto& b : _listBooster) {
        if (!b) continue;
        if (selected && &b->gameObject() == selected) {
            engine::Log::Info("BoosterPanel - selected ", GameBooster::getType(b->_boosterType));
            b->Selected();
            any = true;
        } else {
            engine::Log::Info("BoosterPanel - deselected ", GameBooster::getType(b->_boosterType));
            b->DeSelected();
        }
    }
    if (!any) highlightAll();
}
