/*
 * Tests opening and leaving the merge mode through MergeGameAccessor, then its scene transition,
 * serializer getter and pointer input. The access tests register a marked prefab as the board,
 * call Open or Exit, step by game time, and compare the journal of raised events with what
 * FullObject returns. The input tests send pointer events straight to the handler and record two
 * shared position variables at the moment each event fires.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/ads/AdsGameHooks.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/MergeGameObjectGetter.h"
#include "game/merge/shell/MergeGameSceneTransition.h"
#include "game/merge/shell/UserInputHandler.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::MergeGameAccessor;

// The order in which the four access events and the board's own start were seen.
struct Journal {
    std::vector<std::string> entries;
    // The subscriber appends the given name, so entries keeps the order of raising. It captures
    // this journal's address, so the journal must stay in place while the event can still be
    // raised.
    std::shared_ptr<SoSystem::GameEvent> Event(const std::string& name) {
        auto event = std::make_shared<SoSystem::GameEvent>();
        event->Subcribe({this, name, [this, name](const std::optional<SoSystem::EventArgs>&) {
                             entries.push_back(name);
                         }});
        return event;
    }
};

// Marks a board instance with the name of the template it came from.
class BoardMark : public engine::Behaviour {
public:
    std::string from;
};

class MergeModeAccessTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterBoard("first");
        accessor = engine::GameObject::Create("Access")->AddComponent<MergeGameAccessor>();
        accessor->OnStartOpen = journal.Event("OnStartOpen");
        accessor->OnOpened = journal.Event("OnOpened");
        accessor->OnStartExit = journal.Event("OnStartExit");
        accessor->OnExited = journal.Event("OnExited");
    }

    // Uses the accessor's default template name. The mark is captured by value, since the builder
    // can run after this call has returned.
    static void RegisterBoard(const std::string& mark) {
        engine::Resources::RegisterPrefab(
            MergeGameAccessor::kDefaultTemplateName,
            engine::Prefab("MergeBoard", [mark](engine::GameObject& root) {
                root.AddComponent<BoardMark>()->from = mark;
            }));
    }

    // Steps frames until `seconds` of game time have passed since the call.
    void StepGameTime(double seconds) {
        // The tolerance keeps rounding in the summed frame times from costing an extra frame. The
        // loop ends only if game time advances, so the time scale must be above zero.
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-6) Step();
    }

    // Gives an empty string when there is no board, so a comparison with a mark fails instead of
    // following a null pointer.
    std::string BoardFrom() {
        engine::GameObject* board = MergeGameAccessor::FullObject();
        return board ? board->GetComponent<BoardMark>()->from : "";
    }

    Journal journal;
    MergeGameAccessor* accessor = nullptr;
};

TEST_F(MergeModeAccessTest, OpeningMakesTheBoardAtTheOriginOneSecondOfGameTimeAfterItsStart) {
    accessor->Open();
    EXPECT_EQ(journal.entries, std::vector<std::string>{"OnStartOpen"});
    // The steps of 0.95 s and 0.1 s bracket the one-second delay: nothing yet at 0.95, the board
    // by 1.05.
    StepGameTime(0.95);
    EXPECT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(MergeGameAccessor::FullObject(), nullptr);
    StepGameTime(0.1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"OnStartOpen", "OnOpened"}));
    ASSERT_NE(MergeGameAccessor::FullObject(), nullptr);
    EXPECT_EQ(BoardFrom(), "first");
    const engine::Vec3 at = MergeGameAccessor::FullObject()->transform().position();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, 0);
}

TEST_F(MergeModeAccessTest, WithTimeStoppedTheOpeningWaitsUntilTimeRunsAgain) {
    accessor->Open();
    engine::Time::SetTimeScale(0);
    // Counts frames, because StepGameTime would not return while game time stands still.
    Step(180);
    EXPECT_EQ(MergeGameAccessor::FullObject(), nullptr);
    engine::Time::SetTimeScale(1);
    StepGameTime(1.05);
    EXPECT_NE(MergeGameAccessor::FullObject(), nullptr);
}

TEST_F(MergeModeAccessTest, ExitDestroysTheBoardAndTheNextOpeningLoadsTheTemplateAgain) {
    accessor->Open();
    StepGameTime(1.1);
    // The Ref reads as false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> board(MergeGameAccessor::FullObject());
    ASSERT_TRUE(board);
    journal.entries.clear();

    accessor->Exit();
    EXPECT_EQ(journal.entries, std::vector<std::string>{"OnStartExit"});
    // Leaving is delayed like opening: the board still exists at 0.95 s and is given up by 1.05 s.
    StepGameTime(0.95);
    EXPECT_TRUE(board);
    StepGameTime(0.1);
    Step();  // a destroyed object goes at the end of its frame
    EXPECT_FALSE(board);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"OnStartExit", "OnExited"}));
    EXPECT_EQ(MergeGameAccessor::FullObject(), nullptr);
    EXPECT_FALSE(MergeGameAccessor::HasFullObjectTemplate());

    // A template kept past the exit would still make the first board.
    RegisterBoard("second");
    accessor->Open();
    StepGameTime(1.1);
    EXPECT_EQ(BoardFrom(), "second");
}

// Exit raises OnStartExit first; here OnExited stands alone, and the board goes all the same.
TEST_F(MergeModeAccessTest, ExitWithoutTransitionRaisesOnlyOnExited) {
    accessor->Open();
    StepGameTime(1.1);
    journal.entries.clear();
    accessor->ExitWithoutTransition();
    StepGameTime(1.1);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"OnExited"});
    EXPECT_EQ(MergeGameAccessor::FullObject(), nullptr);
}

TEST_F(MergeModeAccessTest, TheAdsLayerSeesTheModeShowingFromItsStartUntilItHasExited) {
    std::vector<bool> seen;
    // Samples the flag from inside the callback, which shows that it is set before OnStartOpen is
    // raised. A check after Open returned could not prove that order.
    accessor->OnStartOpen->Subcribe({this, "seen", [&](const std::optional<SoSystem::EventArgs>&) {
                                         seen.push_back(AdsGameHooks::IsVeradEvezuShowing());
                                     }});
    EXPECT_FALSE(AdsGameHooks::IsVeradEvezuShowing());
    accessor->Open();
    StepGameTime(1.1);
    EXPECT_TRUE(AdsGameHooks::IsVeradEvezuShowing());
    accessor->Exit();
    // 0.5 s falls inside the one-second exit, and 0.5 + 0.6 = 1.1 s lies past its end.
    StepGameTime(0.5);
    EXPECT_TRUE(AdsGameHooks::IsVeradEvezuShowing());
    StepGameTime(0.6);
    EXPECT_FALSE(AdsGameHooks::IsVeradEvezuShowing());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(MergeModeAccessTest, AMissingTemplateLeavesTheModeUnopened) {
    // SetUp registers its prefab under the default name, not this one. The start event still goes
    // out, but neither OnOpened nor a board follows.
    accessor->_templateName = "Merge/NoSuchBoard";
    accessor->Open();
    StepGameTime(1.1);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"OnStartOpen"});
    EXPECT_EQ(MergeGameAccessor::FullObject(), nullptr);
}

class MergeSceneTransitionTest : public testing_support::EngineFixture {};

// The count is 0 after the call and after one frame, then 1 after the second. Three more frames
// show that it does not repeat.
TEST_F(MergeSceneTransitionTest, StartOpenCallsBackOnTheSecondFrameAfterTheCall) {
    auto* transition = MergeGame::MergeGameSceneTransition::Instance();
    ASSERT_NE(transition, nullptr);
    int calls = 0;
    transition->_onStartedOpen.AddListener([&] { ++calls; });
    transition->StartOpen();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(3);
    EXPECT_EQ(calls, 1);
}

class MergeGameObjectGetterTest : public testing_support::EngineFixture {};

// Goes from the last resort to the first choice: null, then the asset registered under kAssetName,
// then the getter's own field, which wins although the asset is still registered. The null check
// must come before the asset is created.
TEST_F(MergeGameObjectGetterTest, GivesTheSceneSerializerElseTheRegisteredOne) {
    auto* getter = MergeGame::MergeGameObjectGetter::Instance();
    EXPECT_EQ(getter->DataSerializer(), nullptr);
    auto registered = SoSystem::AssetLibrary::Create<MergeGame::MergeGameDataSerializer>(
        MergeGame::MergeGameDataSerializer::kAssetName);
    EXPECT_EQ(getter->DataSerializer(), registered);
    getter->_dataSerializer = std::make_shared<MergeGame::MergeGameDataSerializer>();
    EXPECT_EQ(getter->DataSerializer(), getter->_dataSerializer);
}

// The input surface over a board camera at (3, 4, -10) showing 5 units above and below.
class UserInputHandlerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With an orthographic size of 5, the 1920 pixels of height span 10 world units: y 1920
        // maps to 4 + 5 = 9, and y 0 to 4 - 5 = -1.
        engine::Screen::SetSize(1080, 1920);
        auto* camObject = engine::GameObject::Create("BoardCamera");
        camObject->transform().SetPosition({3, 4, -10});
        auto* camera = camObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        MergeGame::CameraGetter::Instance()->_mainCam = camera;

        auto* surface = engine::GameObject::Create("Surface");
        // Kept inactive while the variables and events are filled in, so the handler is not
        // enabled half wired.
        surface->SetActive(false);
        input = surface->AddComponent<MergeGame::UserInputHandler>();
        input->_pressPointerPosition = press;
        input->_currentPointerPosition = current;
        // Each slot gets its own event with the same recorder. It reads the variables during the
        // raise, so a handler that wrote them afterwards would show stale positions.
        for (auto* slot : {&input->_onPointerDown, &input->_onStartDrag, &input->_onDrag,
                           &input->_onEndDrag, &input->_onPointerUp}) {
            *slot = std::make_shared<SoSystem::GameEvent>();
            (*slot)->Subcribe({this, "seen", [this](const std::optional<SoSystem::EventArgs>&) {
                                   seen.push_back({press->Value(), current->Value()});
                               }});
        }
        surface->SetActive(true);  // takes the camera as it is enabled
    }

    static engine::ui::PointerEventData At(float x, float y) {
        engine::ui::PointerEventData e;
        e.position = {x, y};
        return e;
    }

    struct Seen {
        engine::Vec3 press, current;
    };
    std::shared_ptr<SoSystem::Vector3Variable> press =
        std::make_shared<SoSystem::Vector3Variable>();
    std::shared_ptr<SoSystem::Vector3Variable> current =
        std::make_shared<SoSystem::Vector3Variable>();
    std::vector<Seen> seen;
    MergeGame::UserInputHandler* input = nullptr;
};

TEST_F(UserInputHandlerTest, EachEventSeesThePositionsWrittenBeforeIt) {
    ASSERT_NE(input->MainCamera(), nullptr);
    auto down = At(540, 960);  // the screen's centre: the camera's axis
    input->OnPointerDown(down);
    // The pointer is already at the top edge, yet the expected row stays at 4: the position moves
    // with the drag that follows.
    auto begin = At(540, 1920);
    input->OnBeginDrag(begin);
    auto drag = At(540, 1920);  // the top edge: 5 units above the axis
    input->OnDrag(drag);
    auto end = At(540, 0);
    input->OnEndDrag(end);
    auto up = At(540, 0);
    input->OnPointerUp(up);

    struct Expect {
        const char* what;
        float pressY, currentY;
    };
    // One row per event, in the order of the calls above. World x stays 3 throughout, as 540 is
    // the middle of the 1080-pixel width.
    const Expect expected[] = {
        {"pointer down writes both", 4, 4},
        {"begin drag moves nothing", 4, 4},
        {"drag moves the current position only", 4, 9},
        {"end drag", 4, -1},
        {"pointer up", 4, -1},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_NEAR(seen[i].press.x, 3, 1e-4);
        EXPECT_NEAR(seen[i].press.y, expected[i].pressY, 1e-4);
        EXPECT_NEAR(seen[i].current.x, 3, 1e-4);
        EXPECT_NEAR(seen[i].current.y, expected[i].currentY, 1e-4);
    }
}

}  // namespace
