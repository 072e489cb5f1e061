/*
 * Covers the pixel side of rendering: Texture2D access and PNG conversion, reading back from a
 * RenderTexture, and sprites cut from a texture. Colours go in as floats and are stored as four
 * bytes per pixel, with (0,0) at the bottom left, so many expected values follow from rounding to
 * 1/255. Bad sizes, counts and image bytes must be refused with the texture left as it was. Most
 * tests need no Engine; the one that activates a render texture does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Red carries x and green carries y, so each pixel is distinct and a shifted or flipped copy shows
// up. The values are whole multiples of 1/255, so storing them as bytes loses nothing.
std::shared_ptr<Texture2D> Checker(int w, int h) {
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      t->SetPixel(x, y, Color(x / 255.0f, y / 255.0f, ((x + y) % 2) ? 1.0f : 0.0f, 1.0f));
    }
  }
  t->Apply();
  return t;
}

}  // namespace

TEST(Texture2DTest, NewTextureIsClearAndPixelsRoundTripThroughBytes) {
  Texture2D t(3, 2);
  EXPECT_EQ(t.Width(), 3);
  EXPECT_EQ(t.Height(), 2);
  EXPECT_EQ(t.GetPixel(1, 1), Color(0, 0, 0, 0));
  t.SetPixel(2, 1, Color(1.0f, 0.5f, 0.0f, 0.25f));
  EXPECT_TRUE(t.HasPendingChanges());
  const Color c = t.GetPixel(2, 1);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);  // 127.5 rounds up
  // 0.25 * 255 is 63.75, which rounds to 64. Reading back gives the stored byte over 255, not the
  // float that was written.
  EXPECT_FLOAT_EQ(c.a, 64 / 255.0f);
  t.Apply();
  EXPECT_FALSE(t.HasPendingChanges());
  EXPECT_EQ(t.ApplyCount(), 1);
}

TEST(Texture2DTest, ChannelsOutsideZeroToOneAreClamped) {
  Texture2D t(1, 1);
  t.SetPixel(0, 0, Color(2.0f, -1.0f, 0.5f, 1.5f));
  // The bytes are in red, green, blue, alpha order. 2.0 and 1.5 become 255, -1.0 becomes 0, and
  // 0.5 becomes 128.
  const auto& raw = t.RawData();
  EXPECT_EQ(raw[0], 255);
  EXPECT_EQ(raw[1], 0);
  EXPECT_EQ(raw[2], 128);
  EXPECT_EQ(raw[3], 255);
}

TEST(Texture2DTest, ReadsOutsideClampOrRepeatAndWritesOutsideAreIgnored) {
  auto t = Checker(4, 4);
  t->SetWrapMode(TextureWrapMode::Clamp);
  // Each coordinate goes to its nearest edge: x -3 becomes 0 and y 9 becomes 3.
  EXPECT_EQ(t->GetPixel(-3, 9), t->GetPixel(0, 3));
  t->SetWrapMode(TextureWrapMode::Repeat);
  // Coordinates wrap by the size of 4: x 5 becomes 1, and y -1 becomes 3 rather than staying
  // negative.
  EXPECT_EQ(t->GetPixel(5, -1), t->GetPixel(1, 3));
  const auto before = t->GetPixels();
  // The mode is still Repeat, yet writes do not wrap: only reads follow the wrap mode.
  t->SetPixel(4, 0, Color::Red());
  t->SetPixel(0, -1, Color::Red());
  EXPECT_EQ(t->GetPixels(), before);
}

TEST(Texture2DTest, BlockPixelsAreRowMajorFromTheBottom) {
  auto t = Checker(4, 3);
  const std::vector<Color> block = t->GetPixels(1, 1, 2, 2);
  ASSERT_EQ(block.size(), 4u);
  EXPECT_EQ(block[0], t->GetPixel(1, 1));
  EXPECT_EQ(block[1], t->GetPixel(2, 1));
  // The block is two wide, so its third entry begins the next row up, at (1, 2).
  EXPECT_EQ(block[2], t->GetPixel(1, 2));
  EXPECT_EQ(block[3], t->GetPixel(2, 2));
}

TEST(Texture2DTest, SetPixelsRejectsWrongCountsAndBlocksOutside) {
  LogCapture log;
  Texture2D t(2, 2);
  const std::vector<Color> three(3, Color::White());
  EXPECT_FALSE(t.SetPixels(three));
  EXPECT_EQ(t.GetPixel(0, 0), Color(0, 0, 0, 0));
  const std::vector<Color> four(4, Color::White());
  // The count of four is right for a 2 x 2 block, so this is refused for its place alone: starting
  // at 1, it would reach column 3 of a texture two wide.
  EXPECT_FALSE(t.SetPixels(1, 1, 2, 2, four));
  EXPECT_TRUE(t.SetPixels(four));
  EXPECT_EQ(t.GetPixel(1, 1), Color::White());
  // Each of the two refusals logs one error, and the accepted call logs none.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(Texture2DTest, PngEncodeAndDecodeKeepPixelsAndOrientation) {
  auto t = Checker(5, 3);
  // PNG stores its rows from the top, while (0,0) here is the bottom left. Marking one corner
  // catches a flip made on only one side, and the half alpha shows that transparency is kept too.
  t->SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 0.5f));  // the bottom-left corner
  const std::vector<std::uint8_t> png = t->EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto back = Texture2D::FromImage(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width(), 5);
  EXPECT_EQ(back->Height(), 3);
  EXPECT_EQ(back->RawData(), t->RawData());
  EXPECT_EQ(back->GetPixel(0, 0), t->GetPixel(0, 0));
}

TEST(Texture2DTest, BadImageBytesLeaveTheTextureAsItWas) {
  LogCapture log;
  auto t = Checker(2, 2);
  const auto before = t->RawData();
  // These bytes begin like a PNG, so the decoder has to do more than look at the first few.
  const std::vector<std::uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(t->LoadImage(junk));
  EXPECT_FALSE(t->LoadImage({}));
  EXPECT_EQ(t->Width(), 2);
  EXPECT_EQ(t->RawData(), before);
  EXPECT_EQ(Texture2D::FromImage(junk), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadImage"));
}

// Found by the image fuzzer: a PNG whose first data chunk is empty.
TEST(Texture2DTest, APngWithAnEmptyDataChunkIsDecodedCleanly) {
  const std::vector<std::uint8_t> png{
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
      0x03, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00, 0x00, 0xd9, 0x4a, 0x22, 0xe8, 0x00, 0x00, 0x00, 0x00, 0x49,
      0x44, 0x41, 0x54, 0x78, 0x9c, 0x67, 0x5e, 0x64, 0x62, 0x86, 0x20, 0x06, 0x7e, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
      0xff, 0xef, 0x3f, 0x02, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  LogCapture log;
  auto t = Texture2D::FromImage(png);
  // The result is null and an error, not a partly filled texture.
  EXPECT_EQ(t, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot decode image"));
}

TEST(Texture2DTest, ReadPixelsCopiesFromTheActiveRenderTexture) {
  Engine engine;  // the active render texture is the engine's
  LogCapture log;
  Texture2D t(4, 4);
  RenderTexture::SetActive(nullptr);
  EXPECT_FALSE(t.ReadPixels(Rect(0, 0, 2, 2), 0, 0));

  auto target = std::make_shared<RenderTexture>(8, 8);
  target->Clear(Color::Blue());
  target->Pixels().Set(1, 1, Color::Red());
  RenderTexture::SetActive(target);
  // The source block starts at (1,1) and lands at (2,2), so everything moves by one: the red pixel
  // arrives at (2,2), and blue from (2,2) arrives at (3,3).
  EXPECT_TRUE(t.ReadPixels(Rect(1, 1, 2, 2), 2, 2));
  EXPECT_EQ(t.GetPixel(2, 2), Color::Red());
  EXPECT_EQ(t.GetPixel(3, 3), Color::Blue());
  EXPECT_EQ(t.GetPixel(0, 0), Color(0, 0, 0, 0));
  // Four pixels starting at 1 would end at 5 in a texture four wide. In the next call, 6 + 4 = 10
  // passes the source's 8. Neither read is clipped to fit.
  EXPECT_FALSE(t.ReadPixels(Rect(0, 0, 4, 4), 1, 1));  // does not fit the destination
  EXPECT_FALSE(t.ReadPixels(Rect(6, 6, 4, 4), 0, 0));  // outside the source
  RenderTexture::SetActive(nullptr);
}

TEST(RenderTextureTest, AntiAliasingAcceptsOnlyPowersOfTwoUpToEight) {
  LogCapture log;
  RenderTexture rt(16, 16, 16);
  for (int ok : {1, 2, 4, 8}) {
    rt.SetAntiAliasing(ok);
    EXPECT_EQ(rt.AntiAliasing(), ok);
  }
  rt.SetAntiAliasing(3);
  // A refused sample count falls back to 1; it does not keep the 8 set last in the loop.
  EXPECT_EQ(rt.AntiAliasing(), 1);
  EXPECT_FALSE(rt.IsCreated());
  // Called for its effect: the storage is created when the pixels are first asked for, not by the
  // constructor.
  rt.Pixels();
  EXPECT_TRUE(rt.IsCreated());
  rt.Release();
  EXPECT_FALSE(rt.IsCreated());
}

TEST(SpriteTest, CreateClipsToTheTextureAndNeedsOne) {
  LogCapture log;
  auto t = Checker(10, 10);
  t->SetName("flag");
  auto s = Sprite::Create(t, Rect(5, 5, 10, 10), Vector2(0.5f, 0.5f), 100.0f);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "flag");
  // The rectangle asks for 5 to 15 in both directions and is cut at the texture's edge of 10. The
  // pivot is a fraction of the clipped size, so 0.5 * 5 = 2.5.
  EXPECT_EQ(s->GetRect(), Rect(5, 5, 5, 5));
  EXPECT_EQ(s->PivotPixels(), Vector2(2.5f, 2.5f));
  EXPECT_EQ(Sprite::Create(nullptr), nullptr);
  auto full = Sprite::Create(t);
  EXPECT_EQ(full->GetRect(), Rect(0, 0, 10, 10));
  // Ten pixels measure 0.1 world units, which means 100 pixels per unit when none is given.
  EXPECT_EQ(full->WorldSize(), Vector2(0.1f, 0.1f));
}

TEST(Texture2DTest, OutsizedImagesAreRefusedBeforeDecoding) {
  LogCapture log;
  Texture2D small(2, 2);
  std::vector<std::uint8_t> png = small.EncodeToPNG();
  // The header's width and height (bytes 16..23) claim 10000 x 10000 pixels.
  const std::uint8_t huge[8] = {0, 0, 0x27, 0x10, 0, 0, 0x27, 0x10};
  // 0x2710 is 10000, high byte first as PNG requires. The header's checksum is not recomputed, so
  // the "too large" error shows that the size is judged before anything else rejects the file.
  std::copy(std::begin(huge), std::end(huge), png.begin() + 16);
  Texture2D t(1, 1);
  EXPECT_FALSE(t.LoadImage(png));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "too large"));
  EXPECT_EQ(t.Width(), 1);
}

TEST(Texture2DTest, DamagedImagesFailCleanly) {
  LogCapture log;
  auto source = Checker(8, 8);
  const std::vector<std::uint8_t> good = source->EncodeToPNG();
  // A fixed seed gives the same 200 damaged images on every run, so a failure can be repeated. The
  // unsigned arithmetic below wraps by definition.
  std::uint32_t seed = 777;
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> bytes = good;
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1103515245u + 12345u;
      // The position comes from the bits above the lowest eight and the new value from the top
      // eight. Positions may coincide, so a round changes at most four bytes.
      bytes[(seed >> 8) % bytes.size()] = static_cast<std::uint8_t>(seed >> 24);
    }
    Texture2D t(1, 1);
    // Damage may still leave a readable image, so both outcomes are accepted. What must hold is
    // consistency: either a full four bytes per pixel for the new size, or the old width of 1.
    if (t.LoadImage(bytes)) {
      EXPECT_EQ(t.RawData().size(), static_cast<std::size_t>(t.Width()) * static_cast<std::size_t>(t.Height()) * 4u);
    } else {
      EXPECT_EQ(t.Width(), 1);
    }
  }
}

// Sizes past what a graphics card takes (16384 a side) are refused before any pixels are
// allocated: a 2^20-square texture would ask for 4 TB.
TEST(Texture2DTest, OutsizedTexturesAreRefusedBeforeAllocating) {
  LogCapture log;
  Texture2D huge(1 << 20, 1 << 20);
  // A constructor cannot return failure, so a refused size becomes a usable 1 x 1 texture of four
  // bytes, plus an error in the log.
  EXPECT_EQ(huge.Width(), 1);
  EXPECT_EQ(huge.Height(), 1);
  EXPECT_EQ(huge.RawData().size(), 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture2D size"));
  Texture2D t(4, 4);
  // One past the limit on a single side is enough for refusal. Unlike the constructor,
  // Reinitialize can answer false and keeps the present 4 x 4 size.
  EXPECT_FALSE(t.Reinitialize(16385, 2));
  EXPECT_FALSE(t.Reinitialize(2, 1 << 30));
  EXPECT_EQ(t.Width(), 4);
  // The limit itself is allowed: 16384 x 1 pixels take 65536 bytes.
  EXPECT_TRUE(t.Reinitialize(16384, 1));
  EXPECT_EQ(t.RawData().size(), 16384u * 4u);

  RenderTexture target(1 << 20, 1 << 20, 24);
  // Render textures fall back to a single pixel in the same way.
  EXPECT_EQ(target.Width(), 1);
  EXPECT_EQ(target.Pixels().Bytes().size(), 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RenderTexture size"));
}
