#pragma once
// Screens that write what the machine does to them into one shared journal, so tests can check
// the order of calls across screens.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/state/GameState.h"
#include "game/core/state/GameStateNode.h"

namespace screens_test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

template <class Base>
class Recorder : public Base {
public:
    int enters = 0, exits = 0, appears = 0, keyBacks = 0, goBacks = 0;
    bool lastEnterAnim = false;
    void OnEnter(bool isAnim) override {
        ++enters;
        lastEnterAnim = isAnim;
        Note(isAnim ? ".OnEnter(anim)" : ".OnEnter");
        Base::OnEnter(isAnim);
    }
    void OnExit(bool isAnim) override {
        ++exits;
        Note(".OnExit");
        Base::OnExit(isAnim);
    }
    void OnAppearAfterDismissHigherState() override {
        ++appears;
        Note(".OnAppear");
        Base::OnAppearAfterDismissHigherState();
    }
    void GoBack() override {
        ++goBacks;
        Note(".GoBack");
        Base::GoBack();
    }
    void OnKeyBack() override {
        ++keyBacks;
        Note(".OnKeyBack");
        Base::OnKeyBack();
    }

private:
    void Note(const char* what) { Journal().push_back(this->gameObject().name() + what); }
};

using RecordingState = Recorder<GameState>;

// A node that remembers the delays it was given and when (real time) each call came.
class RecordingNode : public GameStateNode {
public:
    std::vector<float> fadeIns, fadeOuts;
    std::vector<bool> fadeInAnims;
    void FadeInAnimation(float delayTime, bool isAnim) override {
        fadeIns.push_back(delayTime);
        fadeInAnims.push_back(isAnim);
    }
    void FadeOutAnimation(float delayTime) override { fadeOuts.push_back(delayTime); }
};

inline RecordingNode* AddNode(GameState& screen, const std::string& name, float in, float out) {
    auto* go = engine::GameObject::CreateUI(name, &screen.moveablePanel->transform());
    auto* node = go->AddComponent<RecordingNode>();
    node->durationIn = in;
    node->durationOut = out;
    screen.AllStateNodes.push_back(node);
    return node;
}

}  // namespace screens_test
