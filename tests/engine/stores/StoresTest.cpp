#include "engine/core/Engine.h"
#include "engine/stores/Stores.h"

#include "tests/engine/stores/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(StoresTest, LayoutAndFlush) {
  testing::TempFolder temp;
  Engine engine;  // the stores live with it
  Stores::Open(temp.Path().string());
  ASSERT_TRUE(Stores::IsOpen());
  Stores::SaveFiles().Save("Current_GameMode.txt?tag=Name", "Career");
  Stores::Prefs().SetInt("Gold", 10);
  Stores::PlainPrefs().SetString("MenuScene", "MainMenu");
  EXPECT_TRUE(fs::exists(temp / "SaveFiles/Current_GameMode.txt"));
  EXPECT_TRUE(fs::exists(temp / "device_id"));
  EXPECT_FALSE(fs::exists(temp / "prefs.txt"));

  EXPECT_TRUE(Stores::FlushAll());
  EXPECT_EQ(PreferenceStore(temp / "prefs.txt").GetInt("Gold"), 10);
  EXPECT_FALSE(PreferenceStore(temp / "prefs.txt").HasKey("MenuScene"));  // the two stores are separate
  EXPECT_EQ(PreferenceStore(temp / "plain_prefs.txt").GetString("MenuScene"), "MainMenu");

  Stores::Prefs().SetInt("Gold", 11);
  std::string id = Stores::Device().Value();
  Stores::Close();  // flushes
  EXPECT_FALSE(Stores::IsOpen());
  EXPECT_EQ(PreferenceStore(temp / "prefs.txt").GetInt("Gold"), 11);

  Stores::Open(temp.Path().string());
  EXPECT_EQ(Stores::Device().Value(), id);
  EXPECT_EQ(Stores::SaveFiles().LoadString("Current_GameMode.txt?tag=Name").Value(), "Career");
  // Deleting every save file keeps the preferences and the device id.
  Stores::SaveFiles().DeleteAll();
  EXPECT_EQ(Stores::Prefs().GetInt("Gold"), 11);
  EXPECT_TRUE(fs::exists(temp / "device_id"));
  Stores::Close();
}

TEST(StoresTest, TheFrameLoopFlushesAtTheEndOfEachFrameAndOnPauseAndQuit) {
  testing::TempFolder temp;
  Engine engine;
  Stores::Open(temp.Path().string());  // attaches to the current engine
  Stores::AttachToEngine();            // a second attach adds no second set of hooks
  auto stored = [&](const char* key) { return PreferenceStore(temp / "prefs.txt").GetInt(key, -1); };

  Stores::Prefs().SetInt("Gold", 1);
  EXPECT_EQ(stored("Gold"), -1);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(stored("Gold"), 1);

  Stores::Prefs().SetInt("Gold", 2);
  engine.SendApplicationPause(true);
  EXPECT_EQ(stored("Gold"), 2);
  engine.SendApplicationPause(false);

  Stores::PlainPrefs().SetString("MenuScene", "Career");
  engine.Quit();
  EXPECT_EQ(PreferenceStore(temp / "plain_prefs.txt").GetString("MenuScene"), "Career");

  // Nothing pending: a frame writes nothing.
  fs::remove(temp / "prefs.txt");
  engine.Step(1.0f / 60.0f);
  EXPECT_FALSE(fs::exists(temp / "prefs.txt"));
  Stores::Close();
  engine.Step(1.0f / 60.0f);  // closed stores: the hooks do nothing
}

// Two devices in one process: each engine opens its own data folder, and its stores go (saved)
// with it.
TEST(StoresTest, EachEngineHasItsOwnDataFolder) {
  testing::TempFolder firstFolder;
  testing::TempFolder secondFolder;
  auto first = std::make_unique<Engine>();
  Stores::Open(firstFolder.Path().string());
  Stores::Prefs().SetInt("Gold", 1);
  const std::string firstDevice = Stores::Device().Value();
  {
    Engine second;
    EXPECT_FALSE(Stores::IsOpen());
    Stores::Open(secondFolder.Path().string());
    Stores::Prefs().SetInt("Gold", 2);
    EXPECT_NE(Stores::Device().Value(), firstDevice);
    first->MakeCurrent();
    EXPECT_EQ(Stores::Prefs().GetInt("Gold"), 1);
    EXPECT_EQ(Stores::Device().Value(), firstDevice);
    second.MakeCurrent();
    EXPECT_EQ(Stores::Prefs().GetInt("Gold"), 2);
  }
  EXPECT_EQ(PreferenceStore(secondFolder / "prefs.txt").GetInt("Gold"), 2) << "saved when its engine went";
  ASSERT_TRUE(Stores::IsOpen());
  EXPECT_EQ(Stores::Prefs().GetInt("Gold"), 1);
  first.reset();
  EXPECT_EQ(PreferenceStore(firstFolder / "prefs.txt").GetInt("Gold"), 1);
}

}  // namespace
}  // namespace engine
