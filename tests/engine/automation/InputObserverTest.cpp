/*
 * Checks that an observer set on InputInjector hears the injected calls one by one and in order,
 * and that a new engine no longer has it. Describe turns a call into a short text, so the test can
 * compare the whole sequence with a list of strings.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/input/InputInjector.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputObserverTest : public testing_support::EngineFixture {};

std::string Describe(const InjectedInput& e) {
    using Kind = InjectedInput::Kind;
    std::ostringstream out;
    // Indexed by the numeric value of Kind, so the names must keep the order of that enum. "up"
    // stands twice because a release with a position and one without are separate kinds.
    const char* names[] = {"down", "move", "up", "up", "keydown", "keyup"};
    out << names[static_cast<int>(e.kind)];
    if (e.kind == Kind::Down || e.kind == Kind::Move || e.kind == Kind::UpAt)
        out << ' ' << Text::ToString(e.position.x) << ',' << Text::ToString(e.position.y);
    if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) out << ' ' << static_cast<int>(e.key);
    return out.str();
}

TEST_F(InputObserverTest, SeesEveryCallOnceAsMadeAndIsForgottenByANewEngine) {
    std::vector<std::string> seen;
    InputInjector::SetObserver([&seen](const InjectedInput& e) { seen.push_back(Describe(e)); });
    InputInjector::PointerDown({1.5f, 2});
    InputInjector::PointerMove({3, 4});
    InputInjector::PointerUp({5, 6});  // one call, though it queues a move and a release
    InputInjector::PointerUp();
    InputInjector::KeyDown(KeyCode::Escape);
    InputInjector::KeyUp(KeyCode::Escape);
    const int escape = static_cast<int>(KeyCode::Escape);
    // Six calls give six texts but seven pending inputs below, as PointerUp with a position queues
    // two.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1.5,2", "move 3,4", "up 5,6", "up",
                                              "keydown " + std::to_string(escape),
                                              "keyup " + std::to_string(escape)}));
    // Observing changes nothing of what the engine applies.
    EXPECT_EQ(InputInjector::pending(), 7);

    Restart();
    // Emptied so that anything the old observer still heard would show.
    seen.clear();
    InputInjector::PointerDown({0, 0});
    EXPECT_TRUE(seen.empty());
}

}  // namespace
