#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeShare.h"
#include "engine/resources/ImageCodec.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/FlowerFusionProcessPanel.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/PanelFixture.h"

using MergeGame::FlowerFusionProcessPanel;
using MergeGame::FusionFlowerInspecPanel;
using MergeGame::RuntimeSprite;

namespace {

class BreedingPanelsTest : public merge_panels::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        fused = std::make_shared<MergeGame::SpriteVariable>();
        fusedTexture = engine::Image::Create(16, 16);
        fused->SetValue(RuntimeSprite::Over(fusedTexture, {0.5f, 0.5f}));
        inspecting = std::make_shared<SoSystem::StringVariable>();
        album = std::make_shared<MergeGame::FlowerCollection>();
        album->SetInitialSlot(5);
        album->SetCapacity(5);
        textures = std::make_shared<MergeGame::FusionFlowerTextureContainer>();
    }

    FusionFlowerInspecPanel* MakeInspect(bool fromAlbum) {
        engine::GameObject* go = engine::GameObject::CreateUI("FusionFlowerInspecPanel");
        go->SetActive(false);
        auto* p = go->AddComponent<FusionFlowerInspecPanel>();
        p->_upgradeGraph = graph;
        p->_fusionSprite = fused;
        p->_textureContainer = textures;
        p->_collection = album;
        p->_inspectingFlower = inspecting;
        p->_fromAlbum = fromAlbum;
        p->_fusionFlowerImage = engine::GameObject::CreateUI("Flower", &go->transform())
                                    ->AddComponent<MergeGame::RuntimeSpriteImage>();
        p->_shareButton = ButtonChild("Share", *go);
        p->_viewAlbumButton = ButtonChild("ViewAlbum", *go);
        p->_closeButton = ButtonChild("Close", *go);
        p->_leftMat = ImageChild("LeftMat", *go);
        p->_rightMat = ImageChild("RightMat", *go);
        p->OnSharedSuccess.AddListener([this] { ++shared; });
        go->SetActive(true);
        return p;
    }
    // An album flower whose picture is in the local cache.
    void AlbumFlowerWithPicture(const std::string& genre, int order, int width) {
        MergeGame::Cloud::FireStoreFusionFlower f;
        f.Genre = genre;
        f.Order = order;
        album->AddFlower(f);
        auto picture = engine::Image::Create(width, width);
        const auto jpeg = engine::ImageCodec::EncodeJpeg(*picture);
        ASSERT_TRUE(jpeg);
        ASSERT_TRUE(
            MergeGame::FileIO::WriteByte(genre + "_" + std::to_string(order) + ".jpg", *jpeg));
    }

    std::shared_ptr<MergeGame::SpriteVariable> fused;
    std::shared_ptr<engine::Image> fusedTexture;
    std::shared_ptr<SoSystem::StringVariable> inspecting;
    std::shared_ptr<MergeGame::FlowerCollection> album;
    std::shared_ptr<MergeGame::FusionFlowerTextureContainer> textures;
    int shared = 0;
};

TEST_F(BreedingPanelsTest, TheProcessPanelShowsTheMaterialsThenWaitingThenTheFlowerOrTheFailure) {
    engine::GameObject* holder = engine::GameObject::Create("Inventory");
    auto* container = holder->AddComponent<MergeGame::MaterialFlowerContainer>();
    container->Init(
        {merge_support::Object("Rose", 8, 0, 0), merge_support::Object("Lily", 9, 0, 1)}, 2);
    auto left = std::make_shared<SoSystem::IntegerVariable>();
    auto right = std::make_shared<SoSystem::IntegerVariable>();
    left->SetValue(1);
    right->SetValue(0);
    engine::GameObject* go = engine::GameObject::CreateUI("FlowerFusionProcessPanel");
    auto* p = go->AddComponent<FlowerFusionProcessPanel>();
    p->_upgradePath = graph;
    p->_leftSelected = left;
    p->_rightSelected = right;
    p->_container = container;
    p->_fusedFlowerSprite = fused;
    p->_leftMaterial = ImageChild("Left", *go);
    p->_rightMaterial = ImageChild("Right", *go);
    p->_fusedFlower = engine::GameObject::CreateUI("Fused", &go->transform())
                          ->AddComponent<MergeGame::RuntimeSpriteImage>();
    p->_loadingGroup = engine::GameObject::CreateUI("Loading", &go->transform());
    p->_breedingText = TextChild("Breeding", *go);
    p->_timeOutText = TextChild("TimeOut", *go);
    p->_notifText = TextChild("Notice", *go);
    p->_tapToCloseText = TextChild("TapToClose", *go);
    p->_loadIcon = ImageChild("LoadIcon", *go);
    p->_failIcon = ImageChild("FailIcon", *go);
    p->_fullScreenCloseButton = ButtonChild("Close", *go);

    p->SetUp();
    EXPECT_EQ(p->_leftMaterial->sprite.path, merge_panels::SpriteOf("Lily", 9));
    EXPECT_EQ(p->_rightMaterial->sprite.path, merge_panels::SpriteOf("Rose", 8));
    EXPECT_FALSE(Shown(p->_fusedFlower.get()));

    struct State {
        const char* name;
        void (FlowerFusionProcessPanel::*call)();
        bool breeding, timeOut, tapToClose, closable, loadIcon, failIcon;
        std::string notice;
    } states[] = {
        {"breeding", &FlowerFusionProcessPanel::SetUpLoadingGroupForBreeding, true, false, false,
         false, true, false, "This usually takes around 10-30 seconds"},
        {"failed", &FlowerFusionProcessPanel::SetUpFailBreddingLoadingGroup, false, true, true,
         true, false, true, "Breeding failed due to a system error. Please try again."},
        {"breeding again", &FlowerFusionProcessPanel::SetUpLoadingGroupForBreeding, true, false,
         false, false, true, false, "This usually takes around 10-30 seconds"},
    };
    for (const auto& s : states) {
        (p->*s.call)();
        EXPECT_TRUE(p->_loadingGroup->activeSelf()) << s.name;
        EXPECT_EQ(Shown(p->_breedingText.get()), s.breeding) << s.name;
        EXPECT_EQ(Shown(p->_timeOutText.get()), s.timeOut) << s.name;
        EXPECT_EQ(Shown(p->_tapToCloseText.get()), s.tapToClose) << s.name;
        EXPECT_EQ(p->_fullScreenCloseButton->interactable(), s.closable) << s.name;
        EXPECT_EQ(Shown(p->_loadIcon.get()), s.loadIcon) << s.name;
        EXPECT_EQ(Shown(p->_failIcon.get()), s.failIcon) << s.name;
        EXPECT_EQ(p->_notifText->text, s.notice) << s.name;
    }
    p->SetUpFusedFlowerSprite();
    EXPECT_TRUE(Shown(p->_fusedFlower.get()));
    EXPECT_EQ(p->_fusedFlower->sprite, fused->Value());
}

TEST_F(BreedingPanelsTest, TheFlowerJustBredShowsAtOnceAndClosingKeepsItsSprite) {
    auto* panel = MakeInspect(false);
    panel->SetUp();
    EXPECT_EQ(panel->_fusionFlowerImage->sprite, fused->Value());
    EXPECT_TRUE(panel->GetShareButton()->interactable());
    panel->ResetState();
    EXPECT_EQ(fusedTexture->width(), 16);  // the breeding's, not the panel's
    EXPECT_EQ(panel->_fusionFlowerImage->sprite, fused->Value());
}

TEST_F(BreedingPanelsTest, AnAlbumFlowerLoadsByItsNameWithItsParentsAndIsFreedOnClose) {
    AlbumFlowerWithPicture("Rose_Tulip", 1, 4);
    AlbumFlowerWithPicture("Rose_Tulip", 3, 12);
    inspecting->SetValue("Rose_Tulip_3");
    auto* panel = MakeInspect(true);
    panel->SetUp();
    Step(2);
    const auto shown = panel->_fusionFlowerImage->sprite;
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->texture);
    EXPECT_EQ(shown->texture->width(), 12);  // order 3, not order 1
    EXPECT_EQ(shown->pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(panel->GetShareButton()->interactable());
    EXPECT_EQ(panel->_leftMat->sprite.path, merge_panels::SpriteOf("Rose", 8));
    EXPECT_EQ(panel->_rightMat->sprite.path, merge_panels::SpriteOf("Tulip", 8));
    const auto texture = shown->texture;
    panel->ResetState();
    EXPECT_EQ(inspecting->Value(), "");
    EXPECT_EQ(texture->width(), 0);
    EXPECT_FALSE(panel->_fusionFlowerImage->sprite);
}

TEST_F(BreedingPanelsTest, TheInspectedNameSplitsIntoGenreAndOrder) {
    const struct {
        const char* text;
        std::string genre;
        int order;
    } cases[] = {{"Rose_Tulip_3", "Rose_Tulip", 3}, {"Rose_Tulip_12", "Rose_Tulip", 12},
                 {"Rose_Tulip_x", "Rose_Tulip", 0}, {"Rose_Tulip_3x", "Rose_Tulip", 0},
                 {"Rose_Tulip", "Rose_Tulip", 0},   {"Rose_Tulip_99999999999", "Rose_Tulip", 0}};
    auto* panel = MakeInspect(false);
    for (const auto& c : cases) {
        inspecting->SetValue(c.text);
        const auto [genre, order] = panel->ParseFlowerInfo();
        EXPECT_EQ(genre, c.genre) << c.text;
        EXPECT_EQ(order, c.order) << c.text;
    }
}

TEST_F(BreedingPanelsTest, OnlyAConfirmedShareRaisesSharedSuccess) {
    const std::pair<engine::ShareResult, int> cases[] = {{engine::ShareResult::Shared, 1},
                                                         {engine::ShareResult::Cancelled, 0},
                                                         {engine::ShareResult::NotShared, 0}};
    auto* panel = MakeInspect(false);
    panel->SetUp();
    for (const auto& [answer, raised] : cases) {
        shared = 0;
        engine::NativeShare::SetAnswer(answer);
        panel->ShareFlower();
        EXPECT_EQ(shared, 0);  // the sheet answers later
        Step(2);
        EXPECT_EQ(shared, raised);
    }
    ASSERT_EQ(engine::NativeShare::Requests().size(), 3u);
    const auto& request = engine::NativeShare::Requests()[0];
    ASSERT_EQ(request.files.size(), 1u);
    EXPECT_EQ(request.files[0].filename(), "Image.png");
    EXPECT_EQ(request.text, FusionFlowerInspecPanel::kShareText);
    const auto bytes = MergeGame::FileIO::ReadByte(request.files[0].string(), false);
    ASSERT_TRUE(bytes);
    const auto picture = engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 16);
}

}  // namespace
