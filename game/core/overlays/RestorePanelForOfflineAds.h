#pragma once
// The block of the busy overlay that shows the coins and stars the player gets for watching an
// offline ad. Each amount sits in its own row (the text's parent), shown only for an amount
// above 0.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class RestorePanelForOfflineAds : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ui::Text> starsText;

    // Writes "+" and the amount into each text and shows the rows with an amount above 0.
    void UpdateAmount(int coins, int stars);

    // The block "RestorePanelForOfflineAds" with the rows "CoinsRow" and "StarsRow".
    static RestorePanelForOfflineAds* Create(engine::Transform* parent);
};
