/*
 * Runs short scripts through ScriptPlayer on the fixture's engine and checks what reaches the
 * game, on which frame, and how a run ends. Load parses the text and makes the player; Play calls
 * BeforeFrame ahead of Step, so that input a command queues can be read in that same frame.
 * Witness records what the game side sees, FakeGame supplies screens, popups and tile points, and
 * onDump catches the dumps. The frame count is 0 before the first Step, so a press sent at the
 * very start of a script is read in frame 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "FakeGame.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::automation;
using automation_test::FakeGame;

namespace {

// Writes down, per engine frame, what the game can read of the input and the app events.
class Witness : public Behaviour {
public:
    // One text per event in the order seen. Input starts with its frame number, as in "4 down
    // 100,200"; app events carry no number, so tests can check their order but not their frame.
    std::vector<std::string> seen;
    void Update() override {
        const auto f = std::to_string(Time::frameCount());
        if (Input::GetMouseButtonDown(0)) {
            const Vec3 p = Input::mousePosition();
            seen.push_back(f + " down " + std::to_string(static_cast<int>(p.x)) + "," +
                           std::to_string(static_cast<int>(p.y)));
        }
        if (Input::GetMouseButtonUp(0)) seen.push_back(f + " up");
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back(f + " escape down");
        if (Input::GetKeyUp(KeyCode::Escape)) seen.push_back(f + " escape up");
    }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "unpause"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "unfocus"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

class ScriptPlayerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base class goes first because the objects made below need its engine.
        EngineFixture::SetUp();
        Screen::SetSize(1000, 1000);
        witness = GameObject::Create("Witness")->AddComponent<Witness>();
        game = FakeGame::Install();
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }

    ScriptPlayer Load(const std::string& text) {
        InputScript script;
        ScriptError error;
        // An EXPECT, since gtest's ASSERT cannot be used in a function that returns a value. A
        // text that fails to parse therefore marks the test as failed but still yields a player.
        EXPECT_TRUE(InputScript::Parse(text, script, error)) << error.line << ": " << error.message;
        return ScriptPlayer(std::move(script));
    }
    // Frames until the player is done (at most max); how many ran.
    int Play(ScriptPlayer& player, int max = 2000) {
        int frames = 0;
        while (!player.finished() && frames < max && !engine().quitRequested()) {
            player.BeforeFrame();
            // Leaves before Step, so the BeforeFrame call that ends the script is not counted as a
            // frame. That is how "wait 0" comes to 0 frames.
            if (player.failed() || player.finished()) break;
            Step();
            ++frames;
        }
        return frames;
    }
    // A canvas with one button at the centre; clicks counted.
    void MakeButton(const char* name) {
        // This name is part of the path that scripts use: MakeButton("Play") makes "Canvas/Play".
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->sizeDelta = {200, 100};
        go->AddComponent<ui::Image>();
        // The listener holds the fixture, so the count outlives the button. A test that makes
        // several buttons in turn must set clicks back to 0 itself.
        go->AddComponent<ui::Button>()->onClick.AddListener([this] { ++clicks; });
    }

    // Made in SetUp for the first engine. The test that calls Restart installs the game again but
    // not the witness, and does not read it afterwards.
    Witness* witness = nullptr;
    std::shared_ptr<FakeGame> game;
    int clicks = 0;
};

TEST_F(ScriptPlayerTest, PointerCommandsLandOnTheFramesTheScriptNames) {
    // "@3" starts while the frame count is 3; the Step that follows makes it 4, and the press is
    // read there. The move takes frame 5, which Witness does not record, and the release is read
    // in 6. Both "@10" commands start together, yet the release is read one frame after the press:
    // 11, then 12.
    ScriptPlayer player = Load("@3 down 100 200\nmove 150 200\nup\n@10 down 5 6\n@10 up 7 8\n");
    Play(player);
    EXPECT_FALSE(player.failed());
    // A command after the previous one starts once its input is applied; "@F" ones at frame F,
    // the same frame the previous one started in when both name it.
    EXPECT_EQ(witness->seen,
              (std::vector<std::string>{"4 down 100,200", "6 up", "11 down 5,6", "12 up"}));
}

TEST_F(ScriptPlayerTest, TapClicksTheNamedObjectAndAMissingOneFailsTheRun) {
    MakeButton("Play");
    Step();
    ScriptPlayer player = Load("tap Canvas/Play\nwait 1\ntap Canvas/Nothing\nwait 5\n");
    Play(player);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.failedLine(), 3);
    EXPECT_NE(player.failure().find("Canvas/Nothing"), std::string::npos);
    EXPECT_TRUE(Logged("Script - line 3: no active UI object"));
}

TEST_F(ScriptPlayerTest, ATapOnWhatThePlayerCannotTapFailsTheRunWithTheReason) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing. It
        // gets the button and may change the objects above it as well.
        void (*shut)(GameObject& button);
        const char* reason;
    };
    const Case cases[] = {
        {"canvas off",
         [](GameObject& b) { b.parentObject()->GetComponent<ui::Canvas>()->SetEnabled(false); },
         "its canvas Canvas is off"},
        {"group blocks input",
         [](GameObject& b) {
             // The group is put on the canvas object, not on the button, so the player has to look
             // up through the parents to find the reason.
             b.parentObject()->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
         },
         "a canvas group above it lets no input through"},
        {"group not interactable",
         [](GameObject& b) {
             b.parentObject()->AddComponent<ui::CanvasGroup>()->interactable = false;
         },
         "a canvas group above it lets no input through"},
        {"button not interactable",
         [](GameObject& b) { b.GetComponent<ui::Button>()->SetInteractable(false); },
         "it is not interactable"},
        {"button off", [](GameObject& b) { b.GetComponent<ui::Button>()->SetEnabled(false); },
         "its button is off"},
        {"scrolled out of its list's view",
         [](GameObject& b) {
             GameObject* view = GameObject::CreateUI("List", &b.parentObject()->transform());
             // The view is 200 high and so reaches 100 below its centre. The button is 100 high
             // and is moved 300 down, covering 250 to 350 below the centre, wholly outside the
             // mask though still active.
             view->rectTransform()->sizeDelta = {400, 200};
             view->AddComponent<ui::RectMask2D>();
             b.transform().SetParent(&view->transform(), false);
             b.rectTransform()->anchoredPosition = {0, -300};
         },
         "it is outside the view of the mask Canvas/List"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine per case, so that the change made by one case does not carry over and Find
        // cannot meet an earlier "Canvas/Play". The fake game belongs to the engine and has to be
        // installed again.
        Restart();
        game = FakeGame::Install();
        clicks = 0;
        MakeButton("Play");
        GameObject& button = *GameObject::Find("Canvas/Play");
        c.shut(button);
        Step();
        // Named by its path as it stands after the change (a list puts it one level deeper).
        std::string path = button.name();
        for (const GameObject* g = button.parentObject(); g; g = g->parentObject())
            path = g->name() + "/" + path;
        ScriptPlayer player = Load("tap " + path + "\nwait 5\n");
        Play(player);
        EXPECT_EQ(clicks, 0);
        ASSERT_TRUE(player.failed());
        EXPECT_EQ(player.failedLine(), 1);
        EXPECT_NE(player.failure().find(c.reason), std::string::npos) << player.failure();
    }
}

TEST_F(ScriptPlayerTest, TileTapsPressAndReleaseOnTheTilesScreenPoint) {
    // Indexes start at 0, so "tile 1" is the point 300,400. "tile 2" is one past the end; FakeGame
    // has no point for it and the script fails on its second line.
    game->tilePoints = {{10, 20}, {300, 400}};
    ScriptPlayer player = Load("tile 1\ntile 2\n");
    Play(player);
    EXPECT_EQ(witness->seen, (std::vector<std::string>{"1 down 300,400", "2 up"}));
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.failedLine(), 2);
    EXPECT_NE(player.failure().find("no tile 2"), std::string::npos);
}

TEST_F(ScriptPlayerTest, KeyPressesAndReleasesOnConsecutiveFrames) {
    // The wait uses up frames 1 and 2, so the key goes down in 3.
    ScriptPlayer player = Load("wait 2\nkey Escape\n");
    Play(player);
    EXPECT_EQ(witness->seen, (std::vector<std::string>{"3 escape down", "4 escape up"}));
}

// What an input command sends has landed before the next command runs, as a player's input
// would have.
TEST_F(ScriptPlayerTest, ADumpAfterAnInputCommandSeesItsInputTaken) {
    for (const char* script :
         {"down 10 10\ndump", "up 10 10\ndump", "key Escape\ndump", "type hi\ndump"}) {
        SCOPED_TRACE(script);
        ScriptPlayer player = Load(script);
        // Starts at -1, which the queue length cannot be, so a dump that did not happen would fail
        // the check below as well.
        int pendingAtDump = -1;
        player.onDump = [&](const std::string&) { pendingAtDump = InputInjector::pending(); };
        Play(player);
        EXPECT_TRUE(player.finished());
        EXPECT_EQ(pendingAtDump, 0);
    }
}

TEST_F(ScriptPlayerTest, WaitsCountFramesAndSeconds) {
    // The second counts rest on a Step of 1/60 s: 0.5 s is 30 frames, and 1 s followed by 3 frames
    // is 63.
    const struct {
        const char* script;
        int frames;
    } cases[] = {{"wait 0", 0}, {"wait 12", 12}, {"wait 0.5s", 30}, {"wait 1s\nwait 3", 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptPlayer player = Load(c.script);
        EXPECT_EQ(Play(player), c.frames);
    }
}

TEST_F(ScriptPlayerTest, UntilWaitsForTheTopPopupOrTheUncoveredScreenAndTimesOut) {
    // The last wait is for Home while popups cover it.
    ScriptPlayer player = Load("until Home 2\nuntil Settings 2\nuntil Home 1\n");
    int frames = 0;
    // Written out instead of calling Play because the game's state has to change on given frames.
    while (!player.finished() && frames < 600) {
        // These changes come before BeforeFrame, so the player sees them in the same pass and
        // moves on without losing a frame. The first two waits may last 2 s, or 120 frames, and
        // end well within that. The third begins at 40 and runs out 60 frames later.
        if (frames == 30) game->screen = "Home";
        if (frames == 40) game->popups = {"Settings"};
        if (frames == 45) game->popups = {"Settings", "Rate"};  // Settings no longer on top
        player.BeforeFrame();
        if (player.failed()) break;
        Step();
        ++frames;
    }
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.failedLine(), 3);
    EXPECT_NE(player.failure().find("\"Home\" was not current after 1 s"), std::string::npos);
    // Home at 30, Settings at 40, then one second in vain.
    EXPECT_EQ(frames, 100);
}

TEST_F(ScriptPlayerTest, UntilWithoutAGameFails) {
    // SetUp has already installed a FakeGame, so it must be taken out to get a probe with no game
    // behind it.
    StateProbe::Install(nullptr);
    ScriptPlayer player = Load("until Home\n");
    Play(player);
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.failedLine(), 1);
}

TEST_F(ScriptPlayerTest, PauseResumeDumpAndQuit) {
    // A second pause while in the background sends nothing more.
    ScriptPlayer player =
        Load("pause\nwait 2\npause\nresume\ndump a.json\ndump\nquit\ntap Canvas/Play\n");
    std::vector<std::string> dumps;
    player.onDump = [&dumps](const std::string& f) { dumps.push_back(f); };
    // This test makes no button, so the last tap would fail the player if it ran. That is what
    // gives the check on failed() its meaning.
    Play(player);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failed());  // the tap after quit never runs
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(dumps, (std::vector<std::string>{"a.json", ""}));
    EXPECT_EQ(witness->seen,
              (std::vector<std::string>{"pause", "unfocus", "unpause", "focus", "quit"}));
}

TEST_F(ScriptPlayerTest, NextFilesRunInPlaceHoweverMuchTheyAdd) {
    // A driving program answers each dump with the next file; a long answer grows the command
    // list past its room, and the command being run must still read right afterwards.
    namespace fs = std::filesystem;
    // The random suffix keeps test runs going on at the same time out of one another's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("tessera-next-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string more;
    for (int i = 0; i < 300; ++i) more += "dump d" + std::to_string(i) + "\n";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the player reads it. Its last line leads on to the second file, which makes
    // one next run inside another.
    std::ofstream(dir / "a.txt") << more << "next " << (dir / "b.txt").string() << "\n";
    std::ofstream(dir / "b.txt") << "dump last\nwait 1\n";
    ScriptPlayer player = Load("dump first\nnext " + (dir / "a.txt").string() + "\ndump after\n");
    std::vector<std::string> dumps;
    player.onDump = [&dumps](const std::string& f) { dumps.push_back(f); };
    Play(player);
    // Removed before the checks, since a failing ASSERT leaves the test at once and would skip a
    // later clean-up.
    fs::remove_all(dir);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_TRUE(player.finished());
    // 1 from the opening script, 300 from the first file, 1 from the second and 1 after them make
    // 303. "after" has to come last, because the added commands go in where next stood and not at
    // the end. The ASSERT guards the indexing below.
    ASSERT_EQ(dumps.size(), 303u);
    EXPECT_EQ(dumps[0], "first");
    EXPECT_EQ(dumps[1], "d0");
    EXPECT_EQ(dumps[300], "d299");
    EXPECT_EQ(dumps[301], "last");
    EXPECT_EQ(dumps[302], "after");
}

}  // namespace
