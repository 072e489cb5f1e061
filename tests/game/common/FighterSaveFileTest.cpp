/*
 * Writes fighter records to tagged save files in a temporary store and reads them back, checking
 * the files through engine::Stores and the records field by field. Write turns a record into 32
 * tags in a fixed order; its final flag, options and overrides decide which values are stored.
 * Apart from the flags it works out, Read fills in what the file holds and the reading options ask
 * for, so a record needs its template values beforehand. Each test creates TempStores first,
 * because saving and loading go through the global Stores.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "tests/game/support/TempStores.h"

using game::FighterSaveFile;
using game::FighterStats;

namespace {

// A template record with every saved field set to a value that differs from the defaults.
FighterStats SampleFighter() {
  FighterStats f;
  f.Name = "TestFighter";
  f.ShownName = "Testy";
  f.Skin_Name = "Skin_Tan";
  f.Surname = "McTest3";
  f.CountryName = "CA";
  f.Prefab_MeshName = "BasePants";
  // Pants and a shorts name at the same time: the default reading settles this as no pants.
  f.PantsBool = true;
  f.Shorts_Name = "Shorts_Red";
  f.Gloves_Name = "Gloves_Gold";
  f.Eyes_Name = "Eyes_Green";
  f.haircolor = FighterStats::HairColor::Ginger;
  f.NormalMap_Name = "Normal_Default";
  f.SpecularMap_Name = "Spec_Default";
  f.Tattoo_Name = "Tattoo_Dragon";
  f.Hair_Name = "Hair_Long";
  f.Beard_Name = "Beard 2";
  f.Height = 188;
  f.Fat = 12.5f;
  f.Muscle = 64.0f;
  f.Afrof = 33.0f;
  f.Chinesef = 21.0f;
  // The five stats all differ, so one stored under another's tag shows up in a comparison.
  f.Health = 1000;
  f.Power = 900;
  f.Speed = 800;
  f.Stamina = 700;
  f.Defense = 600;
  f.IdleFloat = 3.0f;
  f.weightclass = FighterStats::WeightClass::Heavyweight;
  // This enumerator is stored both as the number 7 and as the text "OLD SCHOOL", with a space and
  // without the final D.
  f.fightingStyle = FighterStats::FightingStyle::OLD_SCHOOLD;
  return f;
}

}  // namespace

// The tags are compared as an ordered list, so adding, dropping or moving one in Write fails here.
// Some values are stored in more than one form: the style as a number and as text, the hair colour
// under three tags. The weight class is stored as text alone.
TEST(FighterSaveFile, WritesEveryTagInOrder) {
  gametest::TempStores stores;
  FighterStats f = SampleFighter();
  ASSERT_TRUE(FighterSaveFile::Write(f, "TestFighter", true));
  auto tags = engine::Stores::SaveFiles().Tags("TestFighter.txt");
  ASSERT_TRUE(tags.Ok());
  const std::vector<std::string> expected{"Name",           "ShownName",        "Skin_Name",     "Surname",
                                          "CountryName",    "Prefab_MeshName",  "PantsBool",     "Shorts_Name",
                                          "Gloves_Name",    "Eyes_Name",        "ColorEnum",     "ColorEnum_Beard",
                                          "NormalMap_Name", "SpecularMap_Name", "Tattoo_Name",   "Hair_Name",
                                          "Beard_Name",     "Height",           "Fat",           "Muscle",
                                          "Afro",           "Chinese",          "Health",        "Power",
                                          "Speed",          "Stamina",          "Defense",       "IdleFloat",
                                          "weightclass",    "fightingStyleInt", "fightingStyle", "haircolor"};
  EXPECT_EQ(tags.Value(), expected);
  auto& saves = engine::Stores::SaveFiles();
  // Ginger is stored as 12, although it paints with row 15 and row 12 is Purple's. In this form of
  // writing all three colour tags get the stored number, the beard's included.
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=ColorEnum").Value(), 12);
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=ColorEnum_Beard").Value(), 12);
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=haircolor").Value(), 12);
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=weightclass").Value(), "Heavyweight");
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=fightingStyleInt").Value(), 7);
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=fightingStyle").Value(), "OLD SCHOOL");
  // The writer derived the strings on the record too.
  EXPECT_EQ(f.WeightClassString, "Heavyweight");
  EXPECT_EQ(f.FightinStyle_String, "OLD SCHOOL");
}

// The third argument decides the scale. With false, a Health of 1000 is stored as 1000 / 10 = 100
// and a Defense of 600 as 60; with true they are stored unchanged. Both writes use the same
// record, so the division must be done on the stored value and not on the record's own field, or
// the final file would come out ten times too small.
TEST(FighterSaveFile, StatsAreDividedByTenUnlessFinal) {
  gametest::TempStores stores;
  FighterStats f = SampleFighter();
  ASSERT_TRUE(FighterSaveFile::Write(f, "Template", false));
  ASSERT_TRUE(FighterSaveFile::Write(f, "Final", true));
  auto& saves = engine::Stores::SaveFiles();
  EXPECT_FLOAT_EQ(saves.LoadFloat("Template.txt?tag=Health").Value(), 100.0f);
  EXPECT_FLOAT_EQ(saves.LoadFloat("Template.txt?tag=Defense").Value(), 60.0f);
  EXPECT_FLOAT_EQ(saves.LoadFloat("Final.txt?tag=Health").Value(), 1000.0f);
  EXPECT_FLOAT_EQ(saves.LoadFloat("Final.txt?tag=Speed").Value(), 800.0f);
}

TEST(FighterSaveFile, RoundTripOfEveryReadTag) {
  gametest::TempStores stores;
  FighterStats saved = SampleFighter();
  ASSERT_TRUE(FighterSaveFile::Write(saved, "TestFighter", true));

  FighterStats read;  // a fresh template copy with its own values
  // These two values differ from what was saved, so an overwrite by Read would be noticed below.
  read.Tattoo_Name = "TemplateTattoo";
  read.Slim = 9.0f;
  ASSERT_TRUE(FighterSaveFile::Read(read, "TestFighter"));
  EXPECT_EQ(read.Name, saved.Name);
  EXPECT_EQ(read.ShownName, saved.ShownName);
  EXPECT_EQ(read.Skin_Name, saved.Skin_Name);
  EXPECT_EQ(read.Surname, saved.Surname);
  EXPECT_EQ(read.CountryName, saved.CountryName);
  EXPECT_EQ(read.Prefab_MeshName, saved.Prefab_MeshName);
  EXPECT_EQ(read.Shorts_Name, saved.Shorts_Name);
  EXPECT_EQ(read.Gloves_Name, saved.Gloves_Name);
  EXPECT_EQ(read.Eyes_Name, saved.Eyes_Name);
  EXPECT_EQ(read.haircolor, FighterStats::HairColor::Ginger);
  EXPECT_EQ(read.NormalMap_Name, saved.NormalMap_Name);
  EXPECT_EQ(read.SpecularMap_Name, saved.SpecularMap_Name);
  EXPECT_EQ(read.Hair_Name, saved.Hair_Name);
  EXPECT_EQ(read.Beard_Name, saved.Beard_Name);
  EXPECT_EQ(read.Height, 188);
  EXPECT_FLOAT_EQ(read.Fat, 12.5f);
  EXPECT_FLOAT_EQ(read.Muscle, 64.0f);
  EXPECT_FLOAT_EQ(read.Afrof, 33.0f);
  EXPECT_FLOAT_EQ(read.Chinesef, 21.0f);
  EXPECT_FLOAT_EQ(read.Health, 1000);
  EXPECT_FLOAT_EQ(read.Power, 900);
  EXPECT_FLOAT_EQ(read.Speed, 800);
  EXPECT_FLOAT_EQ(read.Stamina, 700);
  EXPECT_FLOAT_EQ(read.Defense, 600);
  EXPECT_FLOAT_EQ(read.IdleFloat, 3.0f);
  EXPECT_EQ(read.WeightClassString, "Heavyweight");
  EXPECT_EQ(read.FightinStyle_String, "OLD SCHOOL");
  // The style comes back as an enumerator as well as text.
  EXPECT_EQ(read.fightingStyle, FighterStats::FightingStyle::OLD_SCHOOLD);
  // Read sets both flags itself; the saved record was given neither of them.
  EXPECT_TRUE(read.QuickFight);
  EXPECT_TRUE(read.YourFighter);
  // Not read: the tattoo, and never stored: Slim, the weight-class enumeration.
  EXPECT_EQ(read.Tattoo_Name, "TemplateTattoo");
  EXPECT_FLOAT_EQ(read.Slim, 9.0f);
  EXPECT_EQ(read.weightclass, FighterStats::WeightClass::Lightweight);
  // Ginger paints with row 15.
  read.HairColorSwitch();
  // HairColorSwitch has to run before this call: it turns the hair colour into a row number, and
  // ColorSwitchFunc looks that row up to set the colour.
  read.ColorSwitchFunc();
  EXPECT_EQ(read.HairColorSetup, (engine::Color{162 / 255.0f, 73 / 255.0f, 38 / 255.0f, 1.0f}));
}

// Stored colour numbers and paint rows are different scales: 12 means Ginger in the file but
// Purple in the paint table. Reading one as the other would bring back a different colour. The
// same file is written again on each pass, so a colour left from the pass before would be noticed
// as well.
TEST(FighterSaveFile, HairColoursSurviveTheFile) {
  gametest::TempStores stores;
  for (auto colour : {FighterStats::HairColor::Purple, FighterStats::HairColor::Blue, FighterStats::HairColor::Green,
                      FighterStats::HairColor::White}) {
    FighterStats f = SampleFighter();
    f.haircolor = colour;
    ASSERT_TRUE(FighterSaveFile::Write(f, "Colours", true));
    FighterStats read;
    FighterSaveFile::Read(read, "Colours");
    EXPECT_EQ(read.haircolor, colour);
  }
}

// In the default reading the shorts name decides about the pants, not the stored PantsBool tag.
// "Shorts_Red" with true stored reads as false, and a cleared name with false stored reads as
// true.
TEST(FighterSaveFile, PantsFollowTheShortsName) {
  gametest::TempStores stores;
  FighterStats f = SampleFighter();
  f.PantsBool = true;  // stored true, but shorts are named
  ASSERT_TRUE(FighterSaveFile::Write(f, "Pants", true));
  FighterStats read;
  FighterSaveFile::Read(read, "Pants");
  EXPECT_FALSE(read.PantsBool);

  f.PantsBool = false;
  f.Shorts_Name.clear();
  ASSERT_TRUE(FighterSaveFile::Write(f, "Pants", true));
  // The record still holds false from the first reading, so this shows that Read also switches the
  // flag back on.
  FighterSaveFile::Read(read, "Pants");
  EXPECT_TRUE(read.PantsBool);
}

// The screens read the same file their own way: the fight, the owned roster (tattoo too,
// "NoShorts" is no shorts, the online fighters not owned) and the selection (no shorts, eyes or
// tattoo; the pants from their tag).
TEST(FighterSaveFile, EachReadingTakesItsOwnTags) {
  gametest::TempStores stores;
  using Options = FighterSaveFile::ReadOptions;
  // One reading of one file. shorts and storedPants are written to the file and pants is the flag
  // expected after reading. clothingRead stands for the shorts and the eyes together, owned for
  // YourFighter and QuickFight together.
  struct Case {
    const char* name;
    Options options;
    const char* file;
    const char* shorts;
    bool storedPants;
    bool pants, tattooRead, clothingRead, owned;
  } cases[] = {
      {"fight", FighterSaveFile::FightReading(), "TestFighter", "NoShorts", true, false, false, true, true},
      {"roster", FighterSaveFile::RosterReading(), "TestFighter", "NoShorts", false, true, true, true, true},
      {"roster, shorts", FighterSaveFile::RosterReading(), "TestFighter", "Shorts_Red", true, false, true, true, true},
      {"roster, online", FighterSaveFile::RosterReading(), "My_Multiplayer_Fighter", "", false, true, true, true,
       false},
      {"roster, opponent", FighterSaveFile::RosterReading(), "MultiplayerOpponent", "Shorts_Red", false, false, true,
       true, false},
      {"selection", FighterSaveFile::SelectionReading(), "TestFighter", "", false, false, false, false, true},
      {"selection, online", FighterSaveFile::SelectionReading(), "MultiplayerOpponent", "Shorts_Red", true, true, false,
       false, true},
  };
  // The "NoShorts" rows show how the readings differ. The fight reading takes it as a shorts name,
  // so the pants are false although true is stored; the roster reading takes it as no shorts, so
  // they are true although false is stored. The selection reading goes by the stored tag alone:
  // "Shorts_Red" with true stored still gives pants.
  for (const Case& c : cases) {
    FighterStats f = SampleFighter();
    f.Shorts_Name = c.shorts;
    f.PantsBool = c.storedPants;
    ASSERT_TRUE(FighterSaveFile::Write(f, c.file, true));
    FighterStats read;
    // No row's file holds these values, so a field the reading skipped can be told from one it
    // read.
    read.Shorts_Name = "Template_Shorts";
    read.Eyes_Name = "Template_Eyes";
    read.Tattoo_Name = "Template_Tattoo";
    ASSERT_TRUE(FighterSaveFile::Read(read, c.file, c.options)) << c.name;
    EXPECT_EQ(read.PantsBool, c.pants) << c.name;
    EXPECT_EQ(read.Tattoo_Name, c.tattooRead ? "Tattoo_Dragon" : "Template_Tattoo") << c.name;
    EXPECT_EQ(read.Shorts_Name, c.clothingRead ? c.shorts : "Template_Shorts") << c.name;
    EXPECT_EQ(read.Eyes_Name, c.clothingRead ? "Eyes_Green" : "Template_Eyes") << c.name;
    // The roster reading leaves both flags off for the two online file names, while the selection
    // reading of "MultiplayerOpponent" sets them all the same.
    EXPECT_EQ(read.YourFighter, c.owned) << c.name;
    EXPECT_EQ(read.QuickFight, c.owned) << c.name;
    EXPECT_FLOAT_EQ(read.Health, 1000.0f) << c.name;
  }
}

TEST(FighterSaveFile, MissingTagsKeepTheTemplateValues) {
  gametest::TempStores stores;
  auto& saves = engine::Stores::SaveFiles();
  // An older file: no "Afro", "Chinese" or "Height", and a stat stored with the wrong type.
  saves.Save("Old.txt?tag=Name", std::string("Old"));
  // Health holds text where a number is expected, so the record keeps its 777. Power has the right
  // type and still arrives as 321: one bad tag neither stops the tags after it nor makes Read
  // return false.
  saves.Save("Old.txt?tag=Health", std::string("not a number"));
  saves.Save("Old.txt?tag=Power", 321.0f);
  FighterStats read;
  read.Afrof = 44.0f;
  read.Chinesef = 55.0f;
  read.Height = 181;
  read.Health = 777.0f;
  read.Skin_Name = "Skin_Light";
  engine::LogCapture log;
  ASSERT_TRUE(FighterSaveFile::Read(read, "Old"));
  // Missing tags are quiet; the mistyped one is said once, naming the file and the tag.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Old.txt\" tag \"Health\""));
  EXPECT_EQ(read.Name, "Old");
  EXPECT_FLOAT_EQ(read.Afrof, 44.0f);
  EXPECT_FLOAT_EQ(read.Chinesef, 55.0f);
  EXPECT_EQ(read.Height, 181);
  EXPECT_FLOAT_EQ(read.Health, 777.0f);
  EXPECT_FLOAT_EQ(read.Power, 321.0f);
  EXPECT_EQ(read.Skin_Name, "Skin_Light");
}

// Without a file, Read returns false and logs a warning that names it. The record keeps its
// values, and asking for the file does not create it.
TEST(FighterSaveFile, MissingFileKeepsTheTemplateAndSaysSo) {
  gametest::TempStores stores;
  FighterStats read = SampleFighter();
  engine::LogCapture log;
  EXPECT_FALSE(FighterSaveFile::Read(read, "Nobody"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Nobody"));
  EXPECT_EQ(read.Name, "TestFighter");
  EXPECT_FLOAT_EQ(read.Health, 1000);
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("Nobody.txt"));
}

// Write merges its tags into a file that already exists. Boosts and Career_Wins are not among the
// 32 record tags, so a rewrite that started from an empty file would lose what is stored beside
// the fighter.
TEST(FighterSaveFile, OtherTagsOfTheFileStay) {
  gametest::TempStores stores;
  auto& saves = engine::Stores::SaveFiles();
  saves.Save("Keeper.txt?tag=Boosts", std::int32_t{15});
  saves.Save("Keeper.txt?tag=Career_Wins", std::int32_t{4});
  FighterStats f = SampleFighter();
  ASSERT_TRUE(FighterSaveFile::Write(f, "Keeper", false));
  EXPECT_EQ(saves.LoadInt("Keeper.txt?tag=Boosts").Value(), 15);
  EXPECT_EQ(saves.LoadInt("Keeper.txt?tag=Career_Wins").Value(), 4);
}

// One rewrite of the file; the creation screen's form leaves out its five tags.
TEST(FighterSaveFile, AFileIsWrittenInOneRewriteAndTheCreationFormSkipsItsTags) {
  gametest::TempStores stores;
  auto& saves = engine::Stores::SaveFiles();
  FighterStats f = SampleFighter();
  ASSERT_TRUE(FighterSaveFile::Write(f, "Once", false));
  EXPECT_EQ(saves.WriteCount("Once.txt"), 1u);
  ASSERT_TRUE(FighterSaveFile::Write(f, "Created", true, FighterSaveFile::CreationWriting()));
  EXPECT_EQ(saves.WriteCount("Created.txt"), 1u);
  const std::vector<std::string> tags = saves.Tags("Created.txt").Value();
  for (const char* skipped : {"ShownName", "ColorEnum_Beard", "Afro", "Chinese", "fightingStyleInt"}) {
    EXPECT_EQ(std::find(tags.begin(), tags.end(), skipped), tags.end()) << skipped;
  }
  // The 32 tags of a full write less the five skipped ones.
  EXPECT_EQ(tags.size(), 27u);
  // The creation form stores the paint row under ColorEnum, 15 for Ginger, where the ordinary form
  // stores 12. The number under this tag therefore depends on which form wrote the file.
  EXPECT_EQ(saves.LoadInt("Created.txt?tag=ColorEnum").Value(), 15);
  EXPECT_EQ(saves.LoadInt("Created.txt?tag=haircolor").Value(), 12) << "the record's colour stays there";
}

// The name becomes part of a path and of a "file?tag=" address, so a step to the parent folder, a
// separator, a drive prefix and the tag marker are all refused. Write then returns false and logs
// an error.
TEST(FighterSaveFile, ARefusedNameWritesNothing) {
  gametest::TempStores stores;
  FighterStats f = SampleFighter();
  for (const char* bad : {"../escape", "sub/dir", "", "C:evil", "a?tag=b"}) {
    engine::LogCapture log;
    EXPECT_FALSE(FighterSaveFile::Write(f, bad, true)) << bad;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be saved")) << bad;
  }
  // This constructor throws when its folder does not exist, so SaveFiles has to be there although
  // nothing was saved. The distance to the end iterator is the number of entries.
  auto files = std::filesystem::directory_iterator(stores.Folder() + "/SaveFiles");
  EXPECT_EQ(std::distance(files, std::filesystem::directory_iterator{}), 0);
}

// Covers two kinds of partial writing. Overrides replace chosen values while the rest comes from
// the record; onlyMissing fills gaps and leaves present tags alone. The second half works on the
// file that the first half left, so the two cannot be swapped.
TEST(FighterSaveFile, OverridesReplaceOnlyTheirTagsAndTheRepairKeepsStoredValues) {
  gametest::TempStores stores;
  FighterStats f = SampleFighter();
  FighterSaveFile::Overrides o;
  o.Eyes_Name = "Eye Brown";
  o.ColorEnum = 6;
  o.Tattoo_Name = "Tattoo 0";
  // One override can feed several tags. BodyShapes goes to Fat, Muscle, Afro and Chinese, just as
  // ColorEnum goes to the hair and beard numbers but not to the haircolor tag.
  o.BodyShapes = 0.0f;
  o.Stats = 160.0f;
  o.fightingStyleInt = 0;
  o.fightingStyle = "STANDARD";
  ASSERT_TRUE(FighterSaveFile::Write(f, "TestFighter", false, o));
  auto& saves = engine::Stores::SaveFiles();
  EXPECT_TRUE(FighterSaveFile::MissingTags("TestFighter").empty());
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=Eyes_Name").Value(), "Eye Brown");
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=ColorEnum").Value(), 6);
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=ColorEnum_Beard").Value(), 6);
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=haircolor").Value(), 12);  // the record's
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=Tattoo_Name").Value(), "Tattoo 0");
  for (const char* tag : {"Fat", "Muscle", "Afro", "Chinese"}) {
    EXPECT_EQ(saves.LoadFloat(std::string("TestFighter.txt?tag=") + tag).Value(), 0.0f) << tag;
  }
  // The overridden stats are stored as given, not divided.
  EXPECT_EQ(saves.LoadFloat("TestFighter.txt?tag=Defense").Value(), 160.0f);
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=fightingStyleInt").Value(), 0);
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=fightingStyle").Value(), "STANDARD");
  EXPECT_EQ(saves.LoadInt("TestFighter.txt?tag=Height").Value(), 188);
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=Hair_Name").Value(), "Hair_Long");

  // The repair: only absent tags are written, each after the file's own.
  saves.Save("TestFighter.txt?tag=Health", 999.0f);
  saves.DeleteTag("TestFighter.txt?tag=Name");
  saves.DeleteTag("TestFighter.txt?tag=Gloves_Name");
  EXPECT_EQ(FighterSaveFile::MissingTags("TestFighter"), (std::vector<std::string>{"Name", "Gloves_Name"}));
  FighterSaveFile::Overrides repair;
  repair.onlyMissing = true;
  // Health is present with 999, so this 160 must not reach it: onlyMissing takes precedence over
  // an override.
  repair.Stats = 160.0f;
  // The gap is filled from the record as it is at the time of the repair, so the file gets blue
  // and not the gold that was written first.
  f.Gloves_Name = "Gloves_Blue";
  ASSERT_TRUE(FighterSaveFile::Write(f, "TestFighter", true, repair));
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=Name").Value(), "TestFighter");
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=Gloves_Name").Value(), "Gloves_Blue");
  EXPECT_EQ(saves.LoadFloat("TestFighter.txt?tag=Health").Value(), 999.0f);
  EXPECT_EQ(saves.LoadString("TestFighter.txt?tag=Eyes_Name").Value(), "Eye Brown");
  // A file that does not exist counts as missing all 32 tags.
  EXPECT_EQ(FighterSaveFile::MissingTags("Nobody").size(), 32u);
}
