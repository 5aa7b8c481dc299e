/*
 * Exercises pixel storage, scaled drawing and the JPEG and PNG codecs by writing known pixels,
 * passing them through one operation and reading them back. Coordinates start at the bottom left,
 * so several tests use differing rows to expose a vertical flip. Failure is reported by an empty
 * result, which is why results are asserted before use.
 */
#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodec.h"

namespace {

TEST(ImageTest, CreateHoldsTransparentPixelsWithinItsSize) {
    EXPECT_FALSE(engine::Image::Create(0, 4));
    // One past the largest side allowed; a zero side is refused in the same way.
    EXPECT_FALSE(engine::Image::Create(4, engine::Image::kMaxSide + 1));
    auto image = engine::Image::Create(3, 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixels32().size(), 6u);
    EXPECT_EQ(image->GetPixel32(2, 1), engine::Color32{});
    image->SetPixel32(2, 1, {255, 51, 0, 255});
    image->SetPixel32(3, 1, {1, 1, 1, 1});  // off the image: ignored
    // Pixels are stored row by row, so (2, 1) in an image 3 wide is index 1 * 3 + 2 = 5. The
    // ignored write at (3, 1) must not have landed in another pixel either.
    EXPECT_EQ(image->GetPixels32()[5], (engine::Color32{255, 51, 0, 255}));
    // Reading clamps where writing ignores: (9, 9) becomes (2, 1), whose green of 51 reads as 51 /
    // 255 = 0.2.
    const auto c = image->GetPixel(9, 9);  // nearest edge pixel
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    const std::vector<engine::Color32> wrongSize(5);
    // A 3 x 2 image takes exactly 6 pixels, so 5 are refused.
    EXPECT_FALSE(image->SetPixels32(wrongSize));
    image->Destroy();
    EXPECT_EQ(image->width(), 0);
    EXPECT_TRUE(image->GetPixels32().empty());
}

TEST(ImageTest, OffscreenTargetKeepsOrientationAndScales) {
    auto source = engine::Image::Create(2, 2);
    source->SetPixel32(0, 0, {255, 0, 0, 255});  // bottom left
    source->SetPixel32(1, 0, {0, 255, 0, 255});  // bottom right
    source->SetPixel32(0, 1, {0, 0, 255, 255});  // top left
    source->SetPixel32(1, 1, {255, 255, 255, 255});
    auto same = engine::OffscreenTarget::DrawScaled(*source, 2, 2);
    ASSERT_TRUE(same);
    // At equal size the result must match exactly; four different colours reveal a flip or mirror
    // on either axis.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(same->GetPixel32(x, y), source->GetPixel32(x, y)) << x << "," << y;
    auto big = engine::OffscreenTarget::DrawScaled(*source, 8, 8);
    ASSERT_TRUE(big);
    // Only two opposite corners are compared, which leaves open how the pixels between them are
    // blended.
    EXPECT_EQ(big->GetPixel32(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(big->GetPixel32(7, 7), (engine::Color32{255, 255, 255, 255}));
    EXPECT_FALSE(engine::OffscreenTarget::DrawScaled(*source, 0, 8));
}

}  // namespace

namespace {

TEST(ImageCodecTest, AJpegKeepsSizeOrientationAndColoursRoughly) {
    // Bottom half red, top half blue, 64 x 32: JPEG is lossy, so colours compare within a margin.
    auto image = engine::Image::Create(64, 32);
    ASSERT_TRUE(image);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            image->SetPixel32(
                x, y, y < 16 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255});
    const auto bytes = engine::ImageCodec::EncodeJpeg(*image);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 4u);
    EXPECT_EQ((*bytes)[0], 0xFF);  // a JPEG start-of-image marker
    EXPECT_EQ((*bytes)[1], 0xD8);
    const auto back = engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 32);
    // Rows 4 and 28 lie well inside their halves, away from the colour edge at row 16 where lossy
    // compression may mix red and blue.
    const auto bottom = back->GetPixel32(10, 4), top = back->GetPixel32(10, 28);
    EXPECT_GT(bottom.r, 200);
    EXPECT_LT(bottom.b, 60);
    EXPECT_GT(top.b, 200);
    EXPECT_LT(top.r, 60);
    EXPECT_EQ(top.a, 255);
}

TEST(ImageCodecTest, BytesThatAreNoPictureDecodeToNothing) {
    // Starts with the same two bytes as a real JPEG, so a check of the marker alone would not be
    // enough to refuse it.
    const std::vector<uint8_t> junk = {0xFF, 0xD8, 0x00, 0x01, 0x02, 0x03};
    EXPECT_FALSE(engine::ImageCodec::Decode(junk));
    EXPECT_FALSE(engine::ImageCodec::Decode({}));
    auto destroyed = engine::Image::Create(2, 2);
    // A destroyed image still exists as an object but has no pixels, and encoding it must give
    // nothing.
    destroyed->Destroy();
    EXPECT_FALSE(engine::ImageCodec::EncodeJpeg(*destroyed));
}

TEST(ImageCodecTest, APngKeepsEveryPixelAndItsAlphaExactly) {
    // Lossless: a corner pixel, a half-transparent one and the orientation come back as they were.
    auto image = engine::Image::Create(5, 3);
    ASSERT_TRUE(image);
    image->SetPixel32(0, 0, {255, 0, 0, 255});
    image->SetPixel32(4, 2, {0, 0, 255, 255});
    // Colour is expected back unscaled by alpha: multiplied by 128 / 255 it would be about 5, 10,
    // 15.
    image->SetPixel32(2, 1, {10, 20, 30, 128});
    const auto bytes = engine::ImageCodec::EncodePng(*image);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 8u);
    EXPECT_EQ((*bytes)[1], 'P');  // the PNG signature
    EXPECT_EQ((*bytes)[2], 'N');
    const auto back = engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 3);
    EXPECT_EQ(back->GetPixel32(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->GetPixel32(4, 2), (engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(back->GetPixel32(2, 1), (engine::Color32{10, 20, 30, 128}));
    // Never written, so it still holds the transparent black from Create.
    EXPECT_EQ(back->GetPixel32(1, 1), (engine::Color32{0, 0, 0, 0}));
    auto destroyed = engine::Image::Create(2, 2);
    destroyed->Destroy();
    EXPECT_FALSE(engine::ImageCodec::EncodePng(*destroyed));
}

}  // namespace
