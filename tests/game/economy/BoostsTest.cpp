/*
 * Checks how boosts move from the player's wallet onto a fighter and how they raise the displayed
 * stats. The wallet is the preference "Boosts", while the applied count sits in the fighter's save
 * file, chosen by the name in the preference "Player1". The usual course is to fill the stores,
 * build a display, step a frame so it starts, press through Add_Boost_Points, then read back
 * stores, texts, panels and sound. Simulated time matters, because a press brings on a lock and a
 * flash that end about a second later. The last test loads a fight scene to see the applied boosts
 * used up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FighterInfo.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/Boosts.h"
#include "game/league/League.h"
#include "game/modes/Career.h"
#include "game/modes/CareerSelection.h"
#include "game/roster/Load_Career_Fighters.h"
#include "game/roster/SelectionScene.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

using engine::GameObject;
using game::Boosts;
using game::FighterStats;

const std::string kApplied = game::FighterSaveFile::Address("TomasArdeni", "Boosts");

class BoostsTest : public gametest::EconomyTest {
 protected:
  // The name has to be stored before a display is built, since it decides whose save file a press
  // writes to.
  BoostsTest() { engine::Stores::Prefs().SetString("Player1", "TomasArdeni"); }

  // The boost counter with its apply button's panels, as a fighter screen wires it.
  Boosts* Display() {
    auto* boosts = Counter<Boosts>("Boost");
    // Kept in the fixture so a test can ask whether the sound plays; a further Display() call
    // replaces it with the new display's source.
    source = boosts->GetGameObject().AddComponent<engine::AudioSource>();
    boosts->GetGameObject().AddComponent<game::PlaySingleAudio>()->SoundFile =
        engine::AudioClip::WithLength("Most Boosts", 0.5f);
    // The panels start hidden, and GameObject::Find returns only shown objects, so a later
    // successful look-up by name proves that the display opened the panel.
    boosts->GetMoreBoostPanel = Hidden("Get More Boosts");
    boosts->InfoBorder = Hidden("Boosts Info");
    boosts->Boost_Flash_Light_GO = Hidden("Boost Flash");
    return boosts;
  }
  static GameObject* Hidden(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  // An absent tag gives nullopt, which compares unequal to 0, so "nothing applied yet" and "zero
  // applied" stay distinguishable.
  std::optional<std::int32_t> Applied() {
    auto& saves = engine::Stores::SaveFiles();
    if (!saves.Exists(kApplied)) return std::nullopt;
    return saves.LoadInt(kApplied).Value();
  }

  engine::AudioSource* source = nullptr;
};

TEST_F(BoostsTest, PressesMoveBoostsFromTheWalletOntoTheFighter) {
  struct Case {
    const char* what;
    std::int32_t wallet;
    std::optional<std::int32_t> applied;  // none: no tag yet
    std::vector<float> presses;           // seconds after the start
    std::int32_t walletAfter;
    std::int32_t appliedAfter;
    const char* panel;  // shown at the end, or nullptr
  };
  // Worked example for "ten at most": 9 applied and 5 in the wallet; the press at 0 s makes 10 and
  // 4, the one at 1.2 s is refused with "Boosts Info". That panel belongs to exactly ten; a count
  // of 12 gets "Get More Boosts" instead. In the last row the lock runs from 0.1 s to 1.1 s, so
  // the presses at 0.5 s and 1.0 s are dropped and the one at 1.2 s counts.
  const Case cases[] = {
      {"three presses apart", 3, std::nullopt, {0.0f, 1.2f, 2.4f}, 0, 3, nullptr},
      {"a fourth finds the wallet empty", 3, std::nullopt, {0.0f, 1.2f, 2.4f, 3.6f}, 0, 3, "Get More Boosts"},
      {"ten at most", 5, 9, {0.0f, 1.2f}, 4, 10, "Boosts Info"},
      {"already ten", 5, 10, {0.0f}, 5, 10, "Boosts Info"},
      {"over ten", 5, 12, {0.0f}, 5, 12, "Get More Boosts"},
      {"empty wallet", 0, 2, {0.0f}, 0, 2, "Get More Boosts"},
      {"a negative wallet (a damaged file) is taken as empty", -3, 0, {0.0f}, 0, 0, "Get More Boosts"},
      // The lock starts 0.1 s after a press and lasts 1 s.
      {"two presses within the lock's delay", 5, 0, {0.0f, 0.05f}, 3, 2, nullptr},
      {"presses inside the lock are ignored", 5, 0, {0.0f, 0.5f, 1.0f, 1.2f}, 3, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& saves = engine::Stores::SaveFiles();
    // The whole save file goes first, so a case without a starting count really runs without the
    // tag and not with the previous case's value.
    saves.DeleteFile(game::FighterSaveFile::FileOf("TomasArdeni"));
    if (c.applied) saves.Save(kApplied, *c.applied);
    // Stored before the display starts, because the first frame reads the wallet and draws it.
    engine::Stores::Prefs().SetInt("Boosts", c.wallet);
    Boosts* boosts = Display();
    StepFrame();
    // Taken after the starting frame, so the press times count from a display that is already
    // running.
    const double start = engine::Time::GameTime();
    for (float at : c.presses) {
      // Time moves in frames, so a press lands on the first frame at or past its mark; a mark of 0
      // is met at once.
      StepUntil([&] { return engine::Time::GameTime() - start >= at; }, 10.0f);
      boosts->Add_Boost_Points();
    }
    // The stored balance and the drawn one must agree. For the negative wallet this also shows
    // that -3 is replaced by 0 in the store, not merely drawn as 0.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Boosts"), c.walletAfter);
    EXPECT_EQ(Shown(boosts), std::to_string(c.walletAfter));
    EXPECT_EQ(Applied(), c.appliedAfter);
    // Both names are looked up in each case, so a wrong panel opened beside the right one fails
    // too.
    for (const char* panel : {"Get More Boosts", "Boosts Info"}) {
      const bool shown = c.panel != nullptr && std::string(c.panel) == panel;
      EXPECT_EQ(GameObject::Find(panel) != nullptr, shown) << panel;
    }
    // Has to be asked before time is stepped further: the clip lasts half a second and would be
    // over after the wait below. The sound goes with the ten-boost panel, not with the
    // empty-wallet one.
    EXPECT_EQ(source->IsPlaying(), c.panel != nullptr && std::string(c.panel) == "Boosts Info");
    if (c.panel != nullptr) {
      EXPECT_TRUE(Lines().back().ends_with(std::string("Pop-up: ") + c.panel)) << Lines().back();
    }
    // Long enough for the 0.1 s delay and the 1 s lock together, counted from the last press.
    StepSeconds(1.2f);
    EXPECT_FALSE(boosts->locked);
    EXPECT_EQ(GameObject::Find("Boost Flash"), nullptr) << "the flash is hidden a second after a press";
    // The panels are separate objects, not children of the counter, so each is destroyed by
    // itself. A panel left open would be found by name in the next case.
    for (GameObject* object : {boosts->GetMoreBoostPanel.Get(), boosts->InfoBorder.Get(),
                               boosts->Boost_Flash_Light_GO.Get(), &boosts->GetGameObject()}) {
      GameObject::DestroyImmediate(object);
    }
  }
}

// Brackets the end of the flash from both sides: still shown 0.9 s after the press, gone at 1.1 s.
// With a wallet of 1 the two fields must follow the move at once, 1 for the fighter and 0 left
// over.
TEST_F(BoostsTest, AnAppliedBoostFlashesForASecond) {
  engine::Stores::Prefs().SetInt("Boosts", 1);
  Boosts* boosts = Display();
  StepFrame();
  boosts->Add_Boost_Points();
  EXPECT_NE(GameObject::Find("Boost Flash"), nullptr);
  EXPECT_EQ(boosts->ExtraBoosts, 1);
  EXPECT_EQ(boosts->Load_All_Boosts, 0);
  StepSeconds(0.9f);
  EXPECT_NE(GameObject::Find("Boost Flash"), nullptr);
  StepSeconds(0.2f);
  EXPECT_EQ(GameObject::Find("Boost Flash"), nullptr);
}

TEST_F(BoostsTest, NoFighterNamedLeavesTheWalletAlone) {
  // Replaces the name set by the fixture's constructor, and does so before the display is built. A
  // press that cannot be credited to a fighter must not cost a boost, so the 4 stay.
  engine::Stores::Prefs().SetString("Player1", "");
  engine::Stores::Prefs().SetInt("Boosts", 4);
  Boosts* boosts = Display();
  StepFrame();
  boosts->Add_Boost_Points();
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Boosts"), 4);
}

// Unlike the gold and silver counters, this one draws no thousands separator. CalcBoost adds its
// argument, 12000 + 5 = 12005, whereas CalcGold and CalcSilver subtract theirs.
TEST_F(BoostsTest, TheWalletShowsPlainDigitsAndChangesByCalcBoost) {
  engine::Stores::Prefs().SetInt("Boosts", 12000);
  Boosts* boosts = Display();
  StepFrame();
  EXPECT_EQ(Shown(boosts), "12000");
  EXPECT_EQ(boosts->CurrentBoost, 12000);
  boosts->CalcBoost(5);
  EXPECT_EQ(Shown(boosts), "12005");
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Boosts"), 12005);
  // The first eleven characters of a transcript line are skipped, so the comparison covers the
  // counter's own text alone.
  EXPECT_EQ(Lines().back().substr(11), "Counter Boosts: 12005");
}

// A fighter screen: the shown record on a screen object, its stat labels on the display.
class BoostedStatsTest : public BoostsTest {
 protected:
  // Runs after the base constructor has stored the fighter's name. Speed, stamina and defence keep
  // their default of 100, which gives the total of 650 that the tests build on: 200 + 150 + 3 *
  // 100. The frame comes last so that the display starts with its screen and labels already wired.
  BoostedStatsTest() {
    record = GameObject::Create("TomasArdeni")->AddComponent<FighterStats>();
    record->Name = "TomasArdeni";
    record->Health = 200;
    record->Power = 150;
    screen = GameObject::Create("Selection");
    screen->AddComponent<game::SelectionScene>()->Script_Prefab_Player1 = record;
    boosts = Display();
    boosts->SelectionScript = screen;
    boosts->Health_Text = Label("Health");
    boosts->Power_Text = Label("Power");
    boosts->Speed_Text = Label("Speed");
    boosts->Stamina_Text = Label("Stamina");
    boosts->Defence_Text = Label("Defence");
    boosts->TotalStrength_Text = Label("Total");
    StepFrame();
  }
  static engine::Text* Label(const std::string& name) {
    auto* text = GameObject::Create(name)->AddComponent<engine::Text>();
    // A marker text: if it is still there later, the display did not write to this label.
    text->SetText("as the screen drew it");
    return text;
  }
  static std::string Text(const char* name) { return GameObject::Find(name)->GetComponent<engine::Text>()->GetText(); }

  FighterStats* record = nullptr;
  GameObject* screen = nullptr;
  Boosts* boosts = nullptr;
};

TEST_F(BoostedStatsTest, StatsAddTheAppliedAndThePermanentBoosts) {
  // Applied and permanent boosts are summed as percent of the base value: 2 + 10 = 12. Health goes
  // from 200 to 200 + 4 + 20 = 224, and a default stat from 100 to 112.
  engine::Stores::SaveFiles().Save(kApplied, std::int32_t{2});
  engine::Stores::Prefs().SetInt("PermanentBoostTomasArdeni", 10);
  // Fighter screens ask by name on the object that carries the display.
  boosts->GetGameObject().SendMessage("CalcAndShow_Boosts");
  EXPECT_EQ(Text("Health"), "224");
  EXPECT_EQ(Text("Power"), "168");  // 150 + 3 + 15
  EXPECT_EQ(Text("Speed"), "112");
  EXPECT_EQ(Text("Stamina"), "112");
  EXPECT_EQ(Text("Defence"), "112");
  EXPECT_EQ(Text("Total"), "728");  // 650 + 12 %
  EXPECT_EQ(boosts->Script_Prefab_Player1.Get(), record);
}

// A permanent boost alone does not trigger a redraw. Without the applied tag in the save file the
// call leaves the labels as they are, even though 10 percent is stored.
TEST_F(BoostedStatsTest, WithoutABoostsTagTheScreensLabelsStay) {
  engine::Stores::Prefs().SetInt("PermanentBoostTomasArdeni", 10);
  boosts->CalcAndShow_Boosts();
  EXPECT_EQ(Text("Health"), "as the screen drew it");
  EXPECT_EQ(Text("Total"), "as the screen drew it");
}

TEST_F(BoostedStatsTest, PressingRedrawsTheStatsAndALaterRecordOnTheScreenWins) {
  // The pre-fight panel is the last record looked for: its fighter replaces the selection's.
  auto* other = GameObject::Create("Other")->AddComponent<FighterStats>();
  other->Name = "Other";
  // The screen object now carries two components that each hold a record, which makes the order of
  // the search visible.
  screen->AddComponent<game::FighterInfo>()->playerScript = other;
  engine::Stores::Prefs().SetInt("Boosts", 1);
  boosts->Add_Boost_Points();
  // The count is saved under the "Player1" name, yet the stats drawn come from the other record,
  // whose defaults of 100 and 500 become 101 and 505.
  EXPECT_EQ(Applied(), 1);
  EXPECT_EQ(boosts->Script_Prefab_Player1.Get(), other);
  EXPECT_EQ(Text("Health"), "101");
  EXPECT_EQ(Text("Total"), "505");
}

TEST_F(BoostsTest, EveryFighterScreenHandsTheDisplayTheRecordItShows) {
  using Show = std::function<void(GameObject&, FighterStats*)>;
  // Each entry attaches one screen type to an object and stores the record in that type's own
  // field. A new kind of fighter screen that the display should support needs an entry here.
  const std::vector<std::pair<const char*, Show>> screens = {
      {"selection",
       [](GameObject& o, FighterStats* r) { o.AddComponent<game::SelectionScene>()->Script_Prefab_Player1 = r; }},
      {"league", [](GameObject& o, FighterStats* r) { o.AddComponent<game::League>()->ourFighterStats = r; }},
      {"career fighters",
       [](GameObject& o, FighterStats* r) { o.AddComponent<game::Load_Career_Fighters>()->Script_Prefab_Player1 = r; }},
      {"career", [](GameObject& o, FighterStats* r) { o.AddComponent<game::Career>()->Script_Prefab_Player1 = r; }},
      {"career picker",
       [](GameObject& o, FighterStats* r) { o.AddComponent<game::CareerSelection>()->Script_Prefab_Player1 = r; }},
      {"fighter info", [](GameObject& o, FighterStats* r) { o.AddComponent<game::FighterInfo>()->playerScript = r; }},
  };
  engine::Stores::SaveFiles().Save(kApplied, std::int32_t{1});
  for (const auto& [name, show] : screens) {
    SCOPED_TRACE(name);
    auto* record = GameObject::Create("TomasArdeni")->AddComponent<FighterStats>();
    record->Name = "TomasArdeni";
    record->Health = 300;
    GameObject* screen = GameObject::Create(std::string("Screen ") + name);
    screen->SetActive(false);  // only the record is read, the screen never runs
    show(*screen, record);
    Boosts* boosts = Display();
    boosts->SelectionScript = screen;
    // Just this label is wired and no frame is stepped, so CalcAndShow_Boosts must find the record
    // by itself and cope with the labels left unset. The text is read through the pointer because
    // "Health" objects of earlier rounds still exist. One percent of 300 gives 303.
    boosts->Health_Text = GameObject::Create("Health")->AddComponent<engine::Text>();
    boosts->CalcAndShow_Boosts();
    EXPECT_EQ(boosts->Script_Prefab_Player1.Get(), record);
    EXPECT_EQ(boosts->Health_Text->GetText(), "303");
  }
}

TEST(BoostsFight, AppliedBoostsAreUsedUpByTheNextFight) {
  gametest::FightSceneFixture fight;
  game::Stores::Prefs().SetString("Player1", "IvoBrankov");
  game::Stores::Prefs().SetInt("Boosts", 2);
  // No text, panels or sound are attached here; the presses must still reach the stores.
  auto* boosts = GameObject::Create("Boost")->AddComponent<Boosts>();
  fight.driver.StepFrame();
  boosts->Add_Boost_Points();
  // Waits out the lock, otherwise the second press would be ignored and one boost would stay in
  // the wallet.
  fight.driver.StepSeconds(1.2f);
  boosts->Add_Boost_Points();
  const std::string applied = game::FighterSaveFile::Address("IvoBrankov", "Boosts");
  // Asserted before the fight is loaded, because the final 0 proves nothing unless 2 boosts were
  // there to be used up.
  ASSERT_EQ(game::Stores::Saves().LoadInt(applied).Value(), 2);
  EXPECT_EQ(game::Stores::Prefs().GetInt("Boosts"), 0);

  fight.Load("QuickFight", "IvoBrankov", "JonahKrell");
  EXPECT_EQ(game::Stores::Saves().LoadInt(applied).Value(), 0);
}

}  // namespace
