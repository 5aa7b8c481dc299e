#include "game/merge/shell/tutorials/TutorialTextBox.h"

#include "engine/core/GameObject.h"

namespace MergeGame {

void TutorialTextBox::SetContent(const std::string& content) {
    if (_continuousDisplayText) _continuousDisplayText->SetText(content);
}

void TutorialTextBox::SetBgVisible(bool visible) {
    if (_background) _background->SetEnabled(visible);
}

void TutorialTextBox::Appear() {
    gameObject().SetActive(true);
    _onAppeared.Invoke();
}

}  // namespace MergeGame
