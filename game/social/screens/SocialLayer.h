#pragma once
// What the leaderboard and team layers of the social screens share: a status line over a list
// of rows, filled from one backend answer at a time. Each load gets a new ticket, so an answer
// that comes back after a newer load (or after the layer was hidden) is dropped.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Text;
}

class SocialLayer : public engine::Behaviour {
public:
    // What a layer says while it waits, and when the backend could not answer.
    static constexpr const char* kLoadingText = "Loading...";
    static constexpr const char* kOfflineText = "Please check\nyour internet connection";

    engine::Ref<engine::ui::Text> status;
    engine::Ref<engine::RectTransform> rows;
    float rowHeight = 100;

    bool IsShown() const;
    // Whether the screen holding the layer is up, so that showing the layer shows it.
    bool InView() const;
    // The status line; empty hides it.
    void SetStatus(const std::string& text);
    const std::string& Status() const;
    int RowCount() const;
    void ClearRows();
    // A new row under the others: a tinted strip as wide as the list.
    engine::GameObject* AddRow(const std::string& name, bool highlighted = false);
    // A label in a row, its left edge x from the row's left edge.
    static engine::ui::Text* RowLabel(engine::GameObject& row, const std::string& name,
                                      const std::string& text, float x, float width,
                                      int fontSize = 40);

protected:
    // The status line at the top of this object, and the rows hanging from the same edge.
    void BuildFrame(engine::Vec2 size);
    void ShowLayer(bool on);
    // A fresh ticket, making every earlier one stale.
    int NextTicket() { return ++ticket_; }
    bool Current(int ticket) const { return ticket == ticket_ && IsShown(); }

private:
    int ticket_ = 0;
};

// The layers of a registry still alive, in the order they were added; the gone ones are dropped.
template <class Layer>
std::vector<Layer*> LiveLayers(std::vector<engine::Ref<Layer>>& layers) {
    layers.erase(std::remove_if(layers.begin(), layers.end(), [](const auto& l) { return !l; }),
                 layers.end());
    std::vector<Layer*> out;
    for (const auto& l : layers) out.push_back(l.get());
    return out;
}
