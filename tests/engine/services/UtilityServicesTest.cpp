/*
 * Checks the smaller services and the way the engine drives them all. The first tests cover the
 * diagnostics console, PNG screenshots and the filter on opened links, each on its own. The later
 * ones go through Services and show that the headless versions are installed, that Reset()
 * restores defaults, and that engine.Step() delivers callbacks and moves tweens. An Engine is
 * created first wherever state is tied to its lifetime.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/services/DiagnosticsConsole.h"
#include "engine/services/HeadlessAdvertising.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/Services.h"
#include "engine/services/Tweening.h"
#include "engine/services/UrlOpener.h"

namespace engine {
namespace {

TEST(DiagnosticsConsoleTest, InitialiseOnceThenToggle) {
  Engine engine;  // the console's state lives with it
  // Toggling before Initialize() has no effect: it neither starts the console nor shows it.
  DiagnosticsConsole::Toggle();
  EXPECT_FALSE(DiagnosticsConsole::IsInitialized());
  EXPECT_FALSE(DiagnosticsConsole::IsVisible());
  DiagnosticsConsole::Initialize();
  EXPECT_TRUE(DiagnosticsConsole::IsInitialized());
  EXPECT_TRUE(DiagnosticsConsole::IsVisible());
  DiagnosticsConsole::Toggle();
  EXPECT_FALSE(DiagnosticsConsole::IsVisible());
  DiagnosticsConsole::Initialize();  // already started: unchanged
  EXPECT_FALSE(DiagnosticsConsole::IsVisible());
}

// Gives each test its own temporary folder, removed with the fixture. The name combines the random
// seed and the test name, so tests of one run do not write into each other's files.
class ScreenCaptureTest : public ::testing::Test {
 protected:
  ScreenCaptureTest() {
    folder = std::filesystem::temp_directory_path() /
             ("capture_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  ~ScreenCaptureTest() override { std::filesystem::remove_all(folder); }

  static std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode matters: the PNG signature contains \r\n, which text mode would change on
    // Windows.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  Engine engine;  // the capture's state lives with it
  std::filesystem::path folder;
};

TEST_F(ScreenCaptureTest, WritesATransparentPngOfTheScreenSize) {
  ScreenCapture::SetHeadlessScreenSize(512, 512);
  const auto path = folder / "Fighter_A.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshotWithTransparency(path.string()));
  const std::string png = ReadFile(path);
  // 33 bytes are the 8-byte signature and the complete IHDR chunk of 25, so the reads by index
  // below stay inside the string.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // IHDR: width and height big-endian, 8 bits, colour type 6 (RGBA).
  auto be32 = [&](std::size_t at) {
    // The casts keep bytes of 0x80 and above from turning negative where char is signed. The width
    // bytes 00 00 02 00 give 2 << 8 = 512.
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // The width starts at 16, after the signature, the chunk length and the chunk type; the height
  // follows at 20.
  EXPECT_EQ(be32(16), 512u);
  EXPECT_EQ(be32(20), 512u);
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], 6);
  EXPECT_EQ(ScreenCapture::CapturedPaths().back(), path.string());
}

TEST_F(ScreenCaptureTest, FrameSourceAndFailures) {
  ScreenCapture::SetFrameSource([] {
    CapturedImage image;
    image.width = 2;
    image.height = 1;
    // Four bytes for each pixel: an opaque red one and a fully transparent one, 8 bytes for 2 x 1.
    image.rgba = {255, 0, 0, 255, 0, 0, 0, 0};
    return image;
  });
  EXPECT_TRUE(ScreenCapture::CaptureScreenshotWithTransparency((folder / "a.png").string()));

  LogCapture capture;
  // The folder "missing" was never created, and the capture does not create it but fails.
  EXPECT_FALSE(ScreenCapture::CaptureScreenshotWithTransparency((folder / "missing" / "b.png").string()));
  // A 3 x 3 image needs 36 bytes and this one has 3, so it must be refused rather than read past
  // its end.
  ScreenCapture::SetFrameSource([] { return CapturedImage{3, 3, {1, 2, 3}}; });
  EXPECT_FALSE(ScreenCapture::CaptureScreenshotWithTransparency((folder / "c.png").string()));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  // Only "a.png" is listed; failed captures leave no path behind.
  EXPECT_EQ(ScreenCapture::CapturedPaths().size(), 1u);
}

TEST(UrlOpenerTest, OpensOnlyWebAndStoreLinks) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is compared without regard to case. An allowed scheme is not enough: a space or a
  // line break anywhere makes the link invalid.
  const Case cases[] = {
      {"https://example.test/rate", true},
      {"HTTP://example.test/", true},
      {"market://details?id=com.example.game", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.test/a b", false},
      {"https://example.test/\n", false},
      {"", false},
  };
  UrlOpener opener;
  LogCapture capture;
  for (const Case& c : cases) EXPECT_EQ(opener.OpenUrl(c.url), c.allowed) << c.url;
  EXPECT_EQ(opener.Opened().size(), 3u);
  // Each of the five refused links logs one warning.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 5u);

  // The store page escapes the id itself, so its space becomes %20, while OpenUrl() refuses a raw
  // space.
  EXPECT_TRUE(opener.OpenStorePage("com.example.other game"));
  EXPECT_EQ(opener.Opened().back(), "market://details?id=com.example.other%20game");
}

TEST(ServicesTest, HeadlessStandInsAreInstalledAndPumped) {
  Engine engine;  // the services live with it
  ASSERT_NE(Services::HeadlessAds(), nullptr);
  ASSERT_NE(Services::HeadlessAnalyticsService(), nullptr);
  ASSERT_NE(Services::HeadlessMessagingService(), nullptr);
  ASSERT_NE(Services::HeadlessGames(), nullptr);
  bool initialised = false;
  Services::Ads().Initialize([&] { initialised = true; });
  Services::Update(1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_TRUE(initialised);

  Services::Analytics().LogEvent("join_group", "group_id", "sceneLoad");
  // The event logged through the general interface appears in the headless service, so both
  // accessors lead to the same object.
  EXPECT_EQ(Services::HeadlessAnalyticsService()->EventsNamed("join_group").size(), 1u);

  Services::Device().systemMemorySizeMb = 2048;
  Services::Reset();
  EXPECT_EQ(Services::Device().systemMemorySizeMb, 4096);
  // The service is asked for again after Reset() instead of using a pointer kept from before it.
  EXPECT_TRUE(Services::HeadlessAnalyticsService()->Events().empty());
}

TEST(ServicesTest, CallbacksAndTweensRunInTheFrameLoop) {
  Engine engine;
  bool loaded = false;
  Services::Ads().LoadRewarded("unit", {},
                               [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = ad != nullptr; });
  float value = 0.0f;
  Tweening::Init();
  Tweening::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear);
  EXPECT_FALSE(loaded);
  // One step does both jobs: it delivers the load answer and moves the tween through 0.25 s of its
  // 0.5 s.
  engine.Step(0.25f);
  EXPECT_TRUE(loaded);
  EXPECT_FLOAT_EQ(value, 0.5f);
  Time::SetTimeScale(0.0f);
  engine.Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);  // scaled time stands still
  Time::SetTimeScale(1.0f);
  engine.Step(0.25f);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(ServicesTest, TweenLinkedToAnObjectEndsWithIt) {
  Engine engine;
  GameObject* bank = GameObject::Create("LightBank");
  float value = 0.0f;
  bool completed = false;
  Tweening::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)->SetLink(bank).OnComplete([&] {
    completed = true;
  });
  engine.Step(0.25f);
  EXPECT_GT(value, 0.0f);
  Object::Destroy(bank);
  engine.Step(0.25f);  // destroyed at the end of this frame
  // Sampled after the step because Destroy() takes effect at the end of the frame, so the tween
  // may still move during it.
  const float atDestroy = value;
  engine.Step(0.25f);
  // The steps add up to 1.25 s, more than the tween's 1 s. Without the link it would have finished
  // by now, which is what makes the checks below meaningful.
  engine.Step(0.5f);
  EXPECT_FLOAT_EQ(value, atDestroy);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweening::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
