#pragma once
// The offer when a level runs out of moves: five more moves for coins or for a rewarded video,
// over a list of the goals still open. "No thanks" leads to the lose popup.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/minigames/linking/GamePopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class UIListView;

class ContinuePopup : public GamePopup {
public:
    static constexpr int kMovesPerContinue = 5;

    engine::Ref<engine::ui::Button> _watchAdBtn;
    engine::Ref<engine::ui::Button> _useCoinBtn;
    int cost = 0;  // not read: the price is the remote value at each use
    engine::Ref<UIListView> _listGoals;
    engine::Ref<engine::ui::Text> continuePriceText;
    engine::Ref<engine::ui::Text> coinText;
    bool _didContinueClicked = false;

    // The popup's objects, as its builder made them.
    struct Parts {
        UIListView* listGoals = nullptr;
        engine::ui::Text* coinText = nullptr;
        engine::ui::Button* useCoinBtn = nullptr;
        engine::ui::Text* continuePriceText = nullptr;
        engine::ui::Button* watchAdBtn = nullptr;
    };
    void Wire(const Parts& parts);

    void Open(bool isAnim, TypePopup typePopup) override;
    void Update() override;
    void OnClickUseCoin();
    void OnClickWatchAd();
    void OnCloseClick();

private:
    void ShowBalance();
    void Continue();
    void SetButtons(bool accept);
};
