/*
 * Checks the start-up settings and storage: log stack traces, finding and probing the data folder,
 * saving files into it, the quality preference and the render scale derived from it. Several of
 * these touch state that lasts beyond a test, such as the application settings, the log flags and
 * the device description, so it is put back afterwards. The data folder list is built on first use
 * and then kept for the engine's life, which is why the settings must name the folder before
 * anything asks for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/presentation/AI_Options.h"
#include "game/shell/BuildLogSettings.h"
#include "game/shell/CheckDataPath.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/game/shell/ShellSceneFixture.h"

namespace fs = std::filesystem;
using game::AI_Options;
using game::CheckDataPath;

namespace {

class StartupTest : public gametest::ShellSceneTest {
 protected:
  // The settings are copied before UseDataFolder replaces them. The data folder is just named
  // here, not created; the code under test has to make it.
  StartupTest() : previous_(engine::AppSettings::Current()) { UseDataFolder(DataPath() / "data"); }
  // Stack traces go back on for the two levels that a test turns off, as the log settings are
  // static and would otherwise reach later tests.
  ~StartupTest() override {
    engine::AppSettings::Apply(previous_);
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning}) engine::Log::SetStackTrace(level, true);
  }
  void UseDataFolder(const fs::path& folder) {
    // Starts from the saved settings, so a second call replaces the folder and changes nothing
    // else.
    engine::AppSettings settings = previous_;
    settings.persistentDataPath = folder.string();
    engine::AppSettings::Apply(settings);
  }
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  static std::string Read(const fs::path& path) {
    // Binary mode keeps the bytes as written, with no newline translation; a file that cannot be
    // opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

 private:
  engine::AppSettings previous_;
};

TEST_F(StartupTest, LogSettingsDropStackTracesOfInfoAndWarningsOnly) {
  game::BuildLogSettings::DisableLogStackTraces();
  EXPECT_FALSE(engine::Log::StackTrace(engine::LogLevel::Info));
  EXPECT_FALSE(engine::Log::StackTrace(engine::LogLevel::Warning));
  EXPECT_TRUE(engine::Log::StackTrace(engine::LogLevel::Error));
}

TEST_F(StartupTest, TheOnlyCandidateIsTheEnginesDataFolderMadeWhenItsParentExists) {
  const auto& paths = CheckDataPath::persistentDataPaths();
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(fs::path(paths[0]), DataPath() / "data");
  EXPECT_TRUE(fs::is_directory(DataPath() / "data")) << "made: its parent exists";
  EXPECT_EQ(CheckDataPath::persistentDataPath(), paths[0]);
  UseDataFolder(DataPath() / "elsewhere");
  EXPECT_EQ(CheckDataPath::persistentDataPaths(), paths) << "built once per run";
  EXPECT_TRUE(fs::is_empty(DataPath() / "data")) << "the writability probe leaves nothing behind";
}

TEST_F(StartupTest, TheWritabilityProbeLeavesTheSeededDrawsAlone) {
  // The same seed must give the same first number with and without the probe in between. A probe
  // that drew from this generator, say for a file name, would shift the sequence.
  engine::Random::InitState(7);
  const std::uint32_t first = engine::Random::NextUInt();
  engine::Random::InitState(7);
  EXPECT_TRUE(CheckDataPath::IsDirectoryWritable(DataPath().string()));
  EXPECT_EQ(engine::Random::NextUInt(), first);
}

TEST_F(StartupTest, CandidateWithoutItsParentIsSkippedUnmade) {
  engine::LogCapture capture;
  std::vector<std::string> components;
  // relative_path drops the root, so the parts hold plain folder names; the result compared below
  // is nevertheless the absolute path, with the root put back.
  for (const auto& part : (DataPath() / "no-parent" / "files").relative_path()) components.push_back(part.string());
  // The parent, no-parent, is missing, so neither folder is made. Dropping the last part makes
  // no-parent itself the candidate; its parent exists, so it is created and returned.
  EXPECT_FALSE(CheckDataPath::GetPersistentDataPath(components));
  EXPECT_FALSE(fs::exists(DataPath() / "no-parent"));
  components.pop_back();
  EXPECT_EQ(CheckDataPath::GetPersistentDataPath(components), (DataPath() / "no-parent").string());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "creating directory: "));
}

TEST_F(StartupTest, ProbeLogsAndMakesMyFolder) {
  engine::LogCapture capture;
  GetEngine();
  engine::GameObject::Create("Probe")->AddComponent<CheckDataPath>();
  StepFrame();
  EXPECT_TRUE(fs::is_directory(DataPath() / "data" / "MY FOLDER"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, (DataPath() / "data").string()));
  StepFrame();
  EXPECT_TRUE(fs::is_empty(DataPath() / "data" / "MY FOLDER"));
}

TEST_F(StartupTest, SaveDataReplacesAnExistingCopyOnlyWhenTheNewOneIsComplete) {
  EXPECT_FALSE(CheckDataPath::GetPersistentFile(""));
  EXPECT_FALSE(CheckDataPath::GetPersistentFile("Saves/slot.bin"));
  // The Saves folder does not exist yet, so saving has to create it too.
  ASSERT_TRUE(CheckDataPath::SaveData("Saves/slot.bin", Bytes("first")));
  const fs::path slot = DataPath() / "data" / "Saves" / "slot.bin";
  EXPECT_EQ(Read(slot), "first");
  EXPECT_EQ(CheckDataPath::GetPersistentFile("Saves/slot.bin"), slot.string());
  ASSERT_TRUE(CheckDataPath::SaveData("Saves/slot.bin", Bytes("second")));
  EXPECT_EQ(Read(slot), "second");

  // A write that cannot finish (its temporary file cannot be made) keeps the old copy.
  fs::create_directory(CheckDataPath::PartialPath(slot.string()));
  // A directory now occupies the name of the temporary file, so the new bytes cannot be written
  // there. The finished file is replaced after that step, so the second text survives.
  engine::LogCapture capture;
  EXPECT_FALSE(CheckDataPath::SaveData("Saves/slot.bin", Bytes("third")));
  EXPECT_EQ(Read(slot), "second");
  // One warning names the file that failed, another reports that no folder worked at all.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning) >= 2, true);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "couldn't save data to: " + slot.string()));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "couldn't save data to any persistent data path"));
  // The third argument is the first list index to try; the list has a single entry, at index 0.
  EXPECT_FALSE(CheckDataPath::SaveData("Saves/other.bin", Bytes("x"), 1)) << "no folder from index 1 on";
}

TEST_F(StartupTest, QualityMigrationAndFirstRunDefault) {
  struct Case {
    int version, stored, expected;
  };
  // Each case is version, stored value, expected value. Under version 0 a 3 becomes 2, and under
  // version 1 a 2 becomes 1, while the 4 and the 1 stay. The version is then written as 2, whose
  // values are left alone, so a migrated 3 is not lowered a second time by the next call.
  for (const Case& c : {Case{0, 3, 2}, Case{1, 2, 1}, Case{0, 4, 4}, Case{1, 1, 1}, Case{2, 3, 3}, Case{2, 2, 2}}) {
    Prefs().SetInt("Options_QualityVersion", c.version);
    Prefs().SetInt("Options_QualitySetting", c.stored);
    AI_Options::EnsureQualitySetting();
    EXPECT_EQ(Prefs().GetInt("Options_QualitySetting"), c.expected) << c.version << "/" << c.stored;
    EXPECT_EQ(Prefs().GetInt("Options_QualityVersion"), 2);
  }
  struct Device {
    int memory;
    const char* gpu;
    int quality;
  };
  engine::DeviceInfo& device = engine::Services::Device();
  // The device description is shared, so it is copied here and restored after the loop.
  const engine::DeviceInfo saved = device;
  // Deleting the stored quality brings the first-run choice: 2 for the PowerVR Rogue chip or for
  // 4096 MB, and 1 for the other two. The last case shows that a plain lower-case powervr does not
  // count as that chip.
  for (const Device& d : {Device{8192, "PowerVR Rogue GE8320", 2}, Device{8192, "Adreno 640", 1},
                          Device{4096, "Adreno 640", 2}, Device{8192, "powervr", 1}}) {
    device.systemMemorySizeMb = d.memory;
    device.graphicsDeviceName = d.gpu;
    Prefs().DeleteKey("Options_QualitySetting");
    AI_Options::EnsureQualitySetting();
    EXPECT_EQ(Prefs().GetInt("Options_QualitySetting"), d.quality) << d.gpu << " " << d.memory;
  }
  device = saved;
}

TEST_F(StartupTest, RenderScaleFollowsTheQualityInTheScaledScenesOnly) {
  EXPECT_EQ(AI_Options::RenderScaleFor(1), 0.75f);
  EXPECT_EQ(AI_Options::RenderScaleFor(2), 0.4f);
  EXPECT_EQ(AI_Options::RenderScaleFor(3), 0.25f);
  EXPECT_EQ(AI_Options::RenderScaleFor(4), 1.0f);
  // Levels outside 1 to 4, such as 0 and 9, fall back to the scale of level 1.
  EXPECT_EQ(AI_Options::RenderScaleFor(0), 0.75f);
  EXPECT_EQ(AI_Options::RenderScaleFor(9), 0.75f);
  EXPECT_TRUE(AI_Options::IsScaledScene("Celebration WAR ZONE"));
  EXPECT_FALSE(AI_Options::IsScaledScene("celebrationscene"));

  AI_Options::ApplyRenderScaleOnSceneLoad();
  // Version 2 keeps the stored 3 from being migrated; under version 0 it would become 2 and give a
  // scale of 0.4, not 0.25.
  Prefs().SetInt("Options_QualityVersion", 2);
  Prefs().SetInt("Options_QualitySetting", 3);
  Enter("MMA_GameScene");
  EXPECT_FLOAT_EQ(engine::RenderSettings::RenderScale(), 0.25f);
  Enter("MainMenu");
  EXPECT_FLOAT_EQ(engine::RenderSettings::RenderScale(), 1.0f);
  // Quality 0 under version 0 would be rewritten if the additive load ran the quality check. It
  // stays 0 there, and the Enter that follows replaces it.
  Prefs().SetInt("Options_QualitySetting", 0);
  Prefs().SetInt("Options_QualityVersion", 0);
  engine::SceneManager::LoadScene("MMA_GameScene", engine::LoadSceneMode::Additive);
  EXPECT_FLOAT_EQ(engine::RenderSettings::RenderScale(), 1.0f) << "additive loads change nothing";
  EXPECT_EQ(Prefs().GetInt("Options_QualitySetting"), 0);
  Enter("MMA_GameScene");
  EXPECT_EQ(Prefs().GetInt("Options_QualityVersion"), 2);
  EXPECT_NE(Prefs().GetInt("Options_QualitySetting"), 0) << "first-run default on the load";
}

}  // namespace

namespace {

// Runs without the fixture, as each pass makes its own engine. The settings are applied before the
// engine is made, and the engine ends with the pass, so the second pass finds no list left over
// and builds one for its own folder.
TEST(CheckDataPathState, TheFolderListIsBuiltOncePerEngine) {
  engine::TempDirectory folder;
  const engine::AppSettings previous = engine::AppSettings::Current();
  engine::AppSettings settings = previous;
  for (const char* name : {"first", "second"}) {
    settings.persistentDataPath = (folder.Path() / name).string();
    engine::AppSettings::Apply(settings);
    engine::Engine engine;
    ASSERT_EQ(CheckDataPath::persistentDataPaths().size(), 1u);
    EXPECT_EQ(fs::path(CheckDataPath::persistentDataPaths()[0]).filename(), name);
  }
  engine::AppSettings::Apply(previous);
}

}  // namespace
