/*
 * Checks the text form of a player's cloud save in both directions. The writers turn the contents
 * of the save files and prefs into slash-separated tokens; the readers turn such a text into a
 * list of store writes or an error, and the stores change only when that list is applied. Decoding
 * refuses a flawed text as a whole, whereas applying skips a single oversized value and carries
 * on. The tests work on the global stores, so a test that restores data over existing progress
 * wipes them first.
 */
#include "game/cloud_save/CloudPayload.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/data/Culture.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/Fighting_Styles.h"
#include "game/customization/SkinScript.h"
#include "tests/game/cloud_save/PayloadFixture.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

using game::CloudPayload;

class CloudPayloadTest : public ::testing::Test {
 protected:
  // Joins the sections in the order that the reader's test texts use, with the preference pairs
  // last because they have no marker of their own.
  std::string GameProgress(const std::vector<std::string>& keys) {
    return CloudPayload::Skins() + CloudPayload::Clothes() + CloudPayload::Shorts() + CloudPayload::Hairs() +
           CloudPayload::Tattoos() + CloudPayload::PreferencePairs(keys);
  }
  // A failed ASSERT returns from this helper only: the test is marked as failed, but its next
  // lines still run.
  static void Apply(const CloudPayload::Decoded& decoded) {
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    ASSERT_TRUE(CloudPayload::Apply(decoded.writes));
  }
  // The fallback text tells a tag that was never saved from one saved as an empty string.
  static std::string Saved(const std::string& file, const std::string& tag) {
    return engine::Stores::SaveFiles().LoadString(game::Stores::Address(file, tag)).ValueOr("<missing>");
  }

  gametest::GameContentFixture content{"MainMenu"};
};

TEST_F(CloudPayloadTest, RoundTripFromACommaDeviceToADotDeviceIsExact) {
  const std::vector<std::string> keys = game::UploadDB::DefaultPlayerPrefStrings();
  ASSERT_FALSE(keys.empty());
  gametest::Progress::Write();
  const auto before = gametest::Progress::Snapshot(keys);
  // Guards the closing loops, which would pass without comparing anything if the snapshot were
  // empty.
  ASSERT_GT(before.size(), 10u);
  std::string progress, fighters, others;
  {
    // The comma setting ends with this block, so the dot setting further down does not overlap it.
    // The texts are declared outside in order to outlive it.
    engine::Culture::Override comma(',');
    progress = GameProgress(keys);
    const auto owned = CloudPayload::OwnedFighters();
    ASSERT_EQ(owned.size(), 2u);
    fighters = CloudPayload::Fighters(owned, CloudPayload::Styles());
    others = CloudPayload::Moves(owned);
  }
  EXPECT_NE(fighters.find("0,1/"), std::string::npos) << "floats use the writing device's separator";
  // The slash and percent sign are escaped, as %2F and %25, while the UTF-8 bytes of the umlaut
  // stay as they are.
  EXPECT_NE(fighters.find("Big%2FBad \xC3\x9Cnal 100%25/"), std::string::npos) << fighters;
  EXPECT_NE(fighters.find("/%5FKr\xC3\xB6ll%2F/"), std::string::npos);
  // After the wipe, a value found in the second snapshot must have come from the decoded texts.
  gametest::Progress::Wipe();
  engine::Culture::Override dot('.');
  for (const std::string* text : {&progress, &fighters, &others}) ASSERT_FALSE(text->empty());
  Apply(CloudPayload::ReadGameProgress(progress));
  Apply(CloudPayload::ReadFighters(fighters));
  Apply(CloudPayload::ReadOthers(others));
  const auto after = gametest::Progress::Snapshot(keys);
  // The comparison runs one way: each value saved before must be back, but additional tags
  // afterwards do not fail the test.
  for (const auto& [file, tags] : before) {
    for (const auto& [tag, value] : tags) {
      ASSERT_TRUE(after.count(file) && after.at(file).count(tag)) << file << "?tag=" << tag << " was not restored";
      EXPECT_TRUE(after.at(file).at(tag) == value) << file << "?tag=" << tag;
    }
  }
}

TEST_F(CloudPayloadTest, NoPurchasesWriteStartItemsAndEmptySections) {
  const std::string progress = GameProgress({});
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(progress.rfind("_SKINS/", 0), 0u);
  EXPECT_NE(progress.find("Skin_Light/"), std::string::npos);
  EXPECT_EQ(progress.find("Skin_Pale"), std::string::npos);
  EXPECT_NE(progress.find("Gloves_Red/"), std::string::npos);
  // An empty section still writes its marker, which leaves the three markers next to each other.
  EXPECT_NE(progress.find("/_SHORTS/_HAIRS/_TATTOOS/"), std::string::npos) << progress;
  engine::Stores::SaveFiles().Save(game::Stores::Address("ALL_MY_GLOVES.txt", "Gloves_Red"), "Gloves_Red");
  const std::string twice = CloudPayload::Clothes();
  // The first and last positions differ only when the name occurs at least twice.
  EXPECT_NE(twice.find("Gloves_Red/"), twice.rfind("Gloves_Red/")) << "a start glove also owned is listed twice";
}

TEST_F(CloudPayloadTest, GameProgressReaderCases) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> saved;  // address -> text value
    std::vector<std::pair<std::string, int>> ints;
    std::string version;
  };
  // In the first text the skins section is empty, so _CLOTHES must be read as a marker and not
  // saved as a skin. In the second no marker closes the tattoo list: Silver has to be recognised
  // as the first preference key, and its unreadable value x becomes 0. Current_Career_Fighter is
  // expected to stay unset although the text gives it 7.
  const Case cases[] = {
      {"_SKINS/_CLOTHES/Gloves_Black/_SHORTS/_HAIRS/_TATTOOS/Gold/5/",
       {{"ALL_MY_GLOVES.txt?tag=Gloves_Black", "Gloves_Black"}, {"ALL_MY_SKINS.txt?tag=_CLOTHES", "<missing>"}},
       {{"Gold", 5}},
       ""},
      {"_SKINS/Skin_Pale/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Tattoo 1/Tattoo 2/Silver/x/CurrentGameVersion/1.2.3/"
       "Current_Career_Fighter/7/",
       {{"ALL_MY_TATTOO.txt?tag=Tattoo 2", "Tattoo 2"}, {"ALL_MY_TATTOO.txt?tag=Silver", "<missing>"}},
       {{"Silver", 0}, {"Current_Career_Fighter", -1}},
       "1.2.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gametest::Progress::Wipe();
    Apply(CloudPayload::ReadGameProgress(c.text));
    for (const auto& [address, value] : c.saved) {
      EXPECT_EQ(engine::Stores::SaveFiles().LoadString(address).ValueOr("<missing>"), value) << address;
    }
    // The default of -1 separates a key that was not written from Silver's stored 0.
    for (const auto& [key, value] : c.ints) EXPECT_EQ(engine::Stores::Prefs().GetInt(key, -1), value) << key;
    EXPECT_EQ(engine::Stores::Prefs().GetString("CurrentGameVersion"), c.version);
  }
}

// A block of slots 1 to 35 around the given tattoo and styles part.
std::string Block(const std::string& name, const std::string& tattoo, const std::string& styles) {
  std::string text = "_FIGHTER/" + name + "/";
  // Slot 10 takes the tattoo, 15 to 24 a fraction, 28 a boolean, and 25 to 27, 29, 30, 33 and 34 a
  // whole number. The remaining slots, 31 and 32 among them, get a text that shows their position,
  // such as "t31".
  for (int slot = 1; slot <= 35; ++slot) {
    if (slot == 10) {
      text += tattoo + "/";
    } else if (slot >= 15 && slot <= 24) {
      text += "1.5/";
    } else if (slot == 28) {
      text += "true/";
    } else if ((slot >= 25 && slot <= 27) || (slot >= 29 && slot <= 34 && slot != 31 && slot != 32)) {
      text += "2/";
    } else {
      text += "t" + std::to_string(slot) + "/";
    }
  }
  // No slash is added after the styles, so a caller can glue the next block straight on.
  return text + styles;
}

TEST_F(CloudPayloadTest, FighterBlocksTattooAndStylesCases) {
  // Two blocks: the first's styles part ends with "-" glued to the next marker; the second's
  // ends the text without a "/".
  std::string text = Block("My_LW_Fighter", "Dragon", "_STYLES-BRAWLER-OLD SCHOOL-CLASSIC/STANDARD/FURY-");
  // The join produces the token "FURY-_FIGHTER", so splitting at slashes alone would miss the
  // second block.
  text += Block("My_MW_Fighter", "", "_STYLES-STING-");
  const std::string glued = text.substr(0, text.find("_FIGHTER/My_MW_Fighter"));
  ASSERT_EQ(glued.back(), '-');
  auto decoded = CloudPayload::ReadFighters(text);
  Apply(decoded);
  // A tattoo name from outside the expected set, here Dragon, is restored as "Tattoo 0", while an
  // empty one stays empty.
  EXPECT_EQ(Saved("My_LW_Fighter.txt", "Tattoo_Name"), "Tattoo 0");
  EXPECT_EQ(Saved("My_MW_Fighter.txt", "Tattoo_Name"), "");
  // The first block separates its styles with both "-" and "/", and each style must be saved
  // either way.
  for (const char* style : {"BRAWLER", "OLD SCHOOL", "CLASSIC", "STANDARD", "FURY"}) {
    EXPECT_EQ(Saved("ALL_MY_COACHESMy_LW_Fighter.txt", style), style);
  }
  EXPECT_EQ(Saved("ALL_MY_COACHESMy_MW_Fighter.txt", "STING"), "STING");
  EXPECT_EQ(Saved("My_MW_Fighter.txt", "Name"), "My_MW_Fighter") << "the glued marker starts the next block";
  EXPECT_EQ(engine::Stores::SaveFiles().LoadFloat("My_MW_Fighter.txt?tag=Fat").ValueOr(0), 1.5f);
  EXPECT_EQ(engine::Stores::SaveFiles().LoadBool("My_LW_Fighter.txt?tag=PantsBool").ValueOr(false), true);
}

TEST_F(CloudPayloadTest, UnusableTextsAreRefusedWhole) {
  const std::pair<std::string, std::string> fighterCases[] = {
      {"nameless block", "t1/t2/" + Block("My_LW_Fighter", "Tattoo 0", "_STYLES-")},
      {"refused file name", Block("..", "Tattoo 0", "_STYLES-")},
      {"cut short", "_FIGHTER/My_LW_Fighter/a/b/c/"},
  };
  for (const auto& [name, text] : fighterCases) {
    EXPECT_FALSE(CloudPayload::ReadFighters(text).Ok()) << name;
  }
  EXPECT_FALSE(CloudPayload::ReadOthers("Jab/3/").Ok()) << "a key without ?tag=";
  EXPECT_FALSE(CloudPayload::ReadOthers("../x.txt?tag=Jab/3/").Ok());
  EXPECT_FALSE(CloudPayload::ReadOthers("My_LW_Fighter.txt?tag=Jab/").Ok()) << "a key without a value";
  EXPECT_FALSE(CloudPayload::ReadGameProgress("Gold/").Ok());
}

TEST_F(CloudPayloadTest, AnOversizedValueIsRefusedAndTheRestRestored) {
  // Old values are stored first, so that a skipped write can be seen to leave them in place.
  engine::Stores::Prefs().SetString("CurrentGameVersion", "1.0");
  ASSERT_TRUE(engine::Stores::SaveFiles().Save("Restored.txt?tag=Big", "old"));
  const std::string huge(5 * 1024 * 1024, 'v');
  // The limit is inclusive: a text of exactly the maximum is stored, and one byte more is refused.
  const std::string atCap(CloudPayload::MaxRestoredTextBytes, 'c');
  // The leading flag picks the store: true writes to the prefs, false to the save files.
  const std::vector<CloudPayload::StoreWrite> writes = {
      {true, "CurrentGameVersion", huge},
      {true, "NameAtCap", atCap},
      {false, "Restored.txt?tag=Big", std::string(CloudPayload::MaxRestoredTextBytes + 1, 'x')},
      {false, "Restored.txt?tag=Small", std::string("kept")},
      {true, "Gold", std::int32_t{42}},
  };
  engine::LogCapture log;
  // Skipping an oversized value does not count as a failure, so the call still returns true.
  ASSERT_TRUE(CloudPayload::Apply(writes));
  EXPECT_EQ(engine::Stores::Prefs().GetString("CurrentGameVersion"), "1.0");
  EXPECT_EQ(engine::Stores::Prefs().GetString("NameAtCap"), atCap);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 42);
  EXPECT_EQ(engine::Stores::SaveFiles().LoadString("Restored.txt?tag=Big").Value(), "old");
  EXPECT_EQ(engine::Stores::SaveFiles().LoadString("Restored.txt?tag=Small").Value(), "kept");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CurrentGameVersion is 5242880 bytes"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Restored.txt?tag=Big"));
  EXPECT_FALSE(log.Contains("NameAtCap"));
  EXPECT_TRUE(engine::Stores::Prefs().Save());
}

TEST_F(CloudPayloadTest, MoveLevelsAndIntegers) {
  Apply(
      CloudPayload::ReadOthers("My_LW_Fighter.txt?tag=Jab/0/My_LW_Fighter.txt?tag=Hook/1/"
                               "My_LW_Fighter.txt?tag=Kick/99999/My_LW_Fighter.txt?tag=Bad/x/"));
  for (const auto& [tag, level] :
       std::vector<std::pair<const char*, int>>{{"Jab", 0}, {"Hook", 1}, {"Kick", 99999}, {"Bad", 0}}) {
    // The text names My_LW_Fighter.txt, but the level is saved under that name prefixed with
    // ALL_MY_MOVES. The fallback of -1 shows that the 0 for Jab and for the unreadable Bad was
    // really stored.
    EXPECT_EQ(engine::Stores::SaveFiles().LoadInt(std::string("ALL_MY_MOVESMy_LW_Fighter.txt?tag=") + tag).ValueOr(-1),
              level)
        << tag;
  }
}

TEST_F(CloudPayloadTest, EscapingAndFloats) {
  // An underscore is escaped only at the start, where the token could pass for a section marker;
  // "mid_dle" stays unchanged.
  const std::pair<const char*, const char*> texts[] = {
      {"a/b", "a%2Fb"}, {"100%", "100%25"}, {"_lead", "%5Flead"}, {"mid_dle", "mid_dle"}, {"", ""}};
  for (const auto& [plain, escaped] : texts) {
    EXPECT_EQ(CloudPayload::Escape(plain), escaped);
    EXPECT_EQ(CloudPayload::Unescape(escaped), plain);
  }
  EXPECT_EQ(CloudPayload::Unescape("50%"), "50%") << "a stray % stays";
  // The comparison is exact, so the written text needs enough digits to give back the same float;
  // 1/3 written as 0.33 would fail.
  for (float value : {0.1f, 1.0f / 3.0f, 123.456f, -0.0f, 1e-8f, 3.4e38f}) {
    EXPECT_EQ(CloudPayload::ParseFloat(CloudPayload::FormatFloat(value)), value);
  }
  EXPECT_EQ(CloudPayload::ParseFloat("1,5"), 1.5f);
  EXPECT_EQ(CloudPayload::ParseFloat("abc"), 0.0f);
}

TEST_F(CloudPayloadTest, ContentNamesDoNotBreakTokens) {
  for (const char* folder : game::SkinScript::Folders) {
    for (game::SkinScript* item : engine::Resources::LoadAll<game::SkinScript>(folder)) {
      // Item names are tokens in the payload: a slash would split one in two, and a leading
      // underscore would look like a marker.
      EXPECT_EQ(item->NameString.find('/'), std::string::npos) << item->NameString;
      EXPECT_NE(item->NameString.rfind('_', 0), 0u) << item->NameString;
    }
  }
  for (game::SkinScript* tattoo : engine::Resources::LoadAll<game::SkinScript>("TattoosPrefab")) {
    // The tattoo list has no closing marker, so this prefix is what sets its last name apart from
    // the first preference key.
    EXPECT_EQ(tattoo->NameString.rfind("Tattoo", 0), 0u) << tattoo->NameString;
  }
  ASSERT_FALSE(CloudPayload::Styles().empty());
  for (game::Fighting_Styles* style : CloudPayload::Styles()) {
    // Styles are joined with "-" inside a slash-separated text, so either character in a name
    // would cut it apart.
    EXPECT_EQ(style->FightingStyle.find_first_of("-/"), std::string::npos) << style->FightingStyle;
  }
}

}  // namespace
