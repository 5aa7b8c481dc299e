#pragma once
// A ring of line segments made once: each GetLine takes the next, so past maxLines the oldest
// is reused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/minigames/linking/Line.h"

class LineFactory : public engine::Behaviour {
public:
    // Each copy must carry a Line.
    engine::Prefab lineTemplate;
    int maxLines = 50;
    std::vector<engine::Ref<Line>> pooledLines;
    int currentIndex = 0;
    bool isInit = false;

    void Start() override;
    // Null before Start or when the template makes no line.
    Line* GetLine(engine::Vec2 start, engine::Vec2 end, float width, engine::Color color);
    std::vector<Line*> GetActive() const;
};
