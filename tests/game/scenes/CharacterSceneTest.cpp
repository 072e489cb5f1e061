#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/roster/SelectionScene.h"
#include "game/scenes/CharacterScene.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/game/support/TempStores.h"

namespace {

using game::FighterStats;
using game::SelectionScene;

// The quick-fight roster of the repository's content, in the loader's order: side 2's list.
const std::vector<std::string> kRoster{"DarioVelk",      "IvoBrankov", "JonahKrell",  "KenjiMorrow", "LioSantanez",
                                       "MarcusOyelaran", "OrenHale",   "RickyValdez", "SamuTalavi",  "TomasArdeni"};

class CharacterSceneTest : public engine::HeadlessTest {
 protected:
  CharacterSceneTest() {
    game::CharacterScene::Register();
    for (const char* scene : {"MainMenu", "MMA_GameScene"}) engine::SceneManager::RegisterScene(scene, [] {});
  }

  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }

  // Owns the fighter; with a save file made from its template, changed by `edit`.
  template <class Edit>
  void Own(const std::string& name, Edit edit) {
    Saves().Save("ALL_MY_FIGHTERS.txt?tag=" + name, name);
    auto* templ = engine::Resources::Load<FighterStats>("Fighters/" + name);
    ASSERT_NE(templ, nullptr) << name;
    FighterStats saved = *templ;
    edit(saved);
    ASSERT_TRUE(game::FighterSaveFile::Write(saved, name, true));
  }
  void OwnWithoutFile(const std::string& name) { Saves().Save("ALL_MY_FIGHTERS.txt?tag=" + name, name); }

  SelectionScene* Open(const std::string& mode = "QuickFight") {
    if (!mode.empty()) game::GameModeFile::Write(mode);
    engine::SceneManager::LoadScene(game::CharacterScene::Name);
    StepFrames(2);
    selection = engine::GameObject::Find(game::CharacterScene::SelectionObject)->GetComponent<SelectionScene>();
    return selection;
  }

  static std::string Label(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find("Canvas/" + path);
    return object != nullptr ? object->GetComponent<engine::Text>()->GetText() : "<missing " + path + ">";
  }
  static void Press(const std::string& button) {
    std::string why;
    ASSERT_TRUE(engine::UiDriver::Press("Controls/" + button, &why)) << why;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry->GetComponent<FighterStats>()->Name);
    return names;
  }
  std::string Side1() const { return selection->Script_Prefab_Player1 ? selection->Script_Prefab_Player1->Name : ""; }
  std::string Side2() const { return selection->Script_Prefab_Player2 ? selection->Script_Prefab_Player2->Name : ""; }

  gametest::TempStores stores;
  SelectionScene* selection = nullptr;
};

TEST_F(CharacterSceneTest, TheStoredPairIsShownWithItsLabelsAndModels) {
  Prefs().SetString("Player1", "RickyValdez");
  Prefs().SetString("Player2", "JonahKrell");
  Open();
  ASSERT_TRUE(selection->Enabled()) << "the roster switches the selection on";
  EXPECT_EQ(Names(selection->Light_Weight_list_Player2), kRoster);
  EXPECT_EQ(Names(selection->Light_Weight_list), kRoster) << "nothing owned: side 1 lists the roster";
  EXPECT_EQ(Side1(), "RickyValdez");
  EXPECT_EQ(Side2(), "JonahKrell");
  EXPECT_EQ(Label("Player1/Name"), "Ricky");
  EXPECT_EQ(Label("Player1/SurName"), "Valdez");
  EXPECT_EQ(Label("Player1/Health"), "500");
  EXPECT_EQ(Label("Player1/Total"), "2430");
  EXPECT_EQ(Label("Player1/Style"), "CLASSIC");
  EXPECT_EQ(Label("Player2/Name"), "Jonah");
  // Each anchor holds one dressed body model.
  for (const char* anchor : {"Player1 Anchor", "Player2 Anchor"}) {
    engine::GameObject* a = engine::GameObject::Find(anchor);
    ASSERT_EQ(a->GetTransform().ChildCount(), 1) << anchor;
    EXPECT_EQ(a->GetTransform().GetChild(0)->GetGameObject().Name(), "Base");
  }
  EXPECT_EQ(Prefs().GetString("Player1"), "RickyValdez");
  EXPECT_EQ(Prefs().GetString("Player2"), "JonahKrell");
}

// Swipes wrap at both ends of both lists, replace the side's model and the preferences follow
// the pair on screen.
TEST_F(CharacterSceneTest, SwipesWrapAndThePreferencesFollowThePair) {
  Prefs().SetString("Player1", kRoster.front());
  Prefs().SetString("Player2", kRoster.back());
  Open();
  Press("Player1 Left");
  EXPECT_EQ(Side1(), kRoster.back());
  Press("Player1 Right");
  EXPECT_EQ(Side1(), kRoster.front());
  Press("Player1 Right");
  EXPECT_EQ(Side1(), kRoster[1]);
  Press("Player2 Right");
  EXPECT_EQ(Side2(), kRoster.front());
  Press("Player2 Left");
  EXPECT_EQ(Side2(), kRoster.back());
  Press("Player2 Left");
  EXPECT_EQ(Side2(), kRoster[kRoster.size() - 2]);
  StepFrame();
  EXPECT_EQ(Prefs().GetString("Player1"), kRoster[1]);
  EXPECT_EQ(Prefs().GetString("Player2"), kRoster[kRoster.size() - 2]);
  EXPECT_EQ(engine::GameObject::Find("Player1 Anchor")->GetTransform().ChildCount(), 1) << "the old model is gone";
}

// A weight-class press keeps the fighter and makes the side's swipes inert until pressed again;
// on side 2 the second press steps the opponent forward.
TEST_F(CharacterSceneTest, WeightClassButtonsSwitchTheSwipesOff) {
  Prefs().SetString("Player1", "JonahKrell");
  Prefs().SetString("Player2", "JonahKrell");
  Open();
  Press("Player1 Class Left");
  EXPECT_EQ(selection->WeightClass_Counter, 1);
  EXPECT_EQ(Side1(), "JonahKrell");
  Press("Player1 Left");
  Press("Player1 Right");
  EXPECT_EQ(Side1(), "JonahKrell");
  Press("Player1 Class Right");
  EXPECT_EQ(selection->WeightClass_Counter, 0);
  EXPECT_EQ(Side1(), "KenjiMorrow") << "back at 0 the press swipes";

  Press("Player2 Class Right");
  EXPECT_EQ(Side2(), "JonahKrell");
  Press("Player2 Right");
  EXPECT_EQ(Side2(), "JonahKrell");
  Press("Player2 Class Left");
  EXPECT_EQ(Side2(), "KenjiMorrow");
}

// An empty or unknown "Player2" shows the eighth opponent; an unknown "Player1" the last side-1
// entry and resets side 2 to the eighth too.
TEST_F(CharacterSceneTest, MissingNamesFallBack) {
  struct Case {
    const char* player1;
    const char* player2;
    std::string side1, side2;
  } cases[] = {
      {"RickyValdez", "", "RickyValdez", kRoster[7]},
      {"RickyValdez", "Nobody", "RickyValdez", kRoster[7]},
      {"Nobody", "JonahKrell", kRoster.back(), kRoster[7]},
      {"", "", kRoster.back(), kRoster[7]},
  };
  for (const Case& c : cases) {
    Prefs().SetString("Player1", c.player1);
    Prefs().SetString("Player2", c.player2);
    Open();
    EXPECT_EQ(Side1(), c.side1) << c.player1 << "/" << c.player2;
    EXPECT_EQ(Side2(), c.side2) << c.player1 << "/" << c.player2;
  }
}

// A roster shorter than eight shows its last opponent in place of the eighth; an empty one
// shows nothing and keeps the preference.
TEST_F(CharacterSceneTest, AShortRosterFallsBackToItsLastOpponent) {
  Prefs().SetString("Player1", "RickyValdez");
  Prefs().SetString("Player2", "");
  Open();
  selection->Light_Weight_list_Player2.resize(3);
  selection->ShowFighters_QuickFight();
  EXPECT_EQ(Side2(), kRoster[2]);
  selection->Light_Weight_list_Player2.clear();
  selection->Script_Prefab_Player2 = nullptr;
  Prefs().SetString("Player2", "");
  selection->ShowFighters_QuickFight();
  EXPECT_EQ(Side2(), "");
  EXPECT_EQ(Prefs().GetString("Player2"), "");
}

// Owned fighters come first, each once, as their dressed copy (saved stats, digits stripped
// from the shown names); an owned fighter without a save file keeps its roster values; the
// online fighter and an owned heavyweight are not in the owned roster.
TEST_F(CharacterSceneTest, OwnedFightersAreListedOnceByTheirCopy) {
  Own("RickyValdez", [](FighterStats& f) {
    f.Health = 900;
    f.ShownName = "Ricky2";
    f.Surname = "V4ldez";
  });
  OwnWithoutFile("DarioVelk");
  Own("My_Multiplayer_Fighter", [](FighterStats&) {});
  Own("OrenHale", [](FighterStats&) {});  // a heavyweight
  Prefs().SetString("Player1", "RickyValdez");
  Prefs().SetString("Player2", "JonahKrell");
  Open();
  auto* roster =
      engine::GameObject::Find(game::CharacterScene::SelectionObject)->GetComponent<game::LoadCustomPlayers>();
  EXPECT_EQ(Names(roster->All_MY_Avaible_Fighters), (std::vector<std::string>{"DarioVelk", "RickyValdez"}));
  // Built while the scene is created, before any start of it reads the list.
  engine::SceneManager::LoadScene(game::CharacterScene::Name);
  roster = engine::GameObject::Find(game::CharacterScene::SelectionObject)->GetComponent<game::LoadCustomPlayers>();
  EXPECT_EQ(roster->All_MY_Avaible_CustomFighters.size(), 2u) << "filled before the first frame";
  StepFrames(2);
  selection = engine::GameObject::Find(game::CharacterScene::SelectionObject)->GetComponent<SelectionScene>();
  ASSERT_EQ(roster->All_MY_Avaible_CustomFighters.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Names(roster->All_MY_Avaible_CustomFighters)[i], Names(roster->All_MY_Avaible_Fighters)[i]);
    EXPECT_FALSE(roster->All_MY_Avaible_CustomFighters[i]->IsTemplate());
  }
  // Side 1: the two copies, then the roster without their templates.
  EXPECT_EQ(Names(selection->Light_Weight_list),
            (std::vector<std::string>{"DarioVelk", "RickyValdez", "IvoBrankov", "JonahKrell", "KenjiMorrow",
                                      "LioSantanez", "MarcusOyelaran", "OrenHale", "SamuTalavi", "TomasArdeni"}));
  EXPECT_FALSE(selection->Light_Weight_list[0]->IsTemplate());
  const FighterStats* dario = selection->Light_Weight_list[0]->GetComponent<FighterStats>();
  EXPECT_EQ(dario->Health, engine::Resources::Load<FighterStats>("Fighters/DarioVelk")->Health) << "roster values";
  EXPECT_FALSE(dario->YourFighter) << "no save file read";
  EXPECT_EQ(Side1(), "RickyValdez");
  EXPECT_EQ(selection->Player1Counter, 1);
  EXPECT_EQ(Label("Player1/Health"), "900");
  EXPECT_EQ(Label("Player1/Name"), "Ricky");
  EXPECT_EQ(Label("Player1/SurName"), "Vldez");
  EXPECT_EQ(Names(selection->Light_Weight_list_Player2), kRoster) << "side 2 keeps every template";
}

// The permanent boost raises the side-1 stats and total by its percentage; the same fighter as
// the opponent shows its own values.
TEST_F(CharacterSceneTest, ThePermanentBoostShowsOnSideOneOnly) {
  Prefs().SetInt("PermanentBoostRickyValdez", 10);
  Prefs().SetString("Player1", "RickyValdez");
  Prefs().SetString("Player2", "RickyValdez");
  Open();
  EXPECT_EQ(Label("Player1/Health"), "550");
  EXPECT_EQ(Label("Player1/Power"), "528");
  EXPECT_EQ(Label("Player1/Defence"), "495");
  EXPECT_EQ(Label("Player1/Total"), "2673");
  EXPECT_FLOAT_EQ(selection->TotalStrengthPlayer1, 2673.0f);
  EXPECT_EQ(Label("Player2/Health"), "500");
  EXPECT_EQ(Label("Player2/Total"), "2430");
}

// Without a mode file, or in a mode without a selection, nothing is shown and the preferences
// stay.
TEST_F(CharacterSceneTest, NoModeShowsNothing) {
  for (const char* mode : {"", "Career"}) {
    Prefs().SetString("Player1", "RickyValdez");
    Prefs().SetString("Player2", "JonahKrell");
    Saves().DeleteFile(game::GameModeFile::File);
    Open(mode);
    EXPECT_EQ(Side1(), "") << mode;
    EXPECT_EQ(Side2(), "") << mode;
    EXPECT_EQ(engine::GameObject::Find("Player1 Anchor")->GetTransform().ChildCount(), 0);
    EXPECT_EQ(Prefs().GetString("Player1"), "RickyValdez");
  }
}

// The modes with an entry file show its pair: side 1 dressed from its save file.
TEST_F(CharacterSceneTest, EntryFileModesShowTheirPair) {
  Own("My_LW_Fighter", [](FighterStats& f) { f.Health = 777; });
  struct Case {
    const char* mode;
    const char* file;
    bool SelectionScene::*flag;
    bool opponentFromPreference;
  } cases[] = {
      {"LW_Challenge", "MY_Challange_Lightweight.txt", &SelectionScene::ChallangeBool, false},
      {"HW_Tournament", "MY_Tournament_Heavyweight.txt", &SelectionScene::TournamentBool, false},
      {"CyberLeague_PlayOffs", "MY_Cyber_League.txt", &SelectionScene::PlayOffsBool, true},
  };
  for (const Case& c : cases) {
    Saves().Save(std::string(c.file) + "?tag=Name", std::string("My_LW_Fighter"));
    if (c.opponentFromPreference) {
      Prefs().SetString("Player2", "SamuTalavi");
    } else {
      Prefs().SetString("Player2", "Nobody");
      Saves().Save(std::string(c.file) + "?tag=MyOpponent", std::string("SamuTalavi"));
    }
    Open(c.mode);
    EXPECT_TRUE(selection->*(c.flag)) << c.mode;
    EXPECT_EQ(Side1(), "My_LW_Fighter") << c.mode;
    EXPECT_EQ(Label("Player1/Health"), "777") << c.mode;
    EXPECT_EQ(Side2(), "SamuTalavi") << c.mode;
    EXPECT_EQ(Prefs().GetString("Player1"), "My_LW_Fighter");
    EXPECT_EQ(Prefs().GetString("Player2"), "SamuTalavi");
  }
}

// Multiplayer: the online fighter (its surname the player's user name, its country in words)
// against the searched opponent, found in a roster sub-folder, copied from the player times the
// event's draw; a second later the opponent's move file holds a level for each of its style's
// stand-up moves, drawn for the event.
TEST_F(CharacterSceneTest, MultiplayerShowsTheOnlinePairAndWritesTheOpponentsMoves) {
  Own("My_Multiplayer_Fighter", [](FighterStats& f) {
    f.CountryName = "DE";
    f.Health = 1000;
  });
  Saves().Save("MultiplayerOpponent.txt?tag=Name", std::string("GenericJay"));
  Saves().Save("MultiplayerOpponent.txt?tag=CountryName", std::string("US"));
  Saves().Save("ALL_MY_MOVESGenericJay.txt?tag=Stale", 9);
  Prefs().SetString("!MP_USERNAME", "Bob7");
  Prefs().SetInt("MultiplayerEvent", 3);
  game::GameModeFile::Write("Multiplayer");
  engine::SceneManager::LoadScene(game::CharacterScene::Name);
  selection = engine::GameObject::Find(game::CharacterScene::SelectionObject)->GetComponent<SelectionScene>();
  selection->MultiplayerBool = true;  // as the opponent search sets it
  selection->minStrengthStage4 = selection->maxStrengthStage4 = 1.5f;
  StepFrames(2);

  EXPECT_EQ(Side1(), "My_Multiplayer_Fighter");
  EXPECT_EQ(Label("Player1/SurName"), "Bob7");
  EXPECT_EQ(Label("Player1/Country"), "Germany");
  EXPECT_EQ(Side2(), "GenericJay");
  EXPECT_EQ(Label("Player2/Country"), "USA");
  EXPECT_EQ(Label("Player2/Health"), "1500") << "the player's health times the event's draw";
  EXPECT_FLOAT_EQ(Saves().LoadFloat("MultiplayerOpponent.txt?tag=Health").ValueOr(0), 1500.0f);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("Fake_Health", 0), 1500.0f);
  EXPECT_EQ(selection->ourMoveLevels.size(), selection->ourMoves.size());
  EXPECT_FALSE(selection->opponentMoves.empty());
  EXPECT_FALSE(Saves().Exists("ALL_MY_MOVESGenericJay.txt")) << "the old move file goes at once";

  StepSeconds(1.1f);
  auto tags = Saves().Tags("ALL_MY_MOVESGenericJay.txt");
  ASSERT_TRUE(tags.Ok());
  ASSERT_EQ(tags.Value().size(), selection->opponentMoves.size());
  for (const std::string& move : tags.Value()) {
    const int level = Saves().LoadInt("ALL_MY_MOVESGenericJay.txt?tag=" + move).ValueOr(0);
    EXPECT_GE(level, 3) << move;  // event 3 with a player's average of 1
    EXPECT_LE(level, 9) << move;  // the upper bound 10 is excluded
  }
  EXPECT_EQ(Prefs().GetString("Player1"), "My_Multiplayer_Fighter");
  EXPECT_EQ(Prefs().GetString("Player2"), "GenericJay");
}

// The entry-file modes measure the opponent by side 1: the rumble at stage 2 makes each of its
// stats the player's times 1.1; the play-offs scale its total to 1.051 times the shown total.
TEST_F(CharacterSceneTest, EntryFileModesScaleTheOpponentBySideOne) {
  Own("My_LW_Fighter", [](FighterStats& f) { f.Health = f.Power = f.Speed = f.Stamina = f.Defense = 200; });
  Saves().Save("MY_Challange_Rumble.txt?tag=Name", std::string("My_LW_Fighter"));
  Saves().Save("MY_Challange_Rumble.txt?tag=MyOpponent", std::string("SamuTalavi"));
  Prefs().SetInt("My_Slected_Opponent_Stage", 2);
  Open("Rumble_Challenge");
  EXPECT_EQ(Label("Player2/Health"), "220");
  EXPECT_EQ(Label("Player2/Total"), "1100");

  Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  Prefs().SetString("Player2", "SamuTalavi");
  Prefs().SetInt("My_Slected_Opponent_Stage_League", 0);
  Open("CyberLeague_PlayOffs");
  EXPECT_EQ(Label("Player1/Total"), "1000");
  EXPECT_EQ(Label("Player2/Total"), "1051");
}

// A named fighter without a template is refused with an error, not a crash.
TEST_F(CharacterSceneTest, AnEntryFileNamingNoFighterShowsNothingForThatSide) {
  Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string("Nobody"));
  Saves().Save("MY_Challange_Lightweight.txt?tag=MyOpponent", std::string("SamuTalavi"));
  engine::LogCapture log;
  Open("LW_Challenge");
  EXPECT_EQ(Side1(), "");
  EXPECT_EQ(Side2(), "SamuTalavi");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nobody"));
}

}  // namespace

// The fight button puts both fighters on screen in the ready pose at once; the fight scene
// follows the selection's ready pause, under the input blocker and then the loading screen.
TEST_F(CharacterSceneTest, TheFightButtonPutsBothShownFightersInTheReadyPose) {
  Prefs().SetString("Player1", "RickyValdez");
  Prefs().SetString("Player2", "JonahKrell");
  Open();
  auto ready = [](const engine::Ref<engine::GameObject>& model) {
    const engine::Animator* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
    return animator != nullptr && animator->GetBool("Ready");
  };
  ASSERT_TRUE(selection->PreviousPlayer1GO && selection->PreviousPlayer2GO);
  EXPECT_FALSE(ready(selection->PreviousPlayer1GO));
  EXPECT_FALSE(ready(selection->PreviousPlayer2GO));
  Press("Fight");
  EXPECT_TRUE(ready(selection->PreviousPlayer1GO));
  EXPECT_TRUE(ready(selection->PreviousPlayer2GO));
  EXPECT_TRUE(engine::GameObject::Find("Canvas/UI Blocker")->ActiveSelf());
  StepSeconds(1.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), game::CharacterScene::Name) << "the ready pause comes first";
  StepSeconds(1.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MMA_GameScene");
}
