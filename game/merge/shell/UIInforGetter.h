#pragma once
// The merge scene's directory of interface parts, found or made on first use.
#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/merge/shell/CustomerPanel.h"

namespace MergeGame {

class UIInforGetter : public Utils::MonoSingleton<UIInforGetter> {
public:
    // Set up with the scene; empty until the merge panels are built.
    engine::Ref<CustomerPanel> _customerPanel;

    CustomerPanel* CustomterPanel() const { return _customerPanel.get(); }
};

}  // namespace MergeGame
