#pragma once
// The tab row of the home screen's bottom bar: the chosen tab gets its highlight, the others
// lose theirs, and the two dividers touching the chosen tab hide. It does not move pages: every
// switch drives both the row and the page switcher (BottomController).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
}
class MovingBaseAnim;

// The value is the tab's index in the tab and highlight lists.
enum class TabType { Shop = 0, Collection = 1, Home = 2, Guild = 3, LeaderBoard = 4 };

class BottomPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Button>> _tabItem;
    // Divider d stands between tab d and tab d + 1.
    std::vector<engine::Ref<engine::GameObject>> dividerLines;
    std::vector<engine::Ref<MovingBaseAnim>> movingBaseAnims;

    const std::vector<engine::Ref<MovingBaseAnim>>& MovingBaseAnims() const {
        return movingBaseAnims;
    }
    engine::ui::Button* usingBtn() const { return usingBtn_.get(); }

    void Awake() override;

    void SnapTo(TabType tab);
    void chooseHome();
    void HideNeighborAndTurnOnOtherDividers(int tab);
    void SelectItemAnim(int tab);

private:
    engine::Ref<engine::ui::Button> usingBtn_;
};
