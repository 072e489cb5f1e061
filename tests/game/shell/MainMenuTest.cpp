/*
 * Checks the main menu in two layers: single components on bare objects, then the whole registered
 * scene reached by object paths. The link between steps is stored state: a component or button
 * writes the game mode, map or a wallet into the save-file or preference store, and the test reads
 * it back or looks at which objects became active. Scene tests therefore fill the stores before
 * entering "MainMenu", since the scene takes its starting state from them. Time moves only when a
 * test steps frames or seconds, so delayed reveals and scene changes are checked on both sides of
 * a step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"
#include "game/shell/ChangeGameMode.h"
#include "game/shell/MainMenu.h"
#include "game/shell/MapGameModes.h"
#include "game/shell/PanelSwitcher.h"
#include "game/shell/reset_GoldStore.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::GameModeFile;

namespace {

class MainMenuTest : public gametest::ShellSceneTest {
 protected:
  // Objects start inactive so that a later true ActiveSelf can only come from the code under test.
  static GameObject* Hidden(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
  static std::vector<engine::Ref<GameObject>> Pages(const std::string& prefix, int count) {
    std::vector<engine::Ref<GameObject>> pages;
    for (int i = 0; i < count; ++i) pages.push_back(Hidden(prefix + std::to_string(i)));
    return pages;
  }
  // Which page of a list is shown (-1 for none; -2 for more than one).
  static int Shown(const std::vector<engine::Ref<GameObject>>& pages) {
    // The first active page stores its index and a further one turns the result into -2, which
    // then sticks because it is no longer -1. With pages 0 and 2 active the value goes -1, 0, -2,
    // and a third active page would leave it at -2.
    int shown = -1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (pages[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
  }
};

TEST_F(MainMenuTest, TheMenuResetsAStoredModeButWritesNoneOnAFirstStart) {
  // No frame is stepped in this test, so both outcomes must already be settled when AddComponent
  // returns. The first menu finds no stored mode and leaves the store empty; the second finds
  // "Career" and replaces it.
  GameObject::Create("Menu")->AddComponent<game::MainMenu>();
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("Current_GameMode.txt"));
  GameModeFile::Write("Career");
  GameObject::Create("Menu")->AddComponent<game::MainMenu>();
  EXPECT_EQ(GameModeFile::Read(), "QuickFight");
}

TEST_F(MainMenuTest, PlayRevealsTheModeButtonsAfterASecond) {
  auto* menu = GameObject::Create("Menu")->AddComponent<game::MainMenu>();
  menu->quickFightBtn = Hidden("QF");
  menu->quickBrawlBtn = Hidden("QB");
  menu->SelectQFGameMode();
  // The two steps bracket the one-second delay: 0.95 s is still too early, and 0.95 + 0.1 = 1.05 s
  // is just past it.
  StepSeconds(0.95f);
  EXPECT_FALSE(menu->quickFightBtn->ActiveSelf());
  StepSeconds(0.1f);
  EXPECT_TRUE(menu->quickFightBtn->ActiveSelf());
  EXPECT_TRUE(menu->quickBrawlBtn->ActiveSelf());
}

TEST_F(MainMenuTest, ModeChoiceShowsTheStoredQuickModeAndCyclesOnItsOwnCounter) {
  // The entry number indexes both the mode names and the sprites, so one value checks that the two
  // lists stay in step.
  struct Case {
    const char* stored;
    std::size_t entry;
    bool brawlingShown;
  };
  auto sprite = [] { return engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2)); };
  const auto sprites = std::vector{sprite(), sprite()};
  // "Career" is a real mode but not one of the two listed here, so it falls back to entry 0, and
  // so does having no stored mode at all. In both cases the fallback is also written to the store.
  for (const Case& c : {Case{"QuickBrawl", 1, true}, Case{"Career", 0, false}, Case{"", 0, false}}) {
    SCOPED_TRACE(c.stored);
    // Each pass ends with "QuickBrawl" stored. Without this wipe the last case, which writes
    // nothing, would start from that leftover and show entry 1.
    engine::Stores::SaveFiles().DeleteAll();
    if (*c.stored) GameModeFile::Write(c.stored);
    GameObject* go = GameObject::Create("Mode");
    auto* mode = go->AddComponent<game::ChangeGameMode>();
    mode->gameMode = go->AddComponent<engine::Image>();
    mode->gameModesString = {"QuickFight", "QuickBrawl"};
    mode->gameModesSprite = sprites;
    auto* brawling = go->AddComponent<game::PanelSwitcher>();
    brawling->panelA = {Hidden("Brawling")};
    mode->GOS = brawling;
    // The fields are filled in after AddComponent, so choosing the entry has to wait for this
    // first frame.
    StepFrame();
    EXPECT_EQ(mode->currentGameMode, mode->gameModesString[c.entry]);
    EXPECT_EQ(GameModeFile::Read(), mode->gameModesString[c.entry]);
    EXPECT_EQ(mode->gameMode->GetSprite(), sprites[c.entry]);
    EXPECT_EQ(brawling->panelA[0]->ActiveSelf(), c.brawlingShown);

    std::vector<std::string> cycle;
    // The cycle does not continue from the shown entry. Its counter starts at 0 and steps 1, 0, 1,
    // so in the "QuickBrawl" case the first press gives "QuickBrawl" again rather than moving to
    // "QuickFight".
    for (int i = 0; i < 3; ++i) {
      mode->ChangeQFMode();
      cycle.push_back(GameModeFile::Read());
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"QuickBrawl", "QuickFight", "QuickBrawl"}));
    EXPECT_EQ(brawling->panelA[0]->ActiveSelf(), c.brawlingShown) << "the cycle leaves the brawling objects";
    // Unlike the cycle, the two direct choices switch the brawling objects as well as the stored
    // mode. Going to quick fight first makes the following reveal meaningful whatever state the
    // case began in.
    mode->ChangeQuickFightMode();
    EXPECT_FALSE(brawling->panelA[0]->ActiveSelf());
    EXPECT_EQ(GameModeFile::Read(), "QuickFight");
    mode->ChangeBRAWLINGMode();
    EXPECT_TRUE(brawling->panelA[0]->ActiveSelf());
    EXPECT_EQ(GameModeFile::Read(), "QuickBrawl");
  }
}

TEST_F(MainMenuTest, MapPagesWrapBothWaysAndStayClampedToTheShorterList) {
  GameModeFile::Write("QuickFight");
  auto* maps = GameObject::Create("Maps")->AddComponent<game::MapGameModes>();
  // Both lists start in the opposite state to what quick fight needs, so the first frame has to
  // show one and hide the other.
  maps->mapList = {Hidden("Regular"), GameObject::Create("Brawling")};
  maps->regularMapPages = Pages("R", 3);
  maps->brawlingMapPages = Pages("B", 2);
  StepFrame();
  EXPECT_TRUE(maps->mapList[0]->ActiveSelf());
  EXPECT_FALSE(maps->mapList[1]->ActiveSelf());

  // The counter starts at 0, so a step left wraps to 2, the last of three pages, and the step
  // right wraps back to 0.
  maps->SwitchLeft();
  EXPECT_EQ(Shown(maps->regularMapPages), 2) << "left from the first shows the last";
  maps->SwitchRight();
  EXPECT_EQ(Shown(maps->regularMapPages), 0) << "right from the last shows the first";
  maps->SwitchLeft();  // counter 2, past the brawling list's end

  GameModeFile::Write("QuickBrawl");
  // One counter serves both lists. It stands at 2, which is no valid index for two brawling pages,
  // but stepping left first gives 1, which is. The regular page shown before must be hidden as
  // well.
  maps->SwitchLeft();  // 1 on the brawling list
  EXPECT_EQ(Shown(maps->brawlingMapPages), 1);
  EXPECT_EQ(Shown(maps->regularMapPages), -1);
  GameModeFile::Write("QuickFight");
  maps->SwitchLeft();
  maps->SwitchLeft();  // counter 2 again
  GameModeFile::Write("QuickBrawl");
  // Here the step alone is not enough: 3 - 1 = 2 is still beyond the last brawling index, so the
  // counter itself is clamped to 1 and not just the page shown.
  maps->mapCounter = 3;
  maps->SwitchLeft();
  EXPECT_EQ(Shown(maps->brawlingMapPages), 1) << "a step left from beyond the end shows the last page";
  EXPECT_EQ(maps->mapCounter, 1);

  // A mode outside the quick pair owns neither list, so a step hides the pages instead of choosing
  // one.
  GameModeFile::Write("Career");
  maps->SwitchRight();
  EXPECT_EQ(Shown(maps->regularMapPages), -1);
  EXPECT_EQ(Shown(maps->brawlingMapPages), -1);
  maps->SwitchLeft();
  EXPECT_EQ(Shown(maps->brawlingMapPages), -1);
}

// In contrast to the menu component, this one writes the mode even when none was stored before.
TEST_F(MainMenuTest, GoldStoreResetWritesTheQuickFightAlways) {
  GameObject::Create("Store")->AddComponent<game::reset_GoldStore>();
  StepFrame();
  EXPECT_EQ(GameModeFile::Read(), "QuickFight");
}

class MainMenuSceneTest : public MainMenuTest {
 protected:
  // Scenes are loaded by name, so they have to be registered before a test body enters one.
  MainMenuSceneTest() { game::ShellScenes::Register(); }
  // An object of the menu's canvas by its path below "Canvas", shown or not.
  static GameObject* At(const std::string& path) {
    GameObject* canvas = GameObject::Find("Canvas");
    // A missing canvas or path gives null. Most callers use the result directly, so their paths
    // must match the scene's object names exactly.
    engine::Transform* found =
        canvas ? game::TransformDeepChildExtension::FindDeepChild(canvas->GetTransform(), path) : nullptr;
    return found ? &found->GetGameObject() : nullptr;
  }
  static engine::Button* ButtonAt(const std::string& path) {
    GameObject* go = At(path);
    return go ? go->GetComponent<engine::Button>() : nullptr;
  }
};

TEST_F(MainMenuSceneTest, AfterTheFirstFightTheMenuShowsItsPopupsAndLeadsToAFight) {
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  Enter("MainMenu");
  // Passes when no mode is stored or when the stored one is the quick fight; only another stored
  // mode fails.
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists(GameModeFile::Address) && GameModeFile::Read() != "QuickFight");
  EXPECT_TRUE(At("Tutorial Offer")->ActiveSelf());
  EXPECT_TRUE(At("Multiplayer Question")->ActiveSelf());
  EXPECT_FALSE(At("Sync Panel")->ActiveSelf());
  ButtonAt("Tutorial Offer/No")->Press();
  ButtonAt("Multiplayer Question/Yes")->Press();
  EXPECT_TRUE(At("Sync Panel")->ActiveSelf());
  // The default of -1 tells an answer stored as 0 apart from a key that was never written.
  EXPECT_EQ(engine::Stores::Prefs().GetInt(game::FirstFight::TutorialPanelKey, -1), 0);
  EXPECT_EQ(engine::Stores::Prefs().GetInt(game::FirstFight::MultiplayerPanelAnsweredKey), 1);

  // Press on the button itself works although the sync panel is still open; blocking by a pop-up
  // matters only to presses that go through the UI driver or an input script.
  ButtonAt("Main Menu/Maps/Regular Maps/Page 1/MidArena")->Press();
  EXPECT_EQ(engine::Stores::Prefs().GetString("Map"), "MidArena");
  ButtonAt("Main Menu/Play")->Press();
  StepSeconds(1.1f);
  ASSERT_TRUE(At("Main Menu/Quick Brawl")->ActiveSelf());
  ButtonAt("Main Menu/Quick Brawl")->Press();
  EXPECT_EQ(GameModeFile::Read(), "QuickBrawl");
  EXPECT_TRUE(At("Loading Screen")->ActiveSelf());
  // The press shows the loading screen at once, while the scene change needs the following frames.
  StepFrames(2);
  EXPECT_EQ(Active(), "CharacterScene") << "the fighter selection";
  EXPECT_EQ(engine::Stores::PlainPrefs().GetString("MenuScene"), "MainMenu");
}

TEST_F(MainMenuSceneTest, AFirstStartMakesMyFolderAndTheModeToggleWritesTheQuickFight) {
  engine::AppSettings previous = engine::AppSettings::Current();
  // The settings are shared by the whole process, so a copy is changed and the earlier ones are
  // put back at the end.
  engine::AppSettings settings = previous;
  settings.persistentDataPath = DataPath().string();
  engine::AppSettings::Apply(settings);
  // Loading without stepping a frame leaves a moment in which the menu exists but the mode toggle
  // has not yet written its entry.
  engine::SceneManager::LoadScene("MainMenu");
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("Current_GameMode.txt")) << "the menu itself writes none";
  StepFrame();
  EXPECT_EQ(GameModeFile::Read(), "QuickFight") << "the mode toggle shows and writes its first entry";
  EXPECT_TRUE(std::filesystem::is_directory(DataPath() / "MY FOLDER"));
  EXPECT_TRUE(At("Multiplayer Question")->ActiveSelf());
  EXPECT_FALSE(At("Tutorial Offer")->ActiveSelf());
  engine::AppSettings::Apply(previous);
}

TEST_F(MainMenuSceneTest, AFirstVisitGrantsTheStartingWalletsAndMakesThePlayersFighters) {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  // The content folder is taken from the environment, or from the working directory when the
  // variable is unset. It must be set before content is registered and the scene entered.
  engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
  game::GameSetup::RegisterContent();  // the custom fighters' templates
  Enter("MainMenu");
  // Coins are grouped with a dot at the thousands, so 2500 reads "2.500" while 100 stays as it is.
  for (const auto& [display, text] : {std::pair<const char*, const char*>{"Gold", "100"}, {"Coins", "2.500"}}) {
    GameObject* object = At(std::string("All_GlobalPoints_Prefab/") + display);
    ASSERT_NE(object, nullptr) << display;
    EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), text) << display;
  }
  auto& saves = engine::Stores::SaveFiles();
  for (const char* fighter : {"My_LW_Fighter", "My_Multiplayer_Fighter"}) {
    EXPECT_TRUE(saves.Exists(std::string(fighter) + ".txt?tag=Name")) << fighter;
    EXPECT_TRUE(saves.Exists(std::string("ALL_MY_FIGHTERS.txt?tag=") + fighter)) << fighter;
  }
  // A second visit grants nothing.
  Enter("MainMenu");
  // A repeated grant would raise the amount above 2.500.
  EXPECT_EQ(At("All_GlobalPoints_Prefab/Coins")->GetComponent<engine::Text>()->GetText(), "2.500");
}

TEST_F(MainMenuSceneTest, TheCurrencyBarShowsEveryWallet) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("VeryFirstTime", 1);  // a later visit: no first-run grant
  prefs.SetInt("Gold", 100);
  prefs.SetInt("Silver", 2620);
  prefs.SetInt("AbillityPoints", 1500);
  prefs.SetInt("MultiplayerAbillityPoints", 30);
  prefs.SetInt("Boosts", 12000);
  prefs.SetInt("PermanentBoosts", 2);
  GameModeFile::Write("QuickFight");
  Enter("MainMenu");
  // Display names differ from the stored keys in places: "Silver" appears under Coins, "Boosts"
  // under Boost and "PermanentBoosts" under PermanentBoost.
  const std::pair<const char*, const char*> shown[] = {
      {"Gold", "100"},         {"Coins", "2.620"}, {"AbillityPoints", "1.500"}, {"MultiplayerAbillityPoints", "30"},
      {"Boost", "12000"},  // the boost wallet shows plain digits
      {"PermanentBoost", "2"},
  };
  for (const auto& [display, text] : shown) {
    GameObject* object = At(std::string("All_GlobalPoints_Prefab/") + display);
    ASSERT_NE(object, nullptr) << display;
    EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), text) << display;
  }
  const std::vector<std::string>& lines = game::Transcript::Current().Lines();
  // Only the end of the line is compared, so anything the transcript puts in front of the message
  // does not matter.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.ends_with("Counter Silver: 2.620"); }));
}

TEST_F(MainMenuSceneTest, TheLevelBarShowsTheLevelAndALevelUpOpensTheLockedEntryAtOnce) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("VeryFirstTime", 1);
  prefs.SetInt(game::FirstFight::MultiplayerPanelAnsweredKey, 1);  // no first-launch pop-ups
  prefs.SetInt("Experience", 300);
  prefs.SetInt("Experience_Level", 1);
  Enter("MainMenu");
  EXPECT_EQ(At("All_GlobalPoints_Prefab/XP")->GetComponent<engine::Text>()->GetText(), "1");
  if (At("Sync Panel")->ActiveSelf()) ButtonAt("Sync Panel/Close")->Press();
  ButtonAt("Main Menu/Play")->Press();
  StepSeconds(1.1f);
  std::string why;
  // CanPress is asked instead of pressing because it reports what stands in the way, here the
  // level lock lying over the entry at level 1.
  EXPECT_FALSE(engine::UiDriver::CanPress("Main Menu/Quick Brawl", &why));
  EXPECT_NE(why.find("Level Lock"), std::string::npos) << why;
  EXPECT_TRUE(engine::UiDriver::CanPress("Main Menu/Quick Fight"));

  // 700 experience shows as 200 of 600 at level 2, so 500 went into reaching that level; the
  // earlier 300 was short of it. The level is raised on entering the menu, not when the value is
  // stored.
  prefs.SetInt("Experience", 700);
  Enter("MainMenu");
  EXPECT_EQ(At("All_GlobalPoints_Prefab/XP")->GetComponent<engine::Text>()->GetText(), "2");
  EXPECT_TRUE(At("Level Up")->ActiveSelf());
  EXPECT_EQ(At("Level Up/Progress")->GetComponent<engine::Text>()->GetText(), "200/600");
  EXPECT_EQ(At("All_GlobalPoints_Prefab/Gold")->GetComponent<engine::Text>()->GetText(), "100");
  ButtonAt("Level Up/Close")->Press();
  if (At("Sync Panel")->ActiveSelf()) ButtonAt("Sync Panel/Close")->Press();
  ButtonAt("Main Menu/Play")->Press();
  StepSeconds(1.1f);
  EXPECT_TRUE(engine::UiDriver::CanPress("Main Menu/Quick Brawl", &why)) << why;
}

}  // namespace

// The mode entries besides the quick pair are shown at once; an entry with a route asks the
// router where its mode stands after writing the mode.
TEST_F(MainMenuSceneTest, TheCareerAndLeagueEntriesAreShownAndLeagueGoesByItsRoute) {
  Enter("MainMenu");
  ASSERT_NE(At("Main Menu/Career"), nullptr);
  EXPECT_TRUE(At("Main Menu/Career")->ActiveSelf());
  EXPECT_TRUE(At("Main Menu/League")->ActiveSelf());
  EXPECT_FALSE(At("Main Menu/Quick Fight")->ActiveSelf()) << "the quick pair waits for play";
  ButtonAt("Main Menu/League")->Press();
  EXPECT_EQ(GameModeFile::Read(), "CyberLeague");
  // The route depends on the saved league fighter: without a name in its file the entry leads to
  // the fighter choice, and once one is saved below, the same press opens the league itself.
  StepFrames(2);
  EXPECT_EQ(Active(), "League_Fighter") << "no league fighter picked yet";

  engine::Stores::SaveFiles().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  Enter("MainMenu");
  ButtonAt("Main Menu/League")->Press();
  StepFrames(2);
  EXPECT_EQ(Active(), "League");

  Enter("MainMenu");
  ButtonAt("Main Menu/Career")->Press();
  EXPECT_EQ(GameModeFile::Read(), "Career");
  StepFrames(2);
  EXPECT_EQ(Active(), "Career");
}
