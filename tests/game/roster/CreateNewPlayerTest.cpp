/*
 * Exercises the set-up that runs when the main menu's component is created: the first grant of
 * money, the default preferences, and the save files of the two custom fighters. Most tests make
 * one visit to reach a finished state, alter or damage what it stored, then make another visit and
 * read the result back. The component objects carry nothing from one visit to the next; the
 * preferences and the save files do, so the order of visits, edits and deletions matters. Values
 * unlike the defaults mark data that has to survive, and captured logs show which repairs took
 * place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/Stores.h"
#include "game/roster/CreateNewPlayer.h"
#include "tests/game/support/GameContentFixture.h"

using game::CreateNewPlayer;
using game::FighterSaveFile;
using game::Stores;

namespace {

// Gives the tests a menu visit and short readers for a fighter's tags. The readers go through the
// game's own store, so they see what the component sees, including values held in the store's
// cache.
class CreateNewPlayerTest : public ::testing::Test {
 protected:
  // A menu visit: the component's creation runs the sequence.
  CreateNewPlayer* Visit() { return engine::GameObject::Create("Menu")->AddComponent<CreateNewPlayer>(); }

  static std::int32_t Int(const std::string& fighter, const char* tag) {
    return Stores::Saves().LoadInt(FighterSaveFile::Address(fighter, tag)).Value();
  }
  static float Float(const std::string& fighter, const char* tag) {
    return Stores::Saves().LoadFloat(FighterSaveFile::Address(fighter, tag)).Value();
  }
  static std::string String(const std::string& fighter, const char* tag) {
    return Stores::Saves().LoadString(FighterSaveFile::Address(fighter, tag)).Value();
  }
  static bool Has(const std::string& fighter, const char* tag) {
    return Stores::Saves().Exists(FighterSaveFile::Address(fighter, tag));
  }
  // Ownership is a tag named after the fighter in one shared list file, apart from the fighter's
  // own file. Either can therefore exist without the other, which the recovery test uses.
  static bool Owned(const char* name) { return Stores::Saves().Exists(Stores::Address("ALL_MY_FIGHTERS.txt", name)); }
  // The real path, for the test that damages a file without going through the store.
  std::filesystem::path FileOnDisk(const std::string& fighter) const {
    return std::filesystem::path(Stores::Saves().Folder()) / FighterSaveFile::FileOf(fighter);
  }

  // GoogleTest builds a new object of this class for each test, so the content fixture is set up
  // anew each time.
  gametest::GameContentFixture fixture{"MainMenu"};
};

TEST_F(CreateNewPlayerTest, FirstRunGrantsOnceAndWritesBothDefaultFiles) {
  auto& prefs = Stores::Prefs();
  // A wallet that is not empty shows that the grant is added to it and does not replace it.
  prefs.SetInt("Silver", 40);
  prefs.SetInt("Gold", -3);
  CreateNewPlayer* player = nullptr;
  engine::LogCapture log;
  {
    engine::Engine::BuildScope scope;  // the scene's texts are set before the creation runs
    player = Visit();
    player->SilverText_global = engine::GameObject::Create("Silver")->AddComponent<engine::Text>();
    player->GoldText = engine::GameObject::Create("Gold")->AddComponent<engine::Text>();
  }
  // The build scope has closed, so the creation has run: 40 held plus 2500 granted gives 2540.
  EXPECT_EQ(prefs.GetInt("Silver"), 2540);
  EXPECT_EQ(prefs.GetInt("Gold"), 100);  // a negative wallet is taken as 0 before the grant
  EXPECT_EQ(player->SilverText_global->GetText(), "2540");
  EXPECT_EQ(player->GoldText->GetText(), "100");
  EXPECT_EQ(prefs.GetString("Player1"), "RickyValdez");
  EXPECT_EQ(prefs.GetString("Player2"), "JonahKrell");
  for (const char* key : {"My_Last_Opponent_Stage_LW", "My_Last_Opponent_Stage_MW", "My_Last_Opponent_Stage_HW",
                          "My_Last_Opponent_Stage_LW_Tournament", "My_Last_Opponent_Stage_MW_Tournament",
                          "My_Last_Opponent_Stage_HW_Tournament"}) {
    // The fallback is 0, so a key that was never written would fail here; -1 must really be
    // stored.
    EXPECT_EQ(prefs.GetInt(key, 0), -1) << key;
  }
  EXPECT_EQ(prefs.GetInt("QualitySetting"), 2);
  // This key is read from the plain preferences, a different store from the one used for the keys
  // around it.
  EXPECT_EQ(Stores::PlainPrefs().GetString("MenuScene"), "Career");
  EXPECT_EQ(prefs.GetString("Current_Career_Fighter"), "My_LW_Fighter");
  EXPECT_EQ(prefs.GetInt("Created_Fighter"), 1);
  EXPECT_EQ(prefs.GetInt("VeryFirstTime"), 1);
  EXPECT_EQ(prefs.GetInt("VeryFirstTime2"), 1);
  EXPECT_TRUE(Owned("My_LW_Fighter"));
  EXPECT_TRUE(Owned("My_Multiplayer_Fighter"));

  // Both files: the template's identity and look, the fixed first-run values.
  for (const char* fighter : {"My_LW_Fighter", "My_Multiplayer_Fighter"}) {
    SCOPED_TRACE(fighter);
    EXPECT_TRUE(FighterSaveFile::MissingTags(fighter).empty());
    EXPECT_EQ(String(fighter, "Name"), fighter);
    EXPECT_EQ(String(fighter, "CountryName"), "CA");
    EXPECT_EQ(String(fighter, "Gloves_Name"), "Gloves_Red");
    EXPECT_EQ(String(fighter, "Eyes_Name"), "Eye Brown");
    // 160 is the starting value of all five stats; later tests use it to recognise a file that was
    // written afresh.
    for (const char* stat : {"Health", "Power", "Speed", "Stamina", "Defense"}) EXPECT_EQ(Float(fighter, stat), 160.0f);
    for (const char* shape : {"Fat", "Muscle", "Afro", "Chinese"}) EXPECT_EQ(Float(fighter, shape), 0.0f);
    EXPECT_EQ(Int(fighter, "Height"), 175);
    EXPECT_EQ(String(fighter, "weightclass"), "Lightweight");
    EXPECT_EQ(String(fighter, "fightingStyle"), "STANDARD");
    EXPECT_EQ(Int(fighter, "haircolor"), 3);  // the template's Brown
    // Hair and beard must share one colour, also where that colour is drawn at random.
    EXPECT_EQ(Int(fighter, "ColorEnum"), Int(fighter, "ColorEnum_Beard"));
  }
  EXPECT_EQ(Int("My_LW_Fighter", "ColorEnum"), 6);
  EXPECT_EQ(Int("My_LW_Fighter", "fightingStyleInt"), 1);  // the template's STANDARD: the pair agrees
  EXPECT_EQ(String("My_LW_Fighter", "Tattoo_Name"), "");   // the template's, which has none
  EXPECT_EQ(String("My_Multiplayer_Fighter", "Tattoo_Name"), "Tattoo 0");
  EXPECT_EQ(Int("My_Multiplayer_Fighter", "fightingStyleInt"), 0);
  // The multiplayer fighter's colour is drawn at random, so the test checks the range 0 to 13 and
  // no fixed value.
  EXPECT_GE(Int("My_Multiplayer_Fighter", "ColorEnum"), 0);
  EXPECT_LT(Int("My_Multiplayer_Fighter", "ColorEnum"), 14);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "YEH CREATED MULTIPLAYER FIGHTER"));
}

TEST_F(CreateNewPlayerTest, LaterVisitsGrantNothingAndKeepTheFiles) {
  Visit();
  auto& prefs = Stores::Prefs();
  // Each value is changed after the first visit so that a repeated set-up would show: a second
  // grant would turn 7 into 2507, and the default names would replace these two.
  prefs.SetInt("Silver", 7);
  prefs.SetString("Player1", "KenjiMorrow");
  prefs.SetString("Player2", "DarioVelk");
  Stores::Saves().Save(FighterSaveFile::Address("My_LW_Fighter", "Health"), 950.0f);

  // Created after the first visit, so the warning count below covers the second visit alone.
  engine::LogCapture log;
  Visit();
  EXPECT_EQ(prefs.GetInt("Silver"), 7);
  EXPECT_EQ(prefs.GetInt("Gold"), 100);
  EXPECT_EQ(prefs.GetString("Player1"), "KenjiMorrow");
  EXPECT_EQ(prefs.GetString("Player2"), "DarioVelk");
  EXPECT_EQ(Float("My_LW_Fighter", "Health"), 950.0f);
  EXPECT_TRUE(Owned("My_LW_Fighter"));
  EXPECT_TRUE(Owned("My_Multiplayer_Fighter"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// A start killed between a custom fighter's file and its ownership tag: the next visit records
// the fighter as owned and keeps its file; a fighter without a file is not recorded.
TEST_F(CreateNewPlayerTest, AFighterWhoseFileExistsIsRecordedAsOwned) {
  struct Case {
    const char* name;
    bool firstRun;     // the kill came before "VeryFirstTime" reached the disk
    bool lightweight;  // which files exist when the visit begins
    bool multiplayer;
  };
  for (const Case& c :
       {Case{"both files, later visit", false, true, true}, Case{"both files, first run again", true, true, true},
        Case{"only the lightweight's file", false, true, false}}) {
    SCOPED_TRACE(c.name);
    Visit();
    auto& saves = Stores::Saves();
    // 950 and 951 mark the existing files. A file that is kept still holds its mark, while one
    // written again holds 160.
    saves.Save(FighterSaveFile::Address("My_LW_Fighter", "Health"), 950.0f);
    saves.Save(FighterSaveFile::Address("My_Multiplayer_Fighter", "Health"), 951.0f);
    // Has to follow the save above, which would otherwise bring the file back.
    if (!c.multiplayer) saves.DeleteFile("My_Multiplayer_Fighter.txt");
    ASSERT_TRUE(saves.DeleteFile("ALL_MY_FIGHTERS.txt"));
    // Sends the next visit through the first run although fighter files already exist.
    if (c.firstRun) Stores::Prefs().SetInt("VeryFirstTime", 0);

    engine::LogCapture log;
    Visit();
    EXPECT_TRUE(Owned("My_LW_Fighter"));
    EXPECT_TRUE(Owned("My_Multiplayer_Fighter"));
    EXPECT_EQ(Float("My_LW_Fighter", "Health"), 950.0f);
    // In the last case the file is gone, so the visit creates it with the default 160 and then
    // records the fighter as owned.
    EXPECT_EQ(Float("My_Multiplayer_Fighter", "Health"), c.multiplayer ? 951.0f : 160.0f);
    // One warning for each fighter whose file was found without its ownership tag: two when both
    // files exist, one when the lightweight's alone does.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.multiplayer ? 2u : 1u);
    // Emptying both stores makes the first visit of the next case a true first run.
    Stores::Saves().DeleteAll();
    Stores::Prefs().DeleteAll();
  }
  // No file, no ownership: a multiplayer template that cannot be found writes neither.
  CreateNewPlayer* player = Visit();
  // The visit above has already written both fighters, so the stores are emptied before the writer
  // is called by hand.
  Stores::Saves().DeleteAll();
  player->Multiplayer = engine::GameObject::Create("Bare");
  engine::LogCapture log;
  player->CreateMultiplayerFighter();
  EXPECT_FALSE(Owned("My_Multiplayer_Fighter"));
}

TEST_F(CreateNewPlayerTest, ADeletedMultiplayerFileIsWrittenAgainWithANewColour) {
  Visit();
  std::set<std::int32_t> colours;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    // An odd value put in before the deletion: reading 160 afterwards proves that the file was
    // made anew and that nothing old came back from the cache.
    Stores::Saves().Save(FighterSaveFile::Address("My_Multiplayer_Fighter", "Health"), 3000.0f);
    ASSERT_TRUE(Stores::Saves().DeleteFile("My_Multiplayer_Fighter.txt"));
    // Seeded before the visit, because the visit draws the colour; a fixed seed keeps the run
    // repeatable.
    engine::Random::InitState(seed);
    Visit()->CreateMultiplayerFighter();  // the lobby's call finds the file in place
    // Still the value from the visit's own write, as the extra call leaves an existing file alone.
    EXPECT_EQ(Float("My_Multiplayer_Fighter", "Health"), 160.0f);
    EXPECT_EQ(Int("My_Multiplayer_Fighter", "ColorEnum"), Int("My_Multiplayer_Fighter", "ColorEnum_Beard"));
    colours.insert(Int("My_Multiplayer_Fighter", "ColorEnum"));
  }
  // Different seeds may draw the same colour, so two distinct colours among the twelve are enough.
  EXPECT_GT(colours.size(), 1u);
  // Thirteen visits have passed and the gold is still the single grant of 100.
  EXPECT_EQ(Stores::Prefs().GetInt("Gold"), 100);
}

// Each change of a fighter file is one rewrite of it: the first run writes each default file
// once, a visit with nothing to repair writes nothing, a repair of several tags writes once.
TEST_F(CreateNewPlayerTest, EachFighterFileIsRewrittenOnceAChange) {
  auto& saves = Stores::Saves();
  const char* files[] = {"My_LW_Fighter.txt", "My_Multiplayer_Fighter.txt"};
  Visit();
  // A default file holds many tags, so a count of 1 means they were gathered and written together
  // and not saved one by one.
  for (const char* file : files) EXPECT_EQ(saves.WriteCount(file), 1u) << file;
  Visit();
  for (const char* file : files) EXPECT_EQ(saves.WriteCount(file), 1u) << file << ": nothing to repair";
  for (const char* tag : {"Tattoo_Name", "Afro", "Height", "IdleFloat"}) {
    saves.DeleteTag(FighterSaveFile::Address("My_LW_Fighter", tag));
    saves.DeleteTag(FighterSaveFile::Address("My_Multiplayer_Fighter", tag));
  }
  // The counts are taken after the deletions, so whatever those added to them does not matter; the
  // repair alone must add exactly one.
  const std::uint64_t lightweight = saves.WriteCount(files[0]);
  const std::uint64_t multiplayer = saves.WriteCount(files[1]);
  Visit();
  EXPECT_EQ(saves.WriteCount(files[0]), lightweight + 1);
  EXPECT_EQ(saves.WriteCount(files[1]), multiplayer + 1);
  for (const char* fighter : {"My_LW_Fighter", "My_Multiplayer_Fighter"}) {
    EXPECT_TRUE(FighterSaveFile::MissingTags(fighter).empty()) << fighter;
    // The lightweight's first file had an empty tattoo name from its template. A repair uses the
    // fixed default "Tattoo 0" instead, so both fighters end up alike.
    EXPECT_EQ(String(fighter, "Tattoo_Name"), "Tattoo 0") << fighter;
  }
  // A file of another fighter gets the three later tags back, in one write too.
  saves.Save(FighterSaveFile::Address("KenjiMorrow", "Name"), std::string("KenjiMorrow"));
  const std::uint64_t other = saves.WriteCount("KenjiMorrow.txt");
  // The visit itself does not touch this fighter's file, so the single extra write comes from the
  // explicit call.
  Visit()->Repair_Custom_SaveFile("KenjiMorrow");
  EXPECT_EQ(saves.WriteCount("KenjiMorrow.txt"), other + 1);
  EXPECT_EQ(String("KenjiMorrow", "Tattoo_Name"), "Tattoo 0");
  EXPECT_EQ(Float("KenjiMorrow", "Chinese"), 0.0f);
  // The full list of defaults is for the two custom fighters; another fighter's file may stay
  // without its other tags.
  EXPECT_FALSE(Has("KenjiMorrow", "Height")) << "only the three";
}

TEST_F(CreateNewPlayerTest, RepairAddsOnlyTheMissingTags) {
  Visit();
  auto& saves = Stores::Saves();
  // An older lightweight file: trained, without the three later tags.
  saves.Save(FighterSaveFile::Address("My_LW_Fighter", "Power"), 1234.0f);
  // The second visit must add these three and leave the trained power of 1234 as it is.
  for (const char* tag : {"Tattoo_Name", "Afro", "Chinese"}) {
    saves.DeleteTag(FighterSaveFile::Address("My_LW_Fighter", tag));
  }
  // A multiplayer file that has them, with values of its own.
  saves.Save(FighterSaveFile::Address("My_Multiplayer_Fighter", "Tattoo_Name"), std::string("Tattoo 2"));
  // 33 differs from the default 0, so a repair that overwrote an existing tag would be noticed.
  saves.Save(FighterSaveFile::Address("My_Multiplayer_Fighter", "Afro"), 33.0f);
  Visit();
  EXPECT_EQ(String("My_LW_Fighter", "Tattoo_Name"), "Tattoo 0");
  EXPECT_EQ(Float("My_LW_Fighter", "Afro"), 0.0f);
  EXPECT_EQ(Float("My_LW_Fighter", "Chinese"), 0.0f);
  EXPECT_EQ(Float("My_LW_Fighter", "Power"), 1234.0f);
  EXPECT_EQ(String("My_Multiplayer_Fighter", "Tattoo_Name"), "Tattoo 2");
  EXPECT_EQ(Float("My_Multiplayer_Fighter", "Afro"), 33.0f);

  // A missing file stays missing.
  CreateNewPlayer* player = Visit();
  // The repair must not create a file: a fighter with nothing but repaired tags would look like a
  // real one.
  player->Repair_Custom_SaveFile("NoSuchFighter");
  EXPECT_FALSE(saves.Exists("NoSuchFighter.txt"));
}

// A file that has lost its name still counts as the fighter's file. It is completed tag by tag and
// not replaced, otherwise the speed of 2222 and the 4 boosts would be lost.
TEST_F(CreateNewPlayerTest, AFileWithoutNameGainsItsMissingTagsAndKeepsItsTraining) {
  Visit();
  auto& saves = Stores::Saves();
  for (const char* fighter : {"My_LW_Fighter", "My_Multiplayer_Fighter"}) {
    saves.Save(FighterSaveFile::Address(fighter, "Speed"), 2222.0f);
    saves.Save(FighterSaveFile::Address(fighter, "Boosts"), std::int32_t{4});
    saves.DeleteTag(FighterSaveFile::Address(fighter, "Name"));
    saves.DeleteTag(FighterSaveFile::Address(fighter, "Height"));
  }
  engine::LogCapture log;
  Visit();
  for (const char* fighter : {"My_LW_Fighter", "My_Multiplayer_Fighter"}) {
    SCOPED_TRACE(fighter);
    EXPECT_EQ(String(fighter, "Name"), fighter);
    // The height comes back as the same 175 that a first run writes.
    EXPECT_EQ(Int(fighter, "Height"), 175);
    EXPECT_EQ(Float(fighter, "Speed"), 2222.0f);
    EXPECT_EQ(Int(fighter, "Boosts"), 4);
    EXPECT_TRUE(FighterSaveFile::MissingTags(fighter).empty());
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lacks tags"));
}

TEST_F(CreateNewPlayerTest, AnUnreadableLightweightFileGetsItsDefaultsAgain) {
  Visit();
  // Saved before the cut so that the old and the new file can be told apart: 777 against the
  // default 160.
  Stores::Saves().Save(FighterSaveFile::Address("My_LW_Fighter", "Health"), 777.0f);
  const std::filesystem::path file = FileOnDisk("My_LW_Fighter");
  const auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, size / 2);  // cut short
  // Without this the store could answer from memory and never notice the damaged file.
  Stores::Saves().ClearCache();

  engine::LogCapture log;
  Visit();
  EXPECT_EQ(Float("My_LW_Fighter", "Health"), 160.0f);
  EXPECT_TRUE(FighterSaveFile::MissingTags("My_LW_Fighter").empty());
  // The damaged file is set aside under a new name and not deleted, so its content can still be
  // examined.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gets its default file again"));
  EXPECT_TRUE(Owned("My_LW_Fighter"));
  // Exactly one grant. Replacing the file must not count as a first run, which would make it 5000.
  EXPECT_EQ(Stores::Prefs().GetInt("Silver"), 2500);
}

TEST_F(CreateNewPlayerTest, AWriterWithoutATemplateWritesNothing) {
  CreateNewPlayer* player = Visit();
  // Starts after the visit, so the two errors counted below belong to the two calls that follow.
  engine::LogCapture log;
  EXPECT_FALSE(player->Save_Custom_SaveFile(nullptr, "Nobody"));
  // The object exists but carries no fighter template, which must fail in the same way as the null
  // pointer above: false, one error and no file.
  EXPECT_FALSE(player->Save_Custom_SaveFile_Multiplayer(engine::GameObject::Create("Bare"), "Nobody"));
  EXPECT_FALSE(Stores::Saves().Exists("Nobody.txt"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
