#pragma once
// Text boxes for tutorials, taken from the text box template's pool. A requested box comes back
// switched off, placed and sized: the caller switches it on (or calls Appear).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/merge/shell/tutorials/TutorialTextBox.h"

namespace MergeGame {

class TutorialTextBoxSpawner : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 1;
    static constexpr engine::Vec3 kDefaultPosition{0, -350, 0};
    static constexpr engine::Vec2 kDefaultSize{550, 160};

    // Set up with the scene.
    engine::Ref<engine::GameObject> _tutorialTextBoxTemplate;
    engine::Ref<engine::Transform> _textBoxParent;

    // screenPosition: canvas units relative to the parent. None when the template is missing.
    TutorialTextBox* RequestTutorialTextBox(const std::string& content, engine::Vec3 screenPosition,
                                            engine::Vec2 size);
    TutorialTextBox* RequestTutorialTextBox(const std::string& content) {
        return RequestTutorialTextBox(content, kDefaultPosition, kDefaultSize);
    }
};

}  // namespace MergeGame
