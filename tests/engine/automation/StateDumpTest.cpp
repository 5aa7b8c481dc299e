/*
 * Checks the JSON snapshot that StateDump builds from a running engine: the installed game's own
 * state, the settings, the analytics events and the objects of the scenes. The tests put a known
 * state in place through a fake game, PlayerPrefs and small UI trees, mostly step the engine so
 * that it takes effect, and then capture. Many checks compare serialized text instead of values,
 * so key order, number formatting and left-out keys are part of what they pin down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FakeGame.h"
#include "engine/automation/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::automation;
using automation_test::FakeGame;
using Json = nlohmann::ordered_json;

namespace {

class StateDumpTest : public testing_support::EngineFixture {
protected:
    // Canvas (sorting 20) / Panel / OK (button, no sprite) / Label ("OK"), Canvas / Hidden
    // (inactive) / Inner.
    void MakeUi() {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<ui::Canvas>()->sortingOrder = 20;
        GameObject* panel = GameObject::CreateUI("Panel", &canvas->transform());
        GameObject* ok = GameObject::CreateUI("OK", &panel->transform());
        ok->AddComponent<ui::Image>();
        okButton = ok->AddComponent<ui::Button>();
        // The tags are there to be dropped: the listing test expects this label as plain "OK".
        GameObject::CreateUI("Label", &ok->transform())->AddComponent<ui::Text>()->text =
            "<b>OK</b>";
        GameObject* hidden = GameObject::CreateUI("Hidden", &canvas->transform());
        GameObject::CreateUI("Inner", &hidden->transform());
        // Inner keeps its own active flag, so its absence from the dump has to come from the
        // inactive parent.
        hidden->SetActive(false);
    }
    // A second canvas, switched off, with a pictured button under a canvas group that lets
    // input through only when asked: Shut / Group / Next.
    void MakeShutCanvas() {
        GameObject* canvas = GameObject::CreateUI("Shut");
        shutCanvas = canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        GameObject* groupObject = GameObject::CreateUI("Group", &canvas->transform());
        group = groupObject->AddComponent<ui::CanvasGroup>();
        GameObject* next = GameObject::CreateUI("Next", &groupObject->transform());
        next->AddComponent<ui::Image>()->sprite.path = "Sprites/UI/ButtonGreen";
        next->AddComponent<ui::Button>();
    }
    // Returns a copy of the first object with this path, or a null value when there is none. A
    // null serializes as "null", so a text comparison against an expected entry fails plainly.
    static Json ObjectAt(const Json& scene, const std::string& path) {
        for (const auto& o : scene["objects"])
            if (o["path"] == path) return o;
        return Json();
    }
    // These stay null until MakeUi (the button) or MakeShutCanvas (the other two) has run.
    ui::Button* okButton = nullptr;
    ui::Canvas* shutCanvas = nullptr;
    ui::CanvasGroup* group = nullptr;
};

TEST_F(StateDumpTest, HoldsTheGameTheStoreAndTheSceneInOrder) {
    auto game = FakeGame::Install();
    game->screen = "Home";
    game->popups = {"Settings", "Rate"};
    // The numbers exercise the rounding: 1.23456 comes out as 1.235, -0.0001 as 0.0 and not -0.0,
    // and the 540.0004 below as 540.0.
    game->tiles = {{.kind = "pack1_apple", .position = {1.23456f, -0.0001f, 2}},
                   {.kind = "pack1_pear", .position = {0, 0.5f, -3}, .held = true}};
    // The second tile gets none of these optional parts, and its entry must then lack the keys
    // instead of holding nulls. Being held, it is also written with a "slot" where the first has
    // an "index".
    game->tiles[0].screen = engine::Vec2{540.0004f, 960};
    game->tiles[0].faceHeight = 0.35f;
    game->tiles[0].outline = {{500, 900}, {580.25f, 1010}};
    game->tiles[0].top = 0.4f;
    SentEvent e;
    e.backend = "general";
    e.name = "level_start";
    e.params["level"] = 1;
    e.params["mode"] = "main";
    game->events = {e};
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("gameData", "{}");
    MakeUi();
    Step();

    // Captured before takesTaps is switched on further down, so this copy must go on saying false.
    const Json dump = StateDump::Capture();
    std::vector<std::string> keys;
    // ordered_json keeps insertion order, so the list below checks the order of the top-level keys
    // and not just their names.
    for (const auto& [k, v] : dump.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "screen", "popups", "settings", "analytics",
                                              "scenes", "boardTakesTaps", "board"}));
    EXPECT_EQ(dump["boardTakesTaps"], false);
    game->takesTaps = true;
    EXPECT_EQ(StateDump::Capture()["boardTakesTaps"], true);
    EXPECT_EQ(dump["frame"], 1);
    EXPECT_EQ(dump["screen"], "Home");
    EXPECT_EQ(dump["popups"], Json({"Settings", "Rate"}));
    // Entries come out sorted by key: level, volume, gameData went in, and gameData, level, volume
    // come out.
    EXPECT_EQ(dump["settings"].dump(),
              R"({"gameData":{"type":"string","value":"{}"},"level":{"type":"int","value":3},)"
              R"("volume":{"type":"float","value":0.5}})");
    EXPECT_EQ(dump["analytics"].dump(),
              R"([{"backend":"general","name":"level_start","params":{"level":1,"mode":"main"}}])");
    // Rounded to 1/1000, and no negative zero.
    EXPECT_EQ(
        dump["board"].dump(),
        R"([{"kind":"pack1_apple","position":[1.235,0.0,2.0],"held":false,"index":0,"screen":[540.0,960.0],)"
        R"("faceHeight":0.35,"outline":[[500.0,900.0],[580.25,1010.0]],"top":0.4},)"
        R"({"kind":"pack1_pear","position":[0.0,0.5,-3.0],"held":true,"slot":0}])");
}

TEST_F(StateDumpTest, ListsActiveObjectsByPathWithCanvasAndButtonStates) {
    MakeUi();
    Step();
    // No step follows, so the capture must report "Disabled" at once.
    okButton->SetInteractable(false);
    const Json scenes = StateDump::Capture()["scenes"];
    ASSERT_EQ(scenes.size(), 1u);
    // Hidden and Inner are absent, and a parent stands before its children. An image without a
    // sprite path gives a null "sprite", while an object without an image has no such key.
    EXPECT_EQ(
        scenes[0]["objects"].dump(),
        R"([{"path":"Canvas","visible":true,"canvas":{"enabled":true,"sortingOrder":20}},)"
        R"({"path":"Canvas/Panel","visible":true},)"
        R"({"path":"Canvas/Panel/OK","visible":true,"button":{"interactable":false,"state":"Disabled"},)"
        R"("sprite":null},)"
        R"({"path":"Canvas/Panel/OK/Label","visible":true,"text":"OK"}])");
}

TEST_F(StateDumpTest, VisibilityAndInteractabilityCountTheCanvasAndItsGroups) {
    MakeUi();
    MakeShutCanvas();
    struct Case {
        const char* what;
        bool canvasOn, groupLetsThrough;
        Json next;
    };
    // "state" stays "Normal" throughout because it describes the button itself, while
    // "interactable" also depends on the canvas and the group. With the canvas off, the sprite key
    // is left out as well.
    const Case cases[] = {
        {"canvas off", false, true,
         Json::parse(
             R"({"path":"Shut/Group/Next","visible":false,"button":{"interactable":false,"state":"Normal"}})")},
        {"group blocks input", true, false,
         Json::parse(
             R"({"path":"Shut/Group/Next","visible":true,"button":{"interactable":false,"state":"Normal"},)"
             R"("sprite":"ButtonGreen"})")},
        {"open", true, true,
         Json::parse(
             R"({"path":"Shut/Group/Next","visible":true,"button":{"interactable":true,"state":"Normal"},)"
             R"("sprite":"ButtonGreen"})")},
    };
    // Both switches are set on each turn, so no case leans on the one before. The last case leaves
    // the button open, which the cover check after the loop builds on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shutCanvas->SetEnabled(c.canvasOn);
        group->blocksRaycasts = c.groupLetsThrough;
        Step();
        const Json scenes = StateDump::Capture()["scenes"];
        // Switching off the canvas component keeps its objects in the list, unlike deactivating an
        // object.
        EXPECT_EQ(ObjectAt(scenes[0], "Shut/Group/Next").dump(), c.next.dump());
        EXPECT_EQ(ObjectAt(scenes[0], "Shut")["visible"], c.canvasOn);
    }
    // Open, but under a picture on a canvas above it: a touch would land on the cover.
    GameObject* cover = GameObject::CreateUI("Cover");
    cover->AddComponent<ui::Canvas>()->sortingOrder = 50;
    cover->AddComponent<ui::GraphicRaycaster>();
    cover->AddComponent<ui::Image>();
    Step();
    EXPECT_EQ(
        ObjectAt(StateDump::Capture()["scenes"][0], "Shut/Group/Next")["button"]["interactable"],
        false);
}

TEST_F(StateDumpTest, WithoutAGameTheGamesPartsAreEmpty) {
    // No fake game is installed here. The keys must still be present, with empty values.
    const Json dump = StateDump::Capture();
    EXPECT_EQ(dump["screen"], "");
    EXPECT_TRUE(dump["popups"].empty());
    EXPECT_TRUE(dump["analytics"].empty());
    EXPECT_TRUE(dump["board"].empty());
    EXPECT_EQ(dump["boardTakesTaps"], false);
}

TEST_F(StateDumpTest, WritesTheSameTextTwiceAndKeepsUnsavedKeys) {
    MakeUi();
    PlayerPrefs::SetInt("coins", 10);
    Step(3);
    // The test does not create "out" itself before writing into it.
    const auto path = dataFolder / "out" / "dump.json";
    ASSERT_TRUE(StateDump::Write(path));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // No step may come between Write and Text: the frame number is part of the text and would
    // differ.
    EXPECT_EQ(text.str(), StateDump::Text());
    EXPECT_EQ(text.str().back(), '\n');
    // The test sets this key without saving it, so the dump has to take it from memory.
    EXPECT_NE(text.str().find("\"coins\""), std::string::npos);
}

TEST_F(StateDumpTest, AnUnwritablePathFails) {
    const auto blocker = dataFolder / "file";
    // The temporary stream closes at the end of the statement, so a plain file exists by the time
    // of the write. Using it as a folder makes the path impossible.
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(StateDump::Write(blocker / "dump.json"));
    EXPECT_TRUE(Logged("StateDump - cannot write"));
}

}  // namespace
