/*
 * Follows a flower's picture from request to texture: the local file is tried first, then a queued
 * download from the cloud store, whose bytes are saved as the picture file and a scaled icon file.
 * A bred flower takes a second way in, where the fusion event saves the image held in a shared
 * variable. Results come back through callbacks while frames are stepped. Request and write
 * counters on the stores show which places were touched, and picture sizes show which image came
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "game/merge/core/album/FusionFlowerTextureContainer.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

using MergeGame::FileIO;
using MergeGame::FusionFlower;
using MergeGame::FusionFlowerTextureContainer;
using Texture = FusionFlowerTextureContainer::Texture;

namespace {

class FlowerPictureTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::LocalCloudAuth::Shared().SetSignedInUser("player-1");
        // The scene's start-up chain makes the cloud doors ready.
        MergeGame::Cloud::FireStoreWrapper::Instance().Active();
        MergeGame::Cloud::FirebaseStorageWrapper::Instance().Active();
        pictures = std::make_shared<FusionFlowerTextureContainer>();
        // The event and the texture variable are put in place before OnEnable, which the test
        // calls itself.
        pictures->_onFinishFusion = fused;
        pictures->_fusedFlowerTexture = std::make_shared<MergeGame::Texture2DVariable>();
        pictures->OnEnable();
        // The shared record of A_B 1, with the id the chat-bot store once gave it.
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(
            "TotalFlower/A_B/Flowers", "1",
            {{"Genre", "A_B"}, {"Order", 1}, {"TelegramFileId", "f0"}, {"ImageAvailable", true}}));
    }
    // Colours vary with the position and wrap beyond 255. The tests tell pictures apart by size,
    // or by their exact encoded bytes.
    static std::vector<uint8_t> Jpeg(int w, int h) {
        auto image = engine::Image::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image->SetPixel32(x, y,
                                  {static_cast<uint8_t>(x), 120, static_cast<uint8_t>(y), 255});
        return *engine::ImageCodec::EncodeJpeg(*image);
    }
    // Takes the bare stem and adds folder and extension: A_B_1 is stored as
    // MergedFlowers/A_B_1.jpg.
    static void PutInCloud(const std::string& stem, const std::vector<uint8_t>& bytes) {
        auto& files = sdk::LocalCloudFileStore::Shared();
        ASSERT_TRUE(files.PutFile(files.GetReference("MergedFlowers/" + stem + ".jpg"),
                                  std::string(bytes.begin(), bytes.end())));
    }
    // Asks for a flower's picture (or icon) and keeps what comes back.
    struct Answer {
        // Kept apart from the texture because a failed request answers too, with no texture and an
        // error text. Without it, failed and still waiting would look alike.
        bool done = false;
        Texture texture;
        std::string error;
    };
    // The callback holds its own share of the answer, so a late reply still has somewhere to write
    // after the test has let go of it.
    std::shared_ptr<Answer> Ask(FusionFlower flower, bool icon = false) {
        auto answer = std::make_shared<Answer>();
        auto keep = [answer](Texture t, const std::string& e) {
            answer->done = true;
            answer->texture = std::move(t);
            answer->error = e;
        };
        if (icon)
            pictures->GetFlowerIconTexture(std::move(flower), keep);
        else
            pictures->GetFlowerTexture(std::move(flower), keep);
        return answer;
    }
    static FusionFlower Flower(const std::string& genre, int order) {
        return {genre, order, true, "", ""};
    }
    // Counts requests when they start, not when they finish, so a download still in its delay is
    // included.
    static int Downloads() { return sdk::LocalCloudFileStore::Shared().requestCount(); }

    std::shared_ptr<FusionFlowerTextureContainer> pictures;
    std::shared_ptr<SoSystem::GameEvent> fused = std::make_shared<SoSystem::GameEvent>();
};

TEST_F(FlowerPictureTest, ACachedPictureIsServedWithoutTheNetwork) {
    // The picture isn't square and differs in size from the icon, so scaling it or mixing up the
    // two files would show.
    ASSERT_TRUE(FileIO::WriteByte("A_B_1.jpg", Jpeg(300, 240)));
    ASSERT_TRUE(FileIO::WriteByte("A_B_1_icon.jpg", Jpeg(200, 200)));
    // SetUp has already written the shared record, so the count is compared with this starting
    // value and not with zero.
    const int writes = sdk::LocalDocumentStore::Shared().writeCount();
    auto picture = Ask(Flower("A_B", 1));
    auto icon = Ask(Flower("A_B", 1), true);
    Step(3);
    ASSERT_TRUE(picture->texture) << picture->error;
    EXPECT_EQ(picture->texture->width(), 300);  // the picture's own size
    EXPECT_EQ(picture->texture->height(), 240);
    ASSERT_TRUE(icon->texture) << icon->error;
    EXPECT_EQ(icon->texture->width(), 200);
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(pictures->teleUploads(), 0);
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().writeCount(), writes);
}

TEST_F(FlowerPictureTest, AnUncachedPictureIsDownloadedOnceAndFillsTheMissingPlaces) {
    const auto cloud = Jpeg(320, 320);
    PutInCloud("A_B_1", cloud);
    const int writes = sdk::LocalDocumentStore::Shared().writeCount();
    auto first = Ask(Flower("A_B", 1));
    // Both requests are made before any frame runs, so neither can find a cached file yet.
    auto second = Ask(Flower("A_B", 1));  // the same flower at the same time
    EXPECT_FALSE(first->done);
    Step(6);
    ASSERT_TRUE(first->texture) << first->error;
    ASSERT_TRUE(second->texture) << second->error;
    EXPECT_EQ(first->texture->width(), 320);
    EXPECT_EQ(Downloads(), 1);  // the second found the file the first one wrote
    // The cache gets the downloaded bytes unchanged; only the icon is a new encoding, scaled from
    // 320 to 200 pixels a side.
    EXPECT_EQ(FileIO::ReadByte("A_B_1.jpg"), cloud);
    const auto icon = FileIO::ReadByte("A_B_1_icon.jpg");
    ASSERT_TRUE(icon);
    const auto decoded = engine::ImageCodec::Decode(*icon);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 200);
    EXPECT_EQ(decoded->height(), 200);
    // Each request that found no chat-bot copy offers the picture to the store once; the
    // store's empty id is never written over the shared record.
    EXPECT_EQ(pictures->teleUploads(), 2);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Set, "TotalFlower/A_B/Flowers"), 0);
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().writeCount(), writes);
    EXPECT_EQ(sdk::LocalDocumentStore::Shared()
                  .Read("TotalFlower/A_B/Flowers", "1")
                  ->at("TelegramFileId"),
              "f0");
}

TEST_F(FlowerPictureTest, CloudDownloadsRunOneAtATimeInRequestOrder) {
    PutInCloud("A_B_1", Jpeg(64, 64));
    PutInCloud("A_C_1", Jpeg(32, 32));
    sdk::LocalCloudFileStore::Shared().SetDelay(0.5);
    auto first = Ask(Flower("A_B", 1));
    auto second = Ask(Flower("A_C", 1));
    // Each of the two requests has taken a place in the queue before any frame runs.
    EXPECT_EQ(pictures->nextWaitOrder(), 2);
    StepSeconds(0.3);
    EXPECT_EQ(Downloads(), 1);
    StepSeconds(0.4);
    EXPECT_TRUE(first->texture);
    EXPECT_FALSE(second->done);
    EXPECT_EQ(Downloads(), 2);
    StepSeconds(0.6);
    ASSERT_TRUE(second->texture);
    EXPECT_EQ(second->texture->width(), 32);
}

// Three outcomes side by side: a file missing from the cloud, a good download queued behind it,
// and a cached file that can't be decoded. Each caller must be answered, or it would wait forever.
TEST_F(FlowerPictureTest, AFailedRequestAnswersItsCallerAndTheQueueGoesOn) {
    PutInCloud("A_C_1", Jpeg(32, 32));
    ASSERT_TRUE(FileIO::WriteByte("A_D_1.jpg", {1, 2, 3}));  // not a picture
    auto missing = Ask(Flower("A_B", 1));
    auto next = Ask(Flower("A_C", 1));
    auto broken = Ask(Flower("A_D", 1));
    Step(8);
    EXPECT_TRUE(missing->done);
    EXPECT_FALSE(missing->texture);
    EXPECT_FALSE(missing->error.empty());
    EXPECT_TRUE(next->texture);
    EXPECT_TRUE(broken->done);
    EXPECT_FALSE(broken->texture);
    // A failed download leaves no file behind that a later request could take for a cached
    // picture.
    EXPECT_FALSE(FileIO::FileExists("A_B_1.jpg"));
}

// The file x_1.jpg is what a lookup would find if the leading dots and slash were merely stripped
// from the genre, so an empty answer shows that the name was refused.
TEST_F(FlowerPictureTest, AGenreThatIsNoPlainNameTouchesNoFileAndNoNetwork) {
    ASSERT_TRUE(FileIO::WriteByte("x_1.jpg", Jpeg(16, 16)));
    // The listing is compared again at the end, after both requests and the fusion event, to catch
    // any file added or removed on the way.
    const auto before = FileIO::GetAllFiles("", "");
    for (bool icon : {false, true}) {
        auto answer = Ask(Flower("../x", 1), icon);
        Step(3);
        EXPECT_TRUE(answer->done);
        EXPECT_FALSE(answer->texture);
    }
    fused->Raise(SoSystem::EventArgs{std::string("A+B"),
                                     MergeGame::Cloud::FireStoreFusionFlower{"../x", 1, "", true}});
    EXPECT_EQ(FileIO::GetAllFiles("", ""), before);
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(pictures->teleUploads(), 0);
}

TEST_F(FlowerPictureTest, AnIconComesFromTheCacheOrTheDownloadButNotWithoutItsFile) {
    PutInCloud("A_C_1", Jpeg(300, 300));
    // Nothing is cached for this flower, so asking for the icon downloads the full picture and
    // scales it from 300 to 200.
    auto fetched = Ask(Flower("A_C", 1), true);
    // The picture file alone counts as cached, so no download follows, and the icon is neither
    // fetched nor made from the picture.
    ASSERT_TRUE(FileIO::WriteByte("A_B_1.jpg", Jpeg(300, 300)));  // no icon file beside it
    auto lacking = Ask(Flower("A_B", 1), true);
    Step(6);
    ASSERT_TRUE(fetched->texture) << fetched->error;
    EXPECT_EQ(fetched->texture->width(), 200);
    EXPECT_TRUE(lacking->done);
    EXPECT_FALSE(lacking->texture);
    EXPECT_FALSE(FileIO::FileExists("A_B_1_icon.jpg"));
}

// The files are read right after Raise with no Step between, because the container saves them
// inside the event.
TEST_F(FlowerPictureTest, ABredFlowersPictureIsCachedOnceAndNeverRewritten) {
    auto fusedPicture = engine::Image::Create(400, 400);
    // The event's record carries no image, so the variable has to hold the bred picture before the
    // event is raised.
    pictures->_fusedFlowerTexture->SetValue(fusedPicture);
    const auto record = MergeGame::Cloud::FireStoreFusionFlower{"A_B", 2, "", true};
    fused->Raise(SoSystem::EventArgs{std::string("A+B"), record});
    const auto picture = FileIO::ReadByte("A_B_2.jpg");
    const auto icon = FileIO::ReadByte("A_B_2_icon.jpg");
    ASSERT_TRUE(picture);
    ASSERT_TRUE(icon);
    EXPECT_EQ(engine::ImageCodec::Decode(*picture)->width(), 400);
    EXPECT_EQ(engine::ImageCodec::Decode(*icon)->width(), 200);

    // A second event for the same flower brings an image of another size. Both files must still
    // match the first ones byte for byte, so an existing picture wins over a new one.
    pictures->_fusedFlowerTexture->SetValue(engine::Image::Create(50, 50));
    fused->Raise(SoSystem::EventArgs{std::string("A+B"), record});
    EXPECT_EQ(FileIO::ReadByte("A_B_2.jpg"), picture);
    EXPECT_EQ(FileIO::ReadByte("A_B_2_icon.jpg"), icon);
}

}  // namespace
