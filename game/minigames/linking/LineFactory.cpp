#include "game/minigames/linking/LineFactory.h"

void LineFactory::Start() {
    for (int i = 0; i < maxLines; ++i) {
        engine::GameObject* go = engine::GameObject::Instantiate(lineTemplate, &transform(), false);
        if (!go) continue;
        if (Line* line = go->GetComponent<Line>()) pooledLines.emplace_back(line);
    }
    isInit = true;
}

Line* LineFactory::GetLine(engine::Vec2 start, engine::Vec2 end, float width, engine::Color color) {
    if (pooledLines.empty()) return nullptr;
    currentIndex %= static_cast<int>(pooledLines.size());
    Line* line = pooledLines[static_cast<size_t>(currentIndex)].get();
    currentIndex = (currentIndex + 1) % static_cast<int>(pooledLines.size());
    if (!line) return nullptr;
    line->Initialise(start, end, width, color);
    line->gameObject().SetActive(true);
    return line;
}

std::vector<Line*> LineFactory::GetActive() const {
    std::vector<Line*> out;
    for (const auto& ref : pooledLines)
        if (Line* l = ref.get(); l && l->gameObject().activeSelf()) out.push_back(l);
    return out;
}
