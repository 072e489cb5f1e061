/*
 * Drives the League_PlayOffs screen through a headless engine and checks what it displays, saves
 * and starts for its ladders, tournaments and play-offs. A registered scene builder assembles the
 * screen, while the fixture supplies save files, preferences and a fixed-step driver. A test first
 * writes the entry and stage it wants, then calls Open, which stores the mode, loads the scene and
 * steps it; the saves must come first because the screen builds itself from them. Assertions then
 * read the component's public lists as well as the same save and preference stores that the game
 * code uses.
 */
#include "game/modes/League_PlayOffs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/modes/LeagueSorting.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"
#include "tests/game/modes/CareerFixture.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;
using engine::Ref;
using game::League_PlayOffs;

namespace {

constexpr const char* kScene = "PlayOffsScreen";
constexpr const char* kPlayer = "My_LW_Fighter";
// Colours are compared exactly. BuildScreen paints the tabs kGray, so a white tab must have been
// lit by the screen. kLocked has the same grey channels but alpha 0.7, which tells a locked stage
// button from a merely grey image.
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
const engine::Color kLocked{0.5f, 0.5f, 0.5f, 0.7f};

// Tests rely on repeated calls giving the same object: a picture assigned to a template here has
// to be the one the screen finds later. Anything changed on the result is therefore a change to
// the shared template, not to a copy.
GameObject* Template(const std::string& name) {
  return game::GameContent::LoadTemplate("Fighters/" + name);
}

// Takes names from the front until either the list or count runs out, so a short list is no error.
// The default of 99 stands for the whole pool; with count 7 a longer pool is cut to entries 0 to
// 6.
std::vector<Ref<GameObject>> Fighters(const std::vector<std::string>& names, std::size_t count = 99) {
  std::vector<Ref<GameObject>> list;
  for (std::size_t i = 0; i < names.size() && i < count; ++i) list.emplace_back(Template(names[i]));
  return list;
}

// Pass false for objects the screen is expected to switch on itself, such as the banners; an
// active one is then proof that the screen acted.
GameObject* With(const std::string& name, bool active = true) {
  GameObject* object = GameObject::Create(name);
  object->SetActive(active);
  return object;
}

// The bracket screen as a scene would carry it (no scene of the game does): the roster loader,
// the screen and its own router on one object, the tabs' router on another; the shipped pools
// and dummies of the challenge screens (the middleweight ladder takes the first seven of the
// middleweight tournament's pool); seven stage buttons with stars, three further buttons (not
// interactable until the stage allows), the
// tree's texts and icons, three banners, four grey tabs and the preview's place.
void BuildScreen() {
  game::ChallengeScenes::Values v;
  std::string error;
  const auto text = engine::Resources::ReadText("Scenes/ChallengeHub.json");
  // A fatal gtest assertion returns from the enclosing function, so BuildScreen has to stay void.
  // Stopping here also keeps the pools below from being filled out of half-parsed values.
  ASSERT_TRUE(text && game::ChallengeScenes::Parse(*text, v, error)) << error;
  GameObject* tabsRouter = With("Tabs Router");
  tabsRouter->AddComponent<game::LoadLevel>();
  GameObject* object = With("League_PlayOffs");
  object->AddComponent<game::LoadCustomPlayers>();
  auto* s = object->AddComponent<League_PlayOffs>();
  object->AddComponent<game::LoadLevel>();
  // The screen gets the router of the other object here, although its own object carries a
  // LoadLevel too; the two must stay distinct for the tabs and the start to be exercised
  // separately.
  s->LoadLevelGO = tabsRouter;
  s->Challange_Fighters_LW = Fighters(v.challengeLW);
  s->Challange_Fighters_MW = Fighters(v.tournamentMW, 7);
  s->Challange_Fighters_HW = Fighters(v.challengeHW);
  s->Challange_Fighters_Rumble = Fighters(v.challengeRumble);
  s->DummyFighter_LW = Template(v.dummyLW);
  s->DummyFighter_MW = Template(v.dummyMW);
  s->DummyFighter_HW = Template(v.dummyHW);
  s->DummyFighter_Rumble = Template(v.dummyRumble);
  auto picture = [](const std::string& name) { return game::SceneUi::Picture(name, {1, 1, 1, 1}); };
  // Seven buttons and seven stars match the seven rungs of a ladder. The trees use the first three
  // buttons of the same list.
  for (int i = 0; i < 7; ++i) {
    GameObject* button = With("Stage " + std::to_string(i));
    button->AddComponent<engine::Image>()->SetSprite(picture("Stage"));
    button->AddComponent<engine::Button>();
    // Starts disabled so that an enabled animator can be credited to the screen, which turns it on
    // for the current ladder stage.
    button->AddComponent<engine::Animator>()->SetEnabled(false);
    s->Challenge_Btns_List.emplace_back(button);
    GameObject* star = With("Star " + std::to_string(i));
    star->AddComponent<engine::Image>();
    s->Stars_List.emplace_back(star);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject* other = With("Other " + std::to_string(i));
    // Starts not interactable, so a true value in the tree test comes from the screen's own stage
    // rule.
    other->AddComponent<engine::Button>()->SetInteractable(false);
    s->Other_Challenge_Btns.emplace_back(other);
    s->playerStages.emplace_back(With("Banner " + std::to_string(i), false));
  }
  // One row for each round, pointing at the component's own vectors so that the loop below fills
  // them in place. The first round has 8 names but 7 icons because the player has a name and no
  // icon there: name 0 is the player, and icon i goes with name i + 1. The later rounds pair names
  // and icons one to one.
  const struct {
    std::size_t names, icons;
    std::vector<Ref<engine::Text>>* texts;
    std::vector<Ref<engine::Image>>* images;
  } rounds[] = {{8, 7, &s->Tournament_Stage1_Names, &s->Tournament_Stage1_Fighter_Icons},
                {4, 4, &s->Tournament_Stage2_Names, &s->Tournament_Stage2_Fighter_Icons},
                {2, 2, &s->Tournament_Stage3_Names, &s->Tournament_Stage3_Fighter_Icons}};
  for (const auto& round : rounds) {
    for (std::size_t i = 0; i < round.names; ++i) {
      round.texts->emplace_back(With("Name")->AddComponent<engine::Text>());
      // The dash marks a name not yet filled in. Tests compare against it to see that a semi-final
      // or final name stays untouched until its stage is reached.
      round.texts->back()->SetText("-");
    }
    for (std::size_t i = 0; i < round.icons; ++i)
      round.images->emplace_back(With("Icon")->AddComponent<engine::Image>());
  }
  for (int i = 0; i < 4; ++i) {
    s->ChallengeImages.emplace_back(With("Tab " + std::to_string(i))->AddComponent<engine::Image>());
    s->ChallengeImages.back()->SetColor(kGray);
  }
  s->CurrentMatchText = With("Current Match")->AddComponent<engine::Text>();
  GameObject* spawn = With("Tree Preview");
  spawn->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
  // The preview fighter is parented to this object, which the tab test checks by comparing
  // transforms.
  s->spawnPos = spawn;
  // Kept as one sprite object so that a test can recognise an undecided final by comparing an
  // icon's sprite with it.
  s->emptyBanner = picture("Empty");
}

// Shared set-up for the tests below. GoogleTest builds a new fixture for each test, so the scene
// registration and the player's roster entry are repeated for each one.
class League_PlayOffsTest : public ::testing::Test {
 protected:
  // The driver advances 0.02 s a frame, which makes 50 frames a second; the timing checks around
  // the one second start delay depend on this step being small.
  League_PlayOffsTest() : driver(engine, 0.02f) {
    // The content root comes before the content registration and before any scene load, because
    // BuildScreen reads its JSON by a path relative to that root.
    engine::Resources::SetContentRoot(gametest::ShippedContent());
    game::GameSetup::RegisterContent();
    // The builder runs when the scene is loaded, not here. Each Open therefore gets newly made
    // buttons, labels and banners, with nothing carried over from the previous mode or stage.
    engine::SceneManager::RegisterScene(kScene, [] { BuildScreen(); });
    for (const char* scene :
         {"Ch_Selection", "TournamentSelection", "League", "Ch_Show_Fighter", "TournamentShow", "MMA_GameScene"}) {
      engine::SceneManager::RegisterScene(scene, [] {});
    }
    // The fighter's name serves as both tag and value. It has to be stored before the first Open,
    // since the screen's fighter is looked up while the scene starts.
    Saves().Save(std::string("ALL_MY_FIGHTERS.txt?tag=") + kPlayer, std::string(kPlayer));
  }

  // The mode is written before the load because the new screen takes it from the mode file. Two
  // frames are stepped so that Built() and the lists can be read straight after the return. The
  // reference belongs to the scene just loaded: take a new one after another Open and don't use it
  // once the scene has changed.
  League_PlayOffs& Open(const std::string& mode) {
    game::GameModeFile::Write(mode);
    engine::SceneManager::LoadScene(kScene);
    driver.StepFrames(2);
    return *Screen();
  }
  // Gives null when no bracket screen is in the current scene. Open dereferences the result, so it
  // relies on BuildScreen having run to its end.
  static League_PlayOffs* Screen() {
    GameObject* object = GameObject::Find("League_PlayOffs");
    return object != nullptr ? object->GetComponent<League_PlayOffs>() : nullptr;
  }
  // The seven opponents of a tournament, from its shipped pool.
  static void Tournament(const std::string& words, const std::vector<std::string>& names) {
    // The word picks two files: the player's entry and the list of opponents. Both are needed for
    // a tree, and names must hold at least seven fighters because the loop indexes it without a
    // check.
    Saves().Save("MY_Tournament_" + words + ".txt?tag=Name", std::string(kPlayer));
    // Tags count from 1 while the vector counts from 0: Name1 receives names[0] and Name7 receives
    // names[6].
    for (int i = 1; i <= 7; ++i) {
      Saves().Save("MY_Tournament_" + words + "_Opponents.txt?tag=Name" + std::to_string(i),
                   names[static_cast<std::size_t>(i - 1)]);
    }
  }
  // The league's play-offs with the player third among the finalists.
  static void PlayOffs() {
    // Key spelling matters here: the entry and match-day stage are under MY_Cyber_League.txt,
    // while the opponents and the play-off stage use names starting with My_.
    Saves().Save("MY_Cyber_League.txt?tag=Name", std::string(kPlayer));
    // A match-day value of 15 is far from any play-off stage, so a screen that read this key by
    // mistake would fail the check that expects stage 0.
    Saves().Save("MY_Cyber_League.txt?tag=Stage", 15);
    // This record is what lets the play-offs tab open; the tab test leaves it out and ends in the
    // league scene instead.
    Saves().Save("My_Cyber_League_Opponents.txt?tag=Opponent15", std::string(kPlayer));
    // The player sits at index 2 on purpose. Building the tree swaps him with index 0, so
    // Opponent0 becomes the player and Opponent2 becomes AbeOkafor.
    const std::vector<std::string> finals{"AbeOkafor", "CalRenshaw", kPlayer,     "DaleStroud",
                                          "EliCastro", "JinHayashi", "LukaVrana", "MateoRuiz"};
    for (int i = 0; i < 8; ++i) {
      Saves().Save("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent" + std::to_string(i),
                   finals[static_cast<std::size_t>(i)]);
    }
  }
  // An empty reference yields an empty string instead of being skipped, so positions in the result
  // still match positions in the list.
  static std::vector<std::string> Names(const std::vector<Ref<GameObject>>& list) {
    std::vector<std::string> names;
    for (const auto& o : list) names.push_back(o ? o->GetComponent<game::FighterStats>()->Name : "");
    return names;
  }
  // Unlike Names, this has no check for an empty reference, so each label in the list must be set.
  static std::vector<std::string> Texts(const std::vector<Ref<engine::Text>>& labels) {
    std::vector<std::string> texts;
    for (const auto& l : labels) texts.push_back(l->GetText());
    return texts;
  }
  // Name is the key used in saves and lists, ShownName the text on screen. Expected labels go
  // through here so that a label showing the key is caught wherever the two differ.
  static std::string Shown(const std::string& name) {
    return Template(name)->GetComponent<game::FighterStats>()->ShownName;
  }
  // The index is not checked; callers stay within the sizes that BuildScreen creates.
  template <class T>
  static T* At(const std::vector<Ref<GameObject>>& list, std::size_t i) {
    return list[i]->GetComponent<T>();
  }
  static engine::SaveFileStore& Saves() { return game::Stores::Saves(); }
  static engine::PreferenceStore& Prefs() { return game::Stores::Prefs(); }

  // Declaration order is construction order: the engine must exist before the driver that takes
  // it, and the stores before the constructor body saves the roster entry. Destruction runs in
  // reverse.
  engine::Engine engine;
  gametest::TempStores stores;
  engine::HeadlessDriver driver;
};

}  // namespace

// A ladder by its stage (no stage file reads 0): the stages passed white and enabled with their
// stars, the current one animated without its star, the later ones greyed, disabled, starless;
// the mode's tab lit.
TEST_F(League_PlayOffsTest, ALadderShowsItsStage) {
  const int noFile = -1;
  for (int stage : {noFile, 0, 2, 6}) {
    // Removes what the previous round stored, so the round without a file really starts without
    // one.
    Saves().DeleteFile("Challenge_Stage_LW.txt");
    Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string(kPlayer));
    if (stage != noFile) Saves().Save("Challenge_Stage_LW.txt?tag=Stage", stage);
    League_PlayOffs& s = Open("LW_Challenge");
    ASSERT_TRUE(s.Built()) << stage;
    // For stage 2, buttons 0 and 1 are white, enabled and starred, button 2 is white, enabled and
    // animated without a star, and buttons 3 to 6 are locked and disabled.
    const int shown = stage == noFile ? 0 : stage;
    EXPECT_EQ(s.YourStageInt, shown);
    ASSERT_EQ(s.ChallengeSorted_List.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
      const int index = static_cast<int>(i);
      const std::string at = "stage " + std::to_string(stage) + ", button " + std::to_string(i);
      EXPECT_EQ(At<engine::Image>(s.Challenge_Btns_List, i)->GetColor(), index > shown ? kLocked : kWhite) << at;
      EXPECT_EQ(At<engine::Button>(s.Challenge_Btns_List, i)->Enabled(), index <= shown) << at;
      EXPECT_EQ(At<engine::Animator>(s.Challenge_Btns_List, i)->Enabled(), index == shown) << at;
      EXPECT_EQ(s.Stars_List[i]->ActiveSelf(), index < shown) << at;
    }
    EXPECT_EQ(s.ChallengeImages[0]->GetColor(), kWhite);
    EXPECT_EQ(s.ChallengeImages[1]->GetColor(), kGray);
  }
}

// The player's own fighter on the ladder meets the dummy instead, placed by its strength; the
// other ladders light their own tabs.
TEST_F(League_PlayOffsTest, TheOwnFighterOnALadderGivesWayToTheDummy) {
  // JonahKrell is a fighter from the shipped pool, used here as the player's own entry to force
  // the replacement.
  Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string("JonahKrell"));
  League_PlayOffs& s = Open("LW_Challenge");
  ASSERT_TRUE(s.Built());
  const auto order = Names(s.ChallengeSorted_List);
  EXPECT_EQ(std::count(order.begin(), order.end(), "JonahKrell"), 0);
  EXPECT_EQ(std::count(order.begin(), order.end(), "StandInLight"), 1);
  // Neighbours may be equally strong, hence the less-or-equal. Checking the whole list shows that
  // the dummy was sorted in with the others and didn't just take over the vacated slot.
  for (std::size_t i = 1; i < s.ChallengeSorted_List.size(); ++i) {
    EXPECT_LE(game::LeagueSorting::StrengthOf(*s.ChallengeSorted_List[i - 1]->GetComponent<game::FighterStats>()),
              game::LeagueSorting::StrengthOf(*s.ChallengeSorted_List[i]->GetComponent<game::FighterStats>()));
  }
  const struct {
    const char* mode;
    const char* entry;
    int tab;
  } others[] = {{"MW_Challenge", "MY_Challange_Middleweight.txt", 1},
                {"HW_Challenge", "MY_Challange_Heavyweight.txt", 2},
                {"Rumble_Challenge", "MY_Challange_Rumble.txt", 3}};
  // The mode, the entry file and the tab index change together, and the exact tab colours show
  // that opening one ladder lights no second tab.
  for (const auto& o : others) {
    Saves().Save(std::string(o.entry) + "?tag=Name", std::string(kPlayer));
    League_PlayOffs& other = Open(o.mode);
    ASSERT_TRUE(other.Built()) << o.mode;
    EXPECT_EQ(other.ChallengeSorted_List.size(), 7u) << o.mode;
    for (int t = 0; t < 4; ++t) EXPECT_EQ(other.ChallengeImages[t]->GetColor(), t == o.tab ? kWhite : kGray);
  }
  // No fighter under the entry's name: nothing is built.
  Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string("Nobody"));
  EXPECT_FALSE(Open("LW_Challenge").Built());
}

// The play-offs with the player third among the finalists: the file rewritten with the player
// first, the seeding of the hub, ShownNames throughout, icon i the opponent i; the stage is the
// play-off stage, not the league's match-day counter.
TEST_F(League_PlayOffsTest, ThePlayOffTreeSeedsTheFinalistsAndNamesThemByShownName) {
  // PlayOffs() is the fixture's helper that writes the files; League_PlayOffs::PlayOffs in the
  // next line is the mode string.
  PlayOffs();
  League_PlayOffs& s = Open(League_PlayOffs::PlayOffs);
  ASSERT_TRUE(s.Built());
  EXPECT_EQ(Prefs().GetString("Player1", ""), kPlayer);
  EXPECT_EQ(Saves().LoadString("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent0").ValueOr(""), kPlayer);
  EXPECT_EQ(Saves().LoadString("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent2").ValueOr(""), "AbeOkafor");
  // Opponents only, in bracket order after sorting. The player isn't in this list, so its entry 0
  // is his first opponent, which the match text further down confirms.
  const std::vector<std::string> seeded{"MateoRuiz",  "DaleStroud", "EliCastro", "AbeOkafor",
                                        "JinHayashi", "CalRenshaw", "LukaVrana"};
  EXPECT_EQ(Names(s.sortedPlayOffFighters), seeded);
  EXPECT_EQ(s.YourStageInt, 0);
  // The label order is the player followed by the seven seeded opponents, eight in all.
  std::vector<std::string> quarter{Shown(kPlayer)};
  for (const std::string& name : seeded) quarter.push_back(Shown(name));
  EXPECT_EQ(Texts(s.Tournament_Stage1_Names), quarter);
  // No offset here: icon 0 belongs to seeded[0], whose name stands in label 1.
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(s.Tournament_Stage1_Fighter_Icons[i]->GetSprite(),
              Template(seeded[i])->GetComponent<game::FighterStats>()->profileImage);
  }
  EXPECT_EQ(s.CurrentMatchText->GetText(), Shown(kPlayer) + " VS " + Shown("MateoRuiz"));
  EXPECT_EQ(s.ChallengeImages[3]->GetColor(), kWhite);
  // The tree's fighter is a scene copy, the roster's template left as shipped.
  ASSERT_NE(s.YourFighter.Get(), Template(kPlayer));
  EXPECT_EQ(s.YourFighter->GetComponent<game::FighterStats>()->Name, kPlayer);
  // A finalist that names no fighter: no tree.
  Saves().Save("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent5", std::string("Nobody"));
  EXPECT_FALSE(Open(League_PlayOffs::PlayOffs).Built());
}

// The stage display of every tree at stages 0 to 2: the buttons up to the stage shown, only the
// current one enabled, white and (lightweight tree, play-offs) the player's picture; banners up
// to the stage (MW and HW also hide the later); the further buttons by tree and stage; the
// semi-final and final names by ShownName once reached; the current match.
TEST_F(League_PlayOffsTest, EachTreeShowsItsStage) {
  game::ChallengeScenes::Values v;
  std::string error;
  ASSERT_TRUE(game::ChallengeScenes::Parse(*engine::Resources::ReadText("Scenes/ChallengeHub.json"), v, error));
  auto profile = game::SceneUi::Picture("Profile", {1, 1, 1, 1});
  // Has to happen before the first Open, as the screen takes the picture from the roster. A sprite
  // made for this test can't be confused with the "Stage" picture the buttons start with.
  Template(kPlayer)->GetComponent<game::FighterStats>()->profileImage = profile;
  // Entries and opponents are stored once and only the stage changes in the loop. For the
  // play-offs this means that stages 1 and 2 load a finals file which the stage 0 load has already
  // rewritten with the player first.
  PlayOffs();
  Tournament("Lightweight", v.tournamentLW);
  Tournament("Middleweight", v.tournamentMW);
  Tournament("Heavyweight", v.tournamentHW);
  Tournament("Rumble", v.tournamentRumble);
  using Row = std::vector<bool>;  // further buttons 1 and 2 interactable
  // The pictured flag matters at stage 0 only: from stage 1 on, the current button shows the
  // player's picture in each tree. The rows of others give the state of further buttons 1 and 2;
  // button 0 isn't checked.
  struct Case {
    const char* mode;
    const char* stageTag;
    bool pictured;
    std::vector<Row> others;  // by stage 0, 1, 2
  } cases[] = {
      {"LW_Tournament", "Tournament_Stage_LW.txt?tag=Stage", true, {{false, false}, {false, false}, {false, false}}},
      {"MW_Tournament", "Tournament_Stage_MW.txt?tag=Stage", false, {{false, false}, {true, false}, {false, true}}},
      {"HW_Tournament", "Tournament_Stage_HW.txt?tag=Stage", false, {{false, false}, {false, false}, {false, false}}},
      {"Rumble_Tournament",
       "Tournament_Stage_Rumble.txt?tag=Stage",
       false,
       {{false, false}, {false, false}, {false, false}}},
      {League_PlayOffs::PlayOffs,
       "My_Cyber_League.txt?tag=PlayOffStage",
       true,
       {{false, false}, {false, false}, {false, false}}},
  };
  for (const Case& c : cases) {
    for (int stage = 0; stage <= 2; ++stage) {
      Saves().Save(c.stageTag, stage);
      League_PlayOffs& s = Open(c.mode);
      const std::string at = std::string(c.mode) + " stage " + std::to_string(stage);
      ASSERT_TRUE(s.Built()) << at;
      const Row& expected = c.others[static_cast<std::size_t>(stage)];
      EXPECT_EQ(At<engine::Button>(s.Other_Challenge_Btns, 1)->Interactable(), expected[0]) << at;
      EXPECT_EQ(At<engine::Button>(s.Other_Challenge_Btns, 2)->Interactable(), expected[1]) << at;
      for (std::size_t i = 0; i < 3; ++i) {
        const int index = static_cast<int>(i);
        // At stage 1 banners 0 and 1 are active and banner 2 is not. They were created inactive,
        // so the active ones were switched on by the screen.
        EXPECT_EQ(s.playerStages[i]->ActiveSelf(), index <= stage) << at << " banner " << i;
        // This reads the component's enabled flag, not its interactable one. At stage 1 button 0
        // is disabled while buttons 1 and 2 have it set.
        EXPECT_EQ(At<engine::Button>(s.Challenge_Btns_List, i)->Enabled(), index >= stage) << at << " button " << i;
        if (index == stage) {
          EXPECT_EQ(At<engine::Image>(s.Challenge_Btns_List, i)->GetSprite() == profile, c.pictured || stage >= 1)
              << at;
        }
      }
      const auto semi = Texts(s.Tournament_Stage2_Names);
      const auto final = Texts(s.Tournament_Stage3_Names);
      EXPECT_EQ(semi[0], stage >= 1 ? Shown(kPlayer) : "-") << at;
      EXPECT_EQ(final[0], stage >= 2 ? Shown(kPlayer) : "-") << at;
      // Slot 0 of a round's list is the player and slot 1 his opponent. At stage 0 the opponent is
      // read from the quarter-final label, later from the list of the round reached, by way of his
      // ShownName.
      const std::string versus = stage == 0   ? s.Tournament_Stage1_Names[1]->GetText()
                                 : stage == 1 ? Shown(Names(s.Tournament_Stage2_List)[1])
                                              : Shown(Names(s.Tournament_Stage3_List)[1]);
      EXPECT_EQ(s.CurrentMatchText->GetText(), Shown(kPlayer) + " VS " + versus) << at;
      // The first final icon keeps the empty banner through stages 0 and 1 and changes at stage 2,
      // when the final is reached.
      EXPECT_EQ(s.Tournament_Stage3_Fighter_Icons[0]->GetSprite() == s.emptyBanner, stage <= 1) << at;
    }
  }
}

// A start takes the shown stage whatever the button passes and leaves after 1 s: a ladder to the
// show scene with its stage's opponent, a tournament to its show scene with the player's current
// opponent, the play-offs straight to the fight; stage 2 marks the career fighter's final-stage
// match; stages past 2 start nothing.
TEST_F(League_PlayOffsTest, AStartTakesTheShownStage) {
  game::ChallengeScenes::Values v;
  std::string error;
  ASSERT_TRUE(game::ChallengeScenes::Parse(*engine::Resources::ReadText("Scenes/ChallengeHub.json"), v, error));
  // The mark lives in the career fighter's own save file, so it can be set only while that fighter
  // is the current one.
  const std::string mark = std::string(kPlayer) + ".txt?tag=isFinalStageMatch";
  // Two rows differ in nothing but career: with an empty career name the same stage 2 start sets
  // no mark. The rows at stages 4 and 3 lie past the last startable stage and have no scene.
  struct Case {
    const char* mode;
    const char* stageTag;
    int stage;
    const char* career;
    const char* scene;  // null: nothing starts
    const char* opponentTag;
    const char* stagePref;
    bool marked;
  } cases[] = {
      {"LW_Challenge", "Challenge_Stage_LW.txt?tag=Stage", 1, kPlayer, "Ch_Show_Fighter",
       "MY_Challange_Lightweight.txt?tag=MyOpponent", "My_Slected_Opponent_Stage", false},
      {"LW_Challenge", "Challenge_Stage_LW.txt?tag=Stage", 2, kPlayer, "Ch_Show_Fighter",
       "MY_Challange_Lightweight.txt?tag=MyOpponent", "My_Slected_Opponent_Stage", true},
      {"LW_Challenge", "Challenge_Stage_LW.txt?tag=Stage", 4, kPlayer, nullptr, "", "", false},
      {"MW_Tournament", "Tournament_Stage_MW.txt?tag=Stage", 1, kPlayer, "TournamentShow",
       "MY_Tournament_Middleweight.txt?tag=MyOpponent", "My_Slected_Opponent_Stage_Tournament", false},
      {League_PlayOffs::PlayOffs, "My_Cyber_League.txt?tag=PlayOffStage", 2, kPlayer, "MMA_GameScene",
       "MY_Cyber_League.txt?tag=MyOpponent", "My_Slected_Opponent_Stage_League", true},
      {League_PlayOffs::PlayOffs, "My_Cyber_League.txt?tag=PlayOffStage", 2, "", "MMA_GameScene",
       "MY_Cyber_League.txt?tag=MyOpponent", "My_Slected_Opponent_Stage_League", false},
      {League_PlayOffs::PlayOffs, "My_Cyber_League.txt?tag=PlayOffStage", 3, kPlayer, nullptr, "", "", false},
  };
  for (const Case& c : cases) {
    const std::string at = std::string(c.mode) + " stage " + std::to_string(c.stage);
    // Cleared for each row, since an earlier row may have left the mark behind and the check below
    // expects it absent for some.
    Saves().DeleteTag(mark);
    Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string(kPlayer));
    Tournament("Middleweight", v.tournamentMW);
    PlayOffs();
    Saves().Save(c.stageTag, c.stage);
    Prefs().SetString("Current_Career_Fighter", c.career);
    Prefs().DeleteKey("Player2");
    League_PlayOffs& s = Open(c.mode);
    ASSERT_TRUE(s.Built()) << at;
    // The opponent is read before the start, because the screen and its lists go away with the
    // scene. A ladder at stage 1 uses sorted entry 1; a tree uses slot 1 of the semi-final list at
    // stage 1 and of the final list at stage 2.
    std::string expected;
    if (std::string(c.mode) == "LW_Challenge") {
      expected = Names(s.ChallengeSorted_List)[static_cast<std::size_t>(c.stage)];
    } else if (c.scene != nullptr) {
      expected = Names(c.stage == 1 ? s.Tournament_Stage2_List : s.Tournament_Stage3_List)[1];
    }
    // No row has stage 5, so a start that trusted the argument would store the wrong stage or
    // opponent.
    s.StartChallenge(5);
    // Checked before any time passes: the mark is set at the moment of the start, not after the
    // delay.
    EXPECT_EQ(Saves().Exists(mark), c.marked) << at;
    if (c.scene == nullptr) {
      // Four seconds is well past the start delay, so remaining on this scene means that nothing
      // was scheduled.
      driver.StepSeconds(4.0f);
      EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kScene) << at;
      continue;
    }
    // The two steps bracket the one second delay: nothing is stored after 0.9 s, and the stage and
    // opponent are there after 1.1 s.
    driver.StepSeconds(0.9f);
    EXPECT_FALSE(Prefs().HasKey(c.stagePref)) << at;
    driver.StepSeconds(0.2f);
    EXPECT_EQ(Prefs().GetInt(c.stagePref, -1), c.stage) << at;
    EXPECT_EQ(Saves().LoadString(c.opponentTag).ValueOr(""), expected) << at;
    if (std::string(c.mode) == League_PlayOffs::PlayOffs) {
      EXPECT_EQ(Prefs().GetString("Player2", ""), expected);
    }
    // Leaves time for the scene change to finish. From here on s must not be used.
    driver.StepSeconds(3.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene) << at;
    // Rows share these keys, so a value left behind would break the next row's check that nothing
    // is stored at 0.9 s.
    Prefs().DeleteKey(c.stagePref);
  }
}

// A tab without its entry opens the mode's picker (the play-offs without the league's opponents
// file the league) and changes no file; with it the tab shows the mode, a tree with its preview.
TEST_F(League_PlayOffsTest, TabsWithoutTheirEntryOpenThePicker) {
  Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string(kPlayer));
  const struct {
    const char* mode;
    const char* scene;
  } cases[] = {{"MW_Challenge", "Ch_Selection"},
               {"Rumble_Challenge", "Ch_Selection"},
               {"HW_Tournament", "TournamentSelection"},
               {League_PlayOffs::PlayOffs, "League"}};
  for (const auto& c : cases) {
    // The entry alone doesn't open the play-offs; this row still ends in the league scene because
    // the opponents record is missing.
    Saves().Save("MY_Cyber_League.txt?tag=Name", std::string(kPlayer));  // not what the play-offs test
    League_PlayOffs& s = Open("LW_Challenge");
    s.ChangeGameMode(c.mode);
    driver.StepSeconds(3.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene) << c.mode;
    // The mode file is still the ladder's, so a failed tab change leaves the former mode in place
    // for the next load.
    EXPECT_EQ(game::GameModeFile::Read(), "LW_Challenge") << c.mode;
  }
  Tournament("Rumble",
             {"VanVance", "WesWhitlock", "XanXiong", "YuriYardley", "ZedZamora", "MarcusOyelaran", "IronKane"});
  League_PlayOffs& s = Open("LW_Challenge");
  s.ChangeGameMode("Rumble_Tournament");
  // No frame is stepped after ChangeGameMode: with the entry present, the mode file, the tree and
  // the tabs are updated within the call, on the same screen.
  EXPECT_EQ(game::GameModeFile::Read(), "Rumble_Tournament");
  EXPECT_TRUE(s.Built());
  for (int t = 0; t < 4; ++t) EXPECT_EQ(s.ChallengeImages[t]->GetColor(), t == 3 ? kWhite : kGray);
  // Fatal, because the lines below dereference the preview.
  ASSERT_TRUE(s.yourFighterMesh);
  EXPECT_EQ(s.yourFighterMesh->GetTransform().Parent(), &s.spawnPos->GetTransform());
  auto* animator = s.yourFighterMesh->GetComponent<engine::Animator>();
  ASSERT_TRUE(animator != nullptr && animator->Controller());
  EXPECT_EQ(animator->Controller()->name, "PoseAnimator Freeze");
  EXPECT_EQ(Prefs().GetString("Player1", ""), kPlayer);
}

// A tournament's preview wears the player's shorts, or loses them with PantsBool ("NoShorts").
TEST_F(League_PlayOffsTest, TheTournamentPreviewWearsTheSavedShorts) {
  Tournament("Lightweight",
             {"AbeOkafor", "CalRenshaw", "DaleStroud", "JinHayashi", "LukaVrana", "MateoRuiz", "RuiFontes"});
  for (const char* shorts : {"Shorts_Blue", "NoShorts"}) {
    Saves().Save(std::string(kPlayer) + ".txt?tag=Shorts_Name", std::string(shorts));
    League_PlayOffs& s = Open("LW_Tournament");
    ASSERT_TRUE(s.Built() && s.yourFighterMesh) << shorts;
    // The shorts must be found in both rounds: NoShorts deactivates the object and doesn't remove
    // it from the preview.
    engine::Transform* found =
        game::TransformDeepChildExtension::FindDeepChild(s.yourFighterMesh->GetTransform(), "Shorts");
    ASSERT_NE(found, nullptr);
    const bool none = std::string(shorts) == "NoShorts";
    EXPECT_EQ(found->GetGameObject().ActiveSelf(), !none) << shorts;
    if (!none) {
      // The comparison is by texture object, so it relies on loading the same path twice giving
      // the same texture.
      auto texture = found->GetGameObject().GetComponent<engine::Renderer>()->GetMaterial(0)->MainTexture();
      EXPECT_EQ(texture, game::GameContent::LoadTexture("Shorts/Shorts_Blue"));
    }
    // The roster's template keeps its own shorts.
    EXPECT_EQ(Template(kPlayer)->GetComponent<game::FighterStats>()->Shorts_Name, "Shorts_Red");
  }
}

// The reset forgets the shown challenge's or tournament's entry and stage and keeps every other
// file; the play-offs reset nothing.
TEST_F(League_PlayOffsTest, TheResetKeepsTheOtherFiles) {
  // Ladder, tournament and league records are stored together, so each reset has neighbours it
  // could wrongly delete.
  Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string(kPlayer));
  Saves().Save("MY_Challange_Lightweight.txt?tag=MyOpponent", std::string("JonahKrell"));
  Saves().Save("Challenge_Stage_LW.txt?tag=Stage", 2);
  Saves().Save("Challenge_Standard_Rings.txt?tag=0", 1);
  Tournament("Lightweight",
             {"AbeOkafor", "CalRenshaw", "DaleStroud", "JinHayashi", "LukaVrana", "MateoRuiz", "RuiFontes"});
  Saves().Save("Tournament_Stage_LW.txt?tag=Stage", 1);
  PlayOffs();
  Saves().Save("My_Cyber_League.txt?tag=PlayOffStage", 1);

  Open("LW_Challenge").Reset_Challenge();
  EXPECT_FALSE(Saves().Exists("MY_Challange_Lightweight.txt?tag=Name"));
  EXPECT_FALSE(Saves().Exists("Challenge_Stage_LW.txt?tag=Stage"));
  // MyOpponent shares a file with the deleted Name, which shows that the reset removes a single
  // tag there and not the file.
  EXPECT_TRUE(Saves().Exists("MY_Challange_Lightweight.txt?tag=MyOpponent"));
  EXPECT_TRUE(Saves().Exists("Challenge_Standard_Rings.txt?tag=0"));

  Open("LW_Tournament").Reset_Challenge();
  EXPECT_FALSE(Saves().Exists("MY_Tournament_Lightweight.txt?tag=Name"));
  EXPECT_FALSE(Saves().Exists("Tournament_Stage_LW.txt?tag=Stage"));
  EXPECT_TRUE(Saves().Exists("MY_Tournament_Lightweight_Opponents.txt?tag=Name7"));

  Open(League_PlayOffs::PlayOffs).Reset_Challenge();
  // Checked after all three resets, so these league records have also survived the ladder's and
  // the tournament's.
  for (const char* kept :
       {"MY_Cyber_League.txt?tag=Name", "My_Cyber_League.txt?tag=PlayOffStage",
        "My_Cyber_League_Opponents.txt?tag=Opponent15", "My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent7"}) {
    EXPECT_TRUE(Saves().Exists(kept)) << kept;
  }
}
