/*
 * Connects the tab buttons to SnapTo and keeps the chosen button, the dividers and the highlights
 * in step. Awake picks Home through chooseHome, which plays no highlight animation, so the
 * highlights have to be built in their Home state beforehand.
 */
#include "game/screens/home/BottomPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/screens/home/MovingBaseAnim.h"

void BottomPanel::Awake() {
    for (size_t k = 0; k < _tabItem.size(); ++k) {
        if (!_tabItem[k]) continue;
        const auto tab = static_cast<TabType>(k);
        _tabItem[k]->onClick.AddListener(this, [this, tab] { SnapTo(tab); });
    }
    chooseHome();
}

void BottomPanel::chooseHome() {
    const auto home = static_cast<size_t>(TabType::Home);
    if (home < _tabItem.size()) usingBtn_ = _tabItem[home];
    HideNeighborAndTurnOnOtherDividers(static_cast<int>(TabType::Home));
}

void BottomPanel::SnapTo(TabType tab) {
    const auto k = static_cast<size_t>(tab);
    // Choosing the tab already in use does nothing, so a drag that ends on the same page does not
    // replay its highlight.
    if (k >= _tabItem.size() || _tabItem[k] == usingBtn_) return;
    usingBtn_ = _tabItem[k];
    HideNeighborAndTurnOnOtherDividers(static_cast<int>(k));
    SelectItemAnim(static_cast<int>(k));
}

void BottomPanel::HideNeighborAndTurnOnOtherDividers(int tab) {
    for (size_t d = 0; d < dividerLines.size(); ++d) {
        const int i = static_cast<int>(d);
        // Tab 2 hides dividers 1 and 2. Tab 0 hides only divider 0, as -1 matches none; the signed
        // index makes that comparison work.
        if (dividerLines[d]) dividerLines[d]->SetActive(i != tab && i != tab - 1);
    }
}

void BottomPanel::SelectItemAnim(int tab) {
    for (size_t k = 0; k < movingBaseAnims.size(); ++k) {
        if (!movingBaseAnims[k]) continue;
        if (static_cast<int>(k) == tab)
            movingBaseAnims[k]->Appear();
        else
            movingBaseAnims[k]->Disappear();
    }
}
