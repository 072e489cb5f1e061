/*
 * Tests the move shop by loading its real scene, pressing buttons by path and comparing the shop
 * component's fields with what reached the preferences and save files. The fixture first runs the
 * menu's player creation, so a test starts with fighter files in place, adds its own money,
 * ownership or levels, and then calls Open(). The cases cover choosing a fighter and style, buying
 * styles, upgrading and previewing moves, the ground panel, and the fit between content and the
 * shop's limits. Several cases edit loaded templates in place and put the old value back before
 * they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/Moves.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/customization/GroundMoves.h"
#include "game/customization/Moves_Custom.h"
#include "game/roster/CreateNewPlayer.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MoveShopScene.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/game/support/TempStores.h"

namespace {

using game::Moves_Custom;

// The move shop as the game builds it, after the menu's first run has written the lightweight and
// multiplayer fighters' files.
class MoveShopTest : public engine::HeadlessTest {
 protected:
  // Constructed before the constructor body, which makes the game write files; its folder is also
  // used below to provoke a failed write.
  gametest::TempStores stores;

  MoveShopTest() {
    game::GameSetup::RegisterContent();
    game::MoveShopScene::Register();
    for (const char* scene : {"Menu", "MainMenu", "Multiplayer"}) engine::SceneManager::RegisterScene(scene, [] {});
    engine::SceneManager::LoadScene("Menu");
    StepFrame();
    engine::GameObject::Create("Menu")->AddComponent<game::CreateNewPlayer>();
    StepFrame();
  }

  // Money, ownership and saved styles that should shape the opening must be stored before this
  // call, because the screen picks its fighter and style while these frames run.
  void Open(bool multiplayer = false) {
    engine::SceneManager::LoadScene(multiplayer ? game::MoveShopScene::MultiplayerName : game::MoveShopScene::Name);
    StepFrames(3);
  }
  static Moves_Custom* Shop() {
    engine::GameObject* screen = engine::GameObject::Find(game::MoveShopScene::ScreenObject);
    return screen != nullptr ? screen->GetComponent<Moves_Custom>() : nullptr;
  }
  static void Press(const std::string& path) {
    std::string why;
    ASSERT_TRUE(engine::UiDriver::Press(path, &why)) << why;
  }
  // False covers both an object that was not found and one hidden by itself or by a parent.
  static bool Shown(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o != nullptr && o->ActiveInHierarchy();
  }
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
  static engine::PreferenceStore& Prefs() { return game::Stores::Prefs(); }
  static engine::SaveFileStore& Saves() { return game::Stores::Saves(); }
  static std::string Tag(const std::string& address) { return Saves().LoadString(address).ValueOr("<missing>"); }
  static int Int(const std::string& address) { return Saves().LoadInt(address).ValueOr(-1); }
  // Levels live in one file per fighter with one tag per move, for example
  // "ALL_MY_MOVESMy_LW_Fighter.txt?tag=Front Kick". The result is -1 when no level is stored.
  static int Level(const std::string& fighter, const std::string& move) {
    return Int("ALL_MY_MOVES" + fighter + ".txt?tag=" + move);
  }
  // A second owned custom fighter: the middleweight's file from its template, and its ownership.
  static void OwnMiddleweight() {
    game::FighterStats* record = engine::Resources::Load<game::FighterStats>("Fighters/My_MW_Fighter");
    // On failure this leaves the helper before anything is written, but the calling test goes on.
    ASSERT_NE(record, nullptr);
    game::FighterSaveFile::Write(*record, "My_MW_Fighter", true);
    Saves().Save("ALL_MY_FIGHTERS.txt?tag=My_MW_Fighter", std::string("My_MW_Fighter"));
  }
  // Ownership is a tag named after the fighter that also holds the name as its value. This writes
  // no fighter file, unlike OwnMiddleweight().
  static void Own(const std::string& fighter) { Saves().Save("ALL_MY_FIGHTERS.txt?tag=" + fighter, fighter); }
  static bool Said(const std::string& text) {
    for (const std::string& line : game::Transcript::Current().Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// With a single fighter to choose from there is nothing to swipe to, so both arrows stay hidden,
// and the fighter shown is also recorded as the career fighter.
TEST_F(MoveShopTest, TheOnlyFighterOpensOnItsSavedStyleWithoutFighterSwipes) {
  Open();
  Moves_Custom* shop = Shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->Script_Prefab_Player1);
  EXPECT_EQ(shop->Script_Prefab_Player1->Name, "My_LW_Fighter");
  EXPECT_FALSE(Shown("Fighter Left"));
  EXPECT_FALSE(Shown("Fighter Right"));
  EXPECT_EQ(Text(shop->Fighting_Style_Text), "STANDARD");
  EXPECT_EQ(Text(shop->Move_Name_Text), "Front Kick") << "slot 0 of STANDARD";
  EXPECT_EQ(Prefs().GetString("Current_Career_Fighter", ""), "My_LW_Fighter");
  // The slots show STANDARD's five moves with their pictures, named like the moves.
  ASSERT_EQ(shop->All_Moves.size(), shop->All_Move_Images.size());
  // The two lists are matched by index, so a picture loaded for the wrong slot shows up here as a
  // name mismatch.
  for (std::size_t i = 0; i < shop->All_Moves.size(); ++i) {
    ASSERT_TRUE(shop->All_Move_Images[i]) << shop->All_Moves[i]->Name();
    EXPECT_EQ(shop->All_Move_Images[i]->Name(), shop->All_Moves[i]->Name());
  }
  // The scene has seven slots and STANDARD has five moves, so the two spare slots must be switched
  // off.
  int shownSlots = 0;
  for (const auto& slot : shop->All_StandUp_Btns) shownSlots += slot->GetGameObject().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shownSlots, 5);
}

// Walks the two-entry list past both ends: from index 1 a right swipe gives 0, and from 0 a left
// swipe gives 1.
TEST_F(MoveShopTest, LightAndMiddleweightsShareOneWrappingCarouselAndTheCareerFighterOpens) {
  OwnMiddleweight();
  // Set before Open() so that the opening has to look up the saved fighter instead of taking the
  // first entry.
  Prefs().SetString("Current_Career_Fighter", "My_MW_Fighter");
  Open();
  Moves_Custom* shop = Shop();
  ASSERT_EQ(shop->Light_Weight_list.size(), 2u);
  EXPECT_EQ(shop->Script_Prefab_Player1->Name, "My_MW_Fighter") << "the career fighter, second in the list";
  EXPECT_EQ(shop->Player1Counter, 1);
  EXPECT_EQ(shop->Career_Fist_Time_Int, 1);
  EXPECT_EQ(Prefs().GetString("Current_Career_Fighter", ""), "My_MW_Fighter");
  EXPECT_TRUE(Shown("Fighter Left"));
  Press("Fighter/Fighter Right");  // wraps to the first
  EXPECT_EQ(shop->Script_Prefab_Player1->Name, "My_LW_Fighter");
  EXPECT_EQ(Prefs().GetString("Current_Career_Fighter", ""), "My_LW_Fighter");
  Press("Fighter/Fighter Left");  // wraps back to the last
  EXPECT_EQ(shop->Script_Prefab_Player1->Name, "My_MW_Fighter");
  // At weight-class counter 2 (an empty list) the swipes change nothing; the style carousel still wraps.
  Press("Fighter/Heavyweight");
  Press("Fighter/Fighter Right");
  EXPECT_EQ(shop->Script_Prefab_Player1->Name, "My_MW_Fighter");
  // 7 is the last index of the eight styles, so one step right must wrap to 0.
  shop->StyleCounterInt = 7;
  Press("Styles/Style Right");
  EXPECT_EQ(shop->StyleCounterInt, 0);
}

TEST_F(MoveShopTest, AnOwnedStyleIsSavedAtOnceALockedOneIsBoughtForExactlyItsSilver) {
  // The balance equals the price of the style bought below, which checks that having exactly
  // enough is accepted and leaves 0.
  Prefs().SetInt("Silver", 1500);
  Open();
  Moves_Custom* shop = Shop();
  // The shop opens on STANDARD at index 1, so one step left reaches index 0. An owned style needs
  // no confirmation: the step itself saves both the name and the index.
  Press("Styles/Style Left");  // CLASSIC, a starter
  EXPECT_EQ(Tag("My_LW_Fighter.txt?tag=fightingStyle"), "CLASSIC");
  EXPECT_EQ(Int("My_LW_Fighter.txt?tag=fightingStyleInt"), 0);
  Press("Styles/Style Right");
  // The first step right saves STANDARD again and the second reaches index 2. Showing a locked
  // style must not save it, or the fighter would hold a style that was never bought.
  Press("Styles/Style Right");  // FREESTYLE, 1500 Silver
  EXPECT_TRUE(Shown("Locked Style"));
  EXPECT_EQ(Text(shop->GoldPriceText), "1500");
  EXPECT_EQ(Tag("My_LW_Fighter.txt?tag=fightingStyle"), "STANDARD") << "the last owned style stays saved";
  Press("Locked Style/Buy");
  EXPECT_EQ(Prefs().GetInt("Silver", -1), 0);
  // A purchase adds a tag to the fighter's own coaches file and then saves the style as the
  // current one. The multiplayer file has a different prefix and must not appear.
  EXPECT_EQ(Tag("ALL_MY_COACHESMy_LW_Fighter.txt?tag=FREESTYLE"), "FREESTYLE");
  EXPECT_FALSE(Saves().Exists("ALL_MY_COACHES_MultiplayerMy_LW_Fighter.txt"));
  EXPECT_EQ(Tag("My_LW_Fighter.txt?tag=fightingStyle"), "FREESTYLE");
  EXPECT_EQ(Int("My_LW_Fighter.txt?tag=fightingStyleInt"), 2);
  EXPECT_EQ(Prefs().GetInt("_ChangedData", 0), 1);
  EXPECT_TRUE(Shown("Locked Style")) << "the frame stays up until the next style step";
  EXPECT_FALSE(Shop()->HiredBtnGO->ActiveInHierarchy());
  // With no Silver left the next locked style is refused.
  Press("Styles/Style Right");  // BRAWLER
  // The balance is 0 by now, so the press must leave no ownership tag and give only the beep.
  Press("Locked Style/Buy");
  EXPECT_FALSE(Saves().Exists("ALL_MY_COACHESMy_LW_Fighter.txt?tag=BRAWLER"));
  EXPECT_TRUE(Said("Sound: Beep"));
}

// Only the style name is rewritten here, not its index, so the 7 expected in fightingStyleInt
// shows that the shop finds the index from the name and stores it.
TEST_F(MoveShopTest, TheSavedLastStyleIsShownAfterOpening) {
  Saves().Save("ALL_MY_COACHESMy_LW_Fighter.txt?tag=OLD SCHOOL", std::string("OLD SCHOOL"));
  Saves().Save("My_LW_Fighter.txt?tag=fightingStyle", std::string("OLD SCHOOL"));
  Open();
  EXPECT_EQ(Shop()->StyleCounterInt, 7);
  EXPECT_EQ(Text(Shop()->Fighting_Style_Text), "OLD SCHOOL");
  EXPECT_EQ(Int("My_LW_Fighter.txt?tag=fightingStyleInt"), 7);
}

TEST_F(MoveShopTest, TheMultiplayerVariantShowsTheOnlineFighterAndKeepsItsStylesApart) {
  Prefs().SetInt("Silver", 5000);
  // The flag loads the multiplayer scene, where ownership of styles goes to files with the
  // "ALL_MY_COACHES_Multiplayer" prefix.
  Open(true);
  Moves_Custom* shop = Shop();
  ASSERT_TRUE(shop->Script_Prefab_Player1);
  EXPECT_EQ(shop->Script_Prefab_Player1->Name, "My_Multiplayer_Fighter");
  EXPECT_EQ(shop->WeightClass_Counter, 1);
  // The online fighter is the only choice, so a swipe has to end on the same one.
  Press("Fighter/Fighter Right");
  EXPECT_EQ(shop->Script_Prefab_Player1->Name, "My_Multiplayer_Fighter");
  Press("Styles/Style Right");  // FREESTYLE
  Press("Locked Style/Buy");
  EXPECT_TRUE(Saves().Exists("ALL_MY_COACHES_MultiplayerMy_Multiplayer_Fighter.txt?tag=FREESTYLE"));
  // The same fighter name under the career prefix must have no file, since otherwise a style
  // bought online would also count there.
  EXPECT_FALSE(Saves().Exists("ALL_MY_COACHESMy_Multiplayer_Fighter.txt"));
}

// The Attack integer starts the preview animation and 0 means that no move is playing. Opening and
// style steps also refresh the slots, so they are checked first.
TEST_F(MoveShopTest, OnlyAPressedSlotPlaysItsMoveOnceOnThePreview) {
  Open();
  Moves_Custom* shop = Shop();
  ASSERT_TRUE(shop->PreviousPlayer1GO);
  auto* animator = shop->PreviousPlayer1GO->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->GetInteger("Attack"), 0) << "the opening's refreshes play nothing";
  Press("Styles/Style Left");
  EXPECT_EQ(animator->GetInteger("Attack"), 0) << "nor does a style step";
  Press("Stand-up Moves/Move 2");
  // Button names count from 1 and the list from 0, so "Move 2" is entry 1.
  const auto* move = shop->FighterMoveList()[1]->GetComponent<game::Moves>();
  EXPECT_EQ(animator->GetInteger("Attack"), move->Attack_Int);
  // The wait is longer than the 0.65 s after which the value is cleared; without the reset the
  // move would stay requested.
  StepSeconds(0.8f);
  EXPECT_EQ(animator->GetInteger("Attack"), 0) << "reset after 0.65 s";
}

// Going from level n to n + 1 costs 50 x n, so levels 1 to 10 cost 50 x (1 + ... + 9) = 50 x 45 =
// 2250, the exact starting Gold.
TEST_F(MoveShopTest, UpgradesCostFiftyTimesTheLevelUpToTheMarker) {
  Prefs().SetInt("Gold", 2250);
  Open();
  Moves_Custom* shop = Shop();
  Press("Stand-up Moves/Move 1");  // Front Kick
  EXPECT_EQ(Text(shop->GoldPrice_Move), "50");
  Press("Stand-up Moves/Upgrade");
  EXPECT_EQ(Level("My_LW_Fighter", "Front Kick"), 2);
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 2200);
  EXPECT_EQ(Text(shop->GoldPrice_Move), "100");
  EXPECT_EQ(Text(shop->All_Moves_LevelText[0]), "2");
  // Seven presses raise the level from 2 to 9 and cost 50 x (2 + ... + 8) = 1750, which takes 2200
  // down to 450, the price of the step from 9.
  for (int level = 2; level < 9; ++level) Press("Stand-up Moves/Upgrade");
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 450) << "exactly the last step's price left";
  Press("Stand-up Moves/Upgrade");
  EXPECT_EQ(Level("My_LW_Fighter", "Front Kick"), 10);
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 0);
  // At level 10 the marker replaces the upgrade button, and selecting the move again must not
  // bring the button back.
  EXPECT_FALSE(Shop()->UpgradeBtnGO->ActiveInHierarchy());
  EXPECT_TRUE(Shop()->Max_Upgrade_GO->ActiveInHierarchy());
  Press("Stand-up Moves/Move 1");  // a refresh keeps the marker
  EXPECT_TRUE(Shop()->Max_Upgrade_GO->ActiveInHierarchy());
  EXPECT_EQ(Prefs().GetInt("_ChangedData", 0), 1);
}

// Out-of-range levels are clamped when read, not rewritten in the file: 0 counts as 1 and 12
// counts as 10.
TEST_F(MoveShopTest, StoredLevelsOutsideOneToTenAreShownAndChargedAsTheFightReadsThem) {
  Saves().Save("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Front Kick", 0);
  Saves().Save("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Jab Cross Combo", 12);
  Prefs().SetInt("Gold", 1000);
  Open();
  Moves_Custom* shop = Shop();
  Press("Stand-up Moves/Move 1");
  EXPECT_EQ(Text(shop->All_Moves_LevelText[0]), "1");
  EXPECT_EQ(Text(shop->GoldPrice_Move), "50");
  Press("Stand-up Moves/Upgrade");
  // The upgrade starts from the clamped level, so a stored 0 becomes 2 for 50 Gold, not 1 for
  // nothing.
  EXPECT_EQ(Level("My_LW_Fighter", "Front Kick"), 2);
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 950);
  Press("Stand-up Moves/Move 2");
  EXPECT_EQ(Text(shop->All_Moves_LevelText[1]), "10");
  EXPECT_TRUE(Shop()->Max_Upgrade_GO->ActiveInHierarchy());
  // Called directly because the marker is showing for this move; the method itself must refuse at
  // the top level, not just the hidden button.
  shop->UpgradeMove();
  EXPECT_EQ(Level("My_LW_Fighter", "Jab Cross Combo"), 12) << "refused, the stored level untouched";
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 950);
}

TEST_F(MoveShopTest, ARefusedLevelWriteTakesNoGold) {
  Prefs().SetInt("Gold", 1000);
  Open();
  // The move file's place is taken by a folder: the store cannot write it.
  std::filesystem::create_directories(std::filesystem::path(stores.Folder()) / "SaveFiles" /
                                      "ALL_MY_MOVESMy_LW_Fighter.txt");
  Press("Stand-up Moves/Move 1");
  Press("Stand-up Moves/Upgrade");
  // Level and payment belong together: when the level cannot be stored, the Gold must remain and
  // the slot must still show 1.
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 1000);
  EXPECT_EQ(Text(Shop()->All_Moves_LevelText[0]), "1");
}

TEST_F(MoveShopTest, DamageComboMarkAndBarsFollowTheMoveAndTheFightersPower) {
  Open();
  Moves_Custom* shop = Shop();
  game::FighterStats* fighter = shop->Script_Prefab_Player1.Get();
  // Fixed values on the shop's own record make the expected numbers below independent of the
  // fighter's authored ones.
  fighter->Power = 100;
  fighter->Speed = 100;
  const game::Moves* combo = nullptr;
  const game::Moves* plain = nullptr;
  // Picks the first combo and the first plain move other than the clinch. They are only checked
  // for presence, which proves that the style offers both kinds.
  for (const auto& object : shop->All_Moves) {
    const auto* move = object->GetComponent<game::Moves>();
    if (move->ComboBool && combo == nullptr) combo = move;
    if (!move->ComboBool && move->Name != "Clinch" && plain == nullptr) plain = move;
  }
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(plain, nullptr);
  // Base damage 40 at power and speed 100: 7 at level 1, 15 at level 10.
  game::Moves* front = engine::Resources::Load<game::Moves>("MovesPrefab/Front Kick");
  // The template is edited in place and the shop reads the same object, so the authored damage is
  // kept here and restored before the bar checks.
  const float base = front->BaseDamage;
  front->BaseDamage = 40;
  Press("Stand-up Moves/Move 1");
  // The ground test's formula gives the same figures: 40 x (0.05 + 0.1 + 0.00125) is 6.05, times
  // 1.15 at level 1 is about 6.96, shown as 7. At level 10 the factor is about 2.5, giving 15.1,
  // shown as 15.
  EXPECT_EQ(Text(shop->Base_Damage_Text), std::string("7") + (front->ComboBool ? Moves_Custom::ComboSuffix : ""));
  Saves().Save("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Front Kick", 10);
  Press("Stand-up Moves/Move 1");
  EXPECT_EQ(Text(shop->Base_Damage_Text), std::string("15") + (front->ComboBool ? Moves_Custom::ComboSuffix : ""));
  const float comboMax = shop->DamageBarMax->FillAmount();
  front->BaseDamage = base;
  // A combo counts three times on the damage bar, so damage 40 on a scale of 600 fills 120 / 600 =
  // 0.2, and a plain move fills about 0.067.
  EXPECT_NEAR(comboMax, (front->ComboBool ? 3.0f : 1.0f) * 40.0f / 600.0f, 1e-5);
  // The inner bar is the maximum scaled by level / 10, so at level 10 the two are equal.
  EXPECT_NEAR(shop->DamageBar->FillAmount(), comboMax / 10.0f * 10.0f, 1e-5);
}

TEST_F(MoveShopTest, AClinchMoveShowsNoLevelAndItsUpgradeOnlyBeeps) {
  // A style of the content fixture ending in the clinch.
  auto* classic = engine::Resources::Load<game::Fighting_Styles>("Styles/CLASSIC");
  // A copy of the style's list, put back below once the shop has been exercised, because the
  // replacement changes the loaded template itself.
  const auto kept = classic->Standup_List;
  classic->Standup_List = {game::GameContent::LoadTemplate("MovesPrefab/Clinch")};
  Prefs().SetInt("Gold", 1000);
  Open();
  Press("Styles/Style Left");  // CLASSIC
  Press("Stand-up Moves/Move 1");
  Moves_Custom* shop = Shop();
  EXPECT_EQ(Text(shop->Move_Name_Text), "Clinch");
  EXPECT_EQ(Text(shop->Base_Damage_Text), "");
  EXPECT_EQ(Text(shop->All_Moves_LevelText[0]), "");
  EXPECT_TRUE(Shop()->Clinch_Btn_GO->ActiveInHierarchy());
  EXPECT_FALSE(Shop()->UpgradeBtnGO->ActiveInHierarchy());
  // The button is hidden for a clinch, so the call goes straight to the method, which must take no
  // Gold and write no level.
  shop->UpgradeMove();
  classic->Standup_List = kept;
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 1000);
  EXPECT_FALSE(Saves().Exists("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Clinch"));
  EXPECT_TRUE(Said("Sound: Beep"));
}

TEST_F(MoveShopTest, ARosterFighterShowsItsSupersThenItsBasicMoveAndLevelsUnderItsOwnName) {
  // A roster fighter needs only the ownership tag; its stats come from content, and no fighter
  // file is written for it here.
  Own("JonahKrell");
  Prefs().SetString("Current_Career_Fighter", "JonahKrell");
  Prefs().SetInt("Gold", 100);
  Open();
  Moves_Custom* shop = Shop();
  ASSERT_EQ(shop->Script_Prefab_Player1->Name, "JonahKrell");
  EXPECT_FALSE(shop->MY_OwnFighters_Bool);
  // The style of a roster fighter is not for sale or choice, so the style arrows are hidden.
  EXPECT_FALSE(Shop()->Swipe_StyleBtnL->ActiveInHierarchy());
  std::vector<std::string> names;
  // Despite its name, this list holds move objects, in the order in which the slots show them.
  for (const auto& move : shop->All_CustomStyles) names.push_back(move->GetComponent<game::Moves>()->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Left Jab Super", "Front Kick"})) << "punches, then combos";
  Press("Stand-up Moves/Move 1");
  Press("Stand-up Moves/Upgrade");
  // The level is filed under the fighter on screen; the custom fighter's move file must not come
  // into being.
  EXPECT_EQ(Level("JonahKrell", "Left Jab Super"), 2);
  EXPECT_FALSE(Saves().Exists("ALL_MY_MOVESMy_LW_Fighter.txt"));
  EXPECT_FALSE(shop->All_StandUp_Btns.back()->GetGameObject().ActiveSelf()) << "the last slot never shows";

  // A fixture fighter with a kickboxing or Muay Thai text gets the basic move of its table row.
  game::FighterStats* record = shop->Script_Prefab_Player1.Get();
  record->fightingStyle = static_cast<game::FighterStats::FightingStyle>(20);
  // The list is rebuilt on every call, so it has three entries each time instead of growing from
  // row to row. The added basic move comes last and is the very object at the row's position in
  // All_Moves.
  for (const auto& row : Moves_Custom::BasicMoves()) {
    record->FightinStyle_String = row.styleText;
    shop->Show_Custom_Fighter_Btns();
    ASSERT_EQ(shop->All_CustomStyles.size(), 3u) << row.styleText;
    EXPECT_EQ(shop->All_CustomStyles.back().Get(), shop->All_Moves[row.position].Get()) << row.styleText;
  }
  // The table refers to moves by position, so these two checks pin the order of All_Moves;
  // reordering the content would hand out the wrong basic move.
  EXPECT_EQ(shop->All_Moves[0]->Name(), "Body Head Combo");
  EXPECT_EQ(shop->All_Moves[1]->Name(), "Body Kick");
}

TEST_F(MoveShopTest, TheGroundPanelShowsTheShownStylesLevelsPricesAndAuthoredDamage) {
  Saves().Save("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Kneebar", 10);
  Prefs().SetInt("Gold", 1000);
  Open();
  Moves_Custom* shop = Shop();
  // Changes only the shop's copy of the stats, while the expected damage below is worked out from
  // the record loaded from content.
  shop->Script_Prefab_Player1->Power = 5000;  // trained values are not what the panel uses
  Press("Canvas/Ground");
  auto* ground = engine::GameObject::Find("Ground Moves")->GetComponent<game::GroundMoves>();
  ASSERT_NE(ground, nullptr);
  EXPECT_TRUE(shop->GroundBool);
  EXPECT_FALSE(shop->StandupMovesGO->ActiveInHierarchy());
  // STANDARD's ground list: Throw Takedown, Kneebar, Left Hammer, Right Hammer.
  int shown = 0;
  for (const auto& button : ground->All_Ground_Btns) shown += button->GetGameObject().ActiveSelf() ? 1 : 0;
  // The panel has one active button for each move of the style's ground list and opens with the
  // first one selected.
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(Text(ground->Move_Name_Text), "Throw Takedown");
  EXPECT_EQ(Text(ground->GoldPrice_Move), "75") << "no level: 25 x 1 + 50";
  const auto* authored = engine::Resources::Load<game::FighterStats>("Fighters/My_LW_Fighter");
  const auto* throwDown = engine::Resources::Load<game::Moves>("GroundPrefabs/Throw Takedown");
  // Power sets the main weight w, speed adds a small share of it, and the last factor is level /
  // 6.666 + 1, here with level 1 because none is stored.
  const float p = authored->Power, sp = authored->Speed;
  const float w = p / 2000.0f;
  EXPECT_EQ(
      Text(ground->Base_Damage_Text),
      std::to_string(std::lround(throwDown->BaseDamage * (w + 0.1f + sp * (w * 0.5f) / 2000.0f) * (1 / 6.666f + 1))));
  ground->Move_StandUp_Btn_Pressed(1);
  EXPECT_EQ(Text(ground->Move_Name_Text), "Kneebar");
  // The ground price is 25 x level + 50, so level 10 gives 300. The price is still shown although
  // the marker has replaced the button.
  EXPECT_EQ(Text(ground->GoldPrice_Move), "300");
  EXPECT_FALSE(ground->UpgradeBtnGO->ActiveInHierarchy());
  EXPECT_TRUE(ground->Max_Upgrade_GO->ActiveInHierarchy());
  // Neither upgrade changes anything in ground mode.
  ground->Move_StandUp_Btn_Pressed(0);
  // Both components are tried, since the stand-up shop still exists behind the ground panel and
  // must not charge for its own selected move.
  ground->UpgradeMove();
  shop->UpgradeMove();
  EXPECT_EQ(Prefs().GetInt("Gold", -1), 1000);
  EXPECT_FALSE(Saves().Exists("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Throw Takedown"));
  Press("Canvas/Stand-up");
  EXPECT_FALSE(ground->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(shop->StandupMovesGO->ActiveInHierarchy());
}

TEST_F(MoveShopTest, TheContentFitsTheShopsTablesAndBars) {
  // No shipped roster fighter carries a basic-move style text: the table rows are fixtures only.
  for (engine::GameObject* fighter : game::GameContent::LoadAllTemplates("Fighters")) {
    game::FighterStats* record = fighter->GetComponent<game::FighterStats>();
    ASSERT_NE(record, nullptr);
    // Called before the comparison for its effect on the style text; the return value is not
    // needed.
    record->Fighting_Style();
    for (const auto& row : Moves_Custom::BasicMoves()) EXPECT_NE(record->FightinStyle_String, row.styleText);
  }
  // The bar maxima lie above every move's values (a combo's damage bar counts it three times).
  const game::MoveShopScene::Values values = game::MoveShopScene::Load();
  for (engine::GameObject* object : game::GameContent::LoadAllTemplates("MovesPrefab")) {
    const auto* move = object->GetComponent<game::Moves>();
    // The limit is strict so that no bar is ever quite full: with a maximum of 600, a combo needs
    // a base damage below 200.
    EXPECT_LT((move->ComboBool ? 3.0f : 1.0f) * move->BaseDamage, values.maxBaseDamage) << move->Name;
    EXPECT_LT(move->EnergyCost, values.maxStaminaCost) << move->Name;
    EXPECT_LT(move->KnockoutValue, values.maxKnockoutValue) << move->Name;
  }
  EXPECT_EQ(values.slots, 7);
  // Every style of the list has its template and its locked-style picture.
  ASSERT_EQ(values.styles.size(), 8u);
  // The shop finds a style's template and picture by its name alone, so a name in the list without
  // either would leave a gap in the carousel.
  for (const std::string& style : values.styles) {
    EXPECT_NE(game::GameContent::LoadTemplate(game::Fighting_Styles::PathOf(style)), nullptr) << style;
    EXPECT_NE(engine::Resources::Load<engine::Texture2D>("StyleSprites/" + style), nullptr) << style;
  }
  // Each move picture is named like its move.
  std::vector<std::string> pictures;
  for (const auto* texture : engine::Resources::LoadAll<engine::Texture2D>("MoveSprites")) {
    pictures.push_back(texture->Name());
  }
  std::vector<std::string> moves;
  for (engine::GameObject* object : game::GameContent::LoadAllTemplates("MovesPrefab")) moves.push_back(object->Name());
  // Sorting removes any dependence on load order, and comparing whole lists catches a move without
  // a picture as well as a picture without a move.
  std::sort(pictures.begin(), pictures.end());
  std::sort(moves.begin(), moves.end());
  EXPECT_EQ(pictures, moves);
}

// Parsing needs neither stores nor a scene, so this is a plain test without the fixture.
TEST(MoveShopValues, MalformedValuesAreRefusedWithTheBuiltInOnesKept) {
  struct Case {
    const char* text;
    bool ok;
  };
  // One accepted text, then a negative maximum, a zero slot count, a style that is not a string
  // and broken JSON.
  const Case cases[] = {
      {R"({"maxBaseDamage": 600, "slots": 7})", true},
      {R"({"maxBaseDamage": -1})", false},
      {R"({"slots": 0})", false},
      {R"({"styles": [1]})", false},
      {R"([)", false},
  };
  for (const Case& c : cases) {
    game::MoveShopScene::Values values;
    // 99 is a marker value: reading 7 afterwards proves that Parse puts the built-in values into
    // the output even when it refuses the text.
    values.slots = 99;
    std::string error;
    EXPECT_EQ(game::MoveShopScene::Parse(c.text, values, error), c.ok) << c.text;
    EXPECT_EQ(values.slots, 7) << c.text;
    // The error text must be empty exactly when the text is accepted, so a caller can rely on
    // either signal.
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
}

}  // namespace
