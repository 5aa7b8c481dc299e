/*
 * Exercises the scene helpers that look objects and components up before creating them, the
 * conversion of ordered pairs to JSON text, and the search for a source file on disk. The scene
 * tests grow a small tree step by step, so the answer to a call depends on what earlier lines put
 * there. Duplicate reports are read from the log, which has to be cleared before a check that none
 * appear. The last test moves the working directory of the whole process and puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <source_location>
#include <string>

#include "engine/core/GameObject.h"
#include "game/social/services/EditorUtilities.h"
#include "game/social/services/ShareManager.h"
#include "support/EngineFixture.h"

namespace {

// Being local to this file, the type gives the tests full control over how many instances the
// scenes hold.
class Marker : public engine::Component {};

class EditorUtilitiesTest : public testing_support::EngineFixture {};

TEST_F(EditorUtilitiesTest, ObjectsAreNamedByPathAndCreatedOnlyWhenMissing) {
    auto* root = engine::GameObject::Create("Root");
    auto* panel = engine::GameObject::Create("Panel", &root->transform());
    auto* button = engine::GameObject::Create("Button", &panel->transform());
    EXPECT_EQ(EditorScene::GetObjectPath(*button), "/Root/Panel/Button");
    EXPECT_EQ(EditorScene::GetObjectPath(*root), "/Root");

    EXPECT_EQ(EditorScene::AutoCreateObject("Panel", &root->transform()), panel);
    EXPECT_EQ(EditorScene::AutoCreateObject("Root"), root);

    // A new object stands at the world origin even under a parent that was moved.
    root->transform().SetPosition({5, 2, -1});
    // Root's move reaches the badge through Panel, so landing on the world origin takes an offset
    // that cancels (5, 2, -1).
    engine::GameObject* badge = EditorScene::AutoCreateObject("Badge", &panel->transform());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->transform().parent(), &panel->transform());
    const engine::Vec3 at = badge->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-5);
    EXPECT_NEAR(at.y, 0, 1e-5);
    EXPECT_NEAR(at.z, 0, 1e-5);
    EXPECT_EQ(EditorScene::AutoCreateObject("Badge", &panel->transform()), badge);
    // The two children are Button and Badge; a second Badge from the repeated call would make
    // three.
    EXPECT_EQ(panel->transform().childCount(), 2);

    engine::GameObject* loose = EditorScene::AutoCreateObject("Loose");
    EXPECT_EQ(loose->transform().parent(), nullptr);
    EXPECT_EQ(EditorScene::AutoCreateObject("Loose"), loose);
}

TEST_F(EditorUtilitiesTest, ComponentsAreFoundInactiveTooAndDuplicatesAreNamed) {
    auto* root = engine::GameObject::Create("Root");
    auto* first = engine::GameObject::Create("First", &root->transform());
    first->AddComponent<Marker>();

    ClearLog();
    EXPECT_EQ(EditorScene::FindComponentsOfType<Marker>(true).size(), 1u);
    EXPECT_FALSE(Logged("duplicated"));
    // The search covers more than the object passed in: the marker sits on First, yet nothing is
    // added to Root.
    EXPECT_EQ(EditorScene::AutoAddComponent<Marker>(*root), nullptr);  // one is there already

    auto* second = engine::GameObject::Create("Second", &root->transform());
    second->AddComponent<Marker>();
    second->SetActive(false);
    // The result's order is left open, which is why the inactive object is searched for instead of
    // read at an index.
    const auto objects = EditorScene::FindObjectsOfType<Marker>(true);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_NE(std::find(objects.begin(), objects.end(), second), objects.end());
    EXPECT_TRUE(Logged("Marker duplicated: /Root/First"));
    EXPECT_TRUE(Logged("Marker duplicated: /Root/Second"));

    ClearLog();
    // Both markers still exist, so the silence comes from the false argument alone.
    EditorScene::FindComponentsOfType<Marker>(false);
    EXPECT_FALSE(Logged("duplicated"));
}

TEST_F(EditorUtilitiesTest, AComponentIsAddedWhenTheScenesHoldNone) {
    auto* host = engine::GameObject::Create("Host");
    Marker* added = EditorScene::AutoAddComponent<Marker>(*host);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(host->GetComponent<Marker>(), added);
}

TEST_F(EditorUtilitiesTest, NodesKeepTheMapsOrder) {
    // Sorting by key would put "alpha" first, so this input shows that insertion order survives.
    const std::vector<std::pair<std::string, std::string>> texts = {{"zeta", "1"},
                                                                    {"alpha", "two"}};
    EXPECT_EQ(JSONCommon::CreateNode(texts).ToString(), R"({"zeta":"1","alpha":"two"})");
    const std::vector<std::pair<std::string, int32_t>> numbers = {{"m", -3}, {"b", 7}};
    EXPECT_EQ(JSONCommon::CreateNode(numbers).ToString(), R"({"m":-3,"b":7})");
    engine::JsonNode list = engine::JsonNode::Array();
    list.Add(engine::JsonNode(true));
    const std::vector<std::pair<std::string, engine::JsonNode>> nodes = {
        {"y", list}, {"a", engine::JsonNode::Object()}};
    EXPECT_EQ(JSONCommon::CreateNode(nodes).ToString(), R"({"y":[true],"a":{}})");
}

// The compiler names sources as the build saw them, so the answer depends on where the
// program runs: from the build folder the source is there, from elsewhere it is not.
TEST_F(EditorUtilitiesTest, TheSharingSourceIsFoundOnlyWhereItExists) {
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    const fs::path ownSource = std::source_location::current().file_name();
    fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // A relative source name resolves only from the right folder, so this climbs from the
    // executable until it does, or stops at the root. An absolute name replaces the left side of
    // the join and ends the loop at once.
    while (!fs::exists(buildFolder / ownSource) && buildFolder.has_relative_path())
        buildFolder = buildFolder.parent_path();
    ASSERT_TRUE(fs::exists(buildFolder / ownSource));

    fs::current_path(buildFolder);
    const auto file = ShareConfig::ResolvePluginFile();
    fs::current_path(dataFolder);
    const auto elsewhere = ShareConfig::ResolvePluginFile();
    // Restored before the assertions, since a failing ASSERT returns early and would leave later
    // tests in the wrong folder.
    fs::current_path(start);

    ASSERT_TRUE(file);
    EXPECT_TRUE(fs::is_regular_file(buildFolder / *file));
    EXPECT_EQ(fs::path(*file).filename(), "ShareManager.cpp");
    // An absolute path is found from any folder, so only a relative one can be expected to fail
    // elsewhere.
    if (fs::path(*file).is_relative()) {
        EXPECT_FALSE(elsewhere);
    }
}

}  // namespace
