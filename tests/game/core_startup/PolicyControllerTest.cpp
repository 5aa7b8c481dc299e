#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/privacy/PolicyController.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

class PolicyControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets = dataFolder / "assets";
        std::filesystem::create_directories(assets / "StreamingAssets");
        engine::Resources::SetRoot(assets);
    }
    PolicyController& MakeViewer() {
        engine::GameObject* go = engine::GameObject::CreateUI("PolicyCanvas");
        engine().BeginBatch();
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        engine::GameObject* bar =
            engine::GameObject::CreateUI("PanelClosePolicy", &go->transform());
        bar->rectTransform()->SetSizeDelta({300, 150.7f});
        engine::GameObject* message =
            engine::GameObject::CreateUI("PolicyMessage", &go->transform());
        auto* viewer = go->AddComponent<PolicyController>();
        viewer->canvas = canvas;
        viewer->panelClosePolicy = bar->rectTransform();
        viewer->message = message->AddComponent<engine::ui::Text>();
        engine().EndBatch();
        return *viewer;
    }
    void Ship(const std::string& name, const std::string& text) {
        std::ofstream(assets / "StreamingAssets" / name) << text;
    }
    sdk::WebViewObject* View() {
        engine::GameObject* go = engine::GameObject::Find("WebViewObject");
        return go ? go->GetComponent<sdk::WebViewObject>() : nullptr;
    }
    // The words the player reads on the page's place; empty while none show.
    static std::string Message(const PolicyController& viewer) {
        const engine::ui::Text* m = viewer.message.get();
        return m && m->gameObject().activeInHierarchy() ? m->text : "";
    }
    std::filesystem::path assets;
};

TEST_F(PolicyControllerTest, CreationClosesTheViewerAndTakesTheBarHeight) {
    PolicyController& viewer = MakeViewer();
    EXPECT_EQ(PolicyController::Instance(), &viewer);
    EXPECT_FALSE(viewer.canvas->enabled());
    EXPECT_FALSE(viewer.panelClosePolicy->gameObject().activeSelf());
    EXPECT_EQ(viewer.topMargin, 150);
}

TEST_F(PolicyControllerTest, HttpsLinkLoadsWithBlanksEscaped) {
    testing_support::RemoteConfigProbe::Values().privacyLink =
        "https://tessera.example.com/privacy policy.html";
    PolicyController& viewer = MakeViewer();
    viewer.ShowPolicy();
    EXPECT_TRUE(viewer.canvas->enabled());
    EXPECT_TRUE(viewer.panelClosePolicy->gameObject().activeSelf());
    sdk::WebViewObject* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->requestedUrl(), "https://tessera.example.com/privacy%20policy.html");
    EXPECT_EQ(view->marginTop(), 150);
    EXPECT_FALSE(view->marginsRelative());
    EXPECT_TRUE(view->visible());
    EXPECT_FALSE(view->transparent());
    EXPECT_TRUE(view->zoom());
    // No state machine in the loader scene: none is made for the shield.
    EXPECT_EQ(engine::FindObjectOfType<StateManager>(), nullptr);
    StepSeconds(0.3);
    EXPECT_TRUE(Logged("CallOnStarted[https://tessera.example.com/privacy%20policy.html]"));
    EXPECT_TRUE(Logged("CallOnLoaded["));
    EXPECT_TRUE(Logged(std::string("CallFromJS[") + sdk::WebViewObject::kUserAgent));
    EXPECT_EQ(Message(viewer), "");

    viewer.HidePolicy();
    Step();
    EXPECT_FALSE(viewer.canvas->enabled());
    EXPECT_FALSE(viewer.panelClosePolicy->gameObject().activeSelf());
    EXPECT_EQ(View(), nullptr);
}

TEST_F(PolicyControllerTest, LocalPageIsCopiedWithItsPictureAndScript) {
    Ship("policy page.html", "<html>policy</html>");
    Ship("policy page.jpg", "JPG");
    Ship("policy page.js", "js();");
    testing_support::RemoteConfigProbe::Values().privacyLink = "policy page.html";
    PolicyController& viewer = MakeViewer();
    viewer.ShowPolicy();
    for (const char* name : {"policy page.html", "policy page.jpg", "policy page.js"})
        EXPECT_TRUE(engine::Files::Exists(engine::Files::InData(name))) << name;
    sdk::WebViewObject* view = View();
    ASSERT_NE(view, nullptr);
    std::string path = engine::Files::InData("policy page.html").string();
    for (size_t at = path.find(' '); at != std::string::npos; at = path.find(' '))
        path.replace(at, 1, "%20");
    EXPECT_EQ(view->requestedUrl(), "file://" + path);
    StepSeconds(0.3);
    EXPECT_TRUE(Logged("CallOnLoaded[file://"));
}

TEST_F(PolicyControllerTest, RefusedLinksLoadNothing) {
    Ship("policy.html", "<html/>");
    Ship("policy.jpg", "J");
    Ship("policy.js", "S");
    std::ofstream(dataFolder / "secret.html") << "x";
    for (const char* link :
         {"http://tessera.example.com/privacy", "../secret.html", "sub/policy.html", "/etc/passwd",
          "missing.html", "policy.txt", "file:///etc/passwd", ""}) {
        Restart();
        engine::Resources::SetRoot(assets);
        testing_support::RemoteConfigProbe::Values().privacyLink = link;
        PolicyController& viewer = MakeViewer();
        viewer.ShowPolicy();
        StepSeconds(0.3);
        sdk::WebViewObject* view = View();
        ASSERT_NE(view, nullptr) << link;
        EXPECT_EQ(view->requestedUrl(), "") << link;
        // The viewer stays open, saying it could not show the page, until closed.
        EXPECT_TRUE(viewer.canvas->enabled()) << link;
        EXPECT_EQ(Message(viewer), PolicyController::kLoadFailedText) << link;
    }
}

// Offline, the page's error puts the message up; closing takes it down, and a reopening that
// loads shows none.
TEST_F(PolicyControllerTest, APageThatCannotLoadSaysSo) {
    testing_support::RemoteConfigProbe::Values().privacyLink =
        "https://tessera.example.com/privacy";
    PolicyController& viewer = MakeViewer();
    sdk::WebViewObject::SetOffline(true);
    viewer.ShowPolicy();
    EXPECT_EQ(Message(viewer), "");  // still loading
    StepSeconds(0.3);
    EXPECT_TRUE(Logged("CallOnError[https://tessera.example.com/privacy]"));
    EXPECT_EQ(Message(viewer), PolicyController::kLoadFailedText);

    viewer.HidePolicy();
    EXPECT_EQ(Message(viewer), "");
    sdk::WebViewObject::SetOffline(false);
    viewer.ShowPolicy();
    StepSeconds(0.3);
    EXPECT_TRUE(Logged("CallOnLoaded[https://tessera.example.com/privacy]"));
    EXPECT_EQ(Message(viewer), "");
}

TEST_F(PolicyControllerTest, MissingLocalFileEndsTheCopy) {
    Ship("policy.html", "<html/>");
    testing_support::RemoteConfigProbe::Values().privacyLink = "policy.html";
    PolicyController& viewer = MakeViewer();
    viewer.ShowPolicy();
    EXPECT_TRUE(Logged("could not copy policy.jpg"));
    EXPECT_EQ(Message(viewer), PolicyController::kLoadFailedText);
    EXPECT_EQ(View()->requestedUrl(), "");
    EXPECT_FALSE(engine::Files::Exists(engine::Files::InData("policy.html")));
}

TEST_F(PolicyControllerTest, WithoutAViewerTheBrowserOpensOnlyHttpsLinks) {
    testing_support::RemoteConfigProbe::Values().privacyLink =
        "https://tessera.example.com/privacy";
    PolicyController::ShowOrOpenInBrowser();
    testing_support::RemoteConfigProbe::Values().privacyLink = "http://tessera.example.com/privacy";
    PolicyController::ShowOrOpenInBrowser();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::OpenedUrls()[0], "https://tessera.example.com/privacy");
}

TEST_F(PolicyControllerTest, EscapeAndScreenConversion) {
    EXPECT_EQ(PolicyController::MyEscapeURL("a b+c/d"), "a%20b%2Bc%2Fd");
    PolicyController& viewer = MakeViewer();
    viewer.canvas->gameObject().AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {
        1080, 1920};
    engine::Screen::SetSize(540, 960);
    EXPECT_FLOAT_EQ(viewer.ConvertScreenToGameWorld(100), 200.0f);
}

}  // namespace
