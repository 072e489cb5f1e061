/*
 * Drives a SaveFileStore against a real temporary folder, using addresses such as
 * "Boxer.txt?tag=Name" that pick a file and a tag in it. Tests save through one store and often
 * read back through a second one opened on the same folder, which separates what reached the disk
 * from what the first store still holds in memory. Some go around the store and read or plant raw
 * bytes, to pin the file format, the recovery from damaged files and the clearing of leftovers.
 * Several failures are checked both by the error returned and by what the captured log holds.
 */
#include "engine/core/LogCapture.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/internal/AtomicFile.h"

#include "tests/engine/stores/TempFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The gaps matter: a value is stored by its number, not its position, so White must come back as
// 16 and not as 2.
enum class HairColor { Blond_Light = 0, Gray = 11, White = 16 };

// GoogleTest builds a new fixture object for each test, so save files do not carry over from one
// test to the next.
class SaveFileStoreTest : public ::testing::Test {
 protected:
  // One level below the temporary folder, so a test can put a file beside the save folder, and a
  // name that climbs out with "../" would land where the test can look for it.
  std::string Folder() const { return temp_ / "SaveFiles"; }
  // Opens another store on the same folder, much like a restart of the game; a store opened
  // earlier may still be alive beside it.
  SaveFileStore Fresh() const { return SaveFileStore(Folder()); }

  // Binary mode keeps line ends as they are on disk, so exact text can be compared. A missing file
  // gives an empty string, not a failure.
  std::string ReadRaw(const std::string& name) const {
    std::ifstream in(Folder() + "/" + name, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }
  // Replaces the whole file without telling any open store. The stream is a temporary, so the
  // bytes are flushed and the file closed by the end of the statement. The folder must already
  // exist, because a failed open is silent here; the tests open a store first.
  void WriteRaw(const std::string& name, const std::string& text) const {
    std::ofstream(Folder() + "/" + name, std::ios::binary) << text;
  }

  testing::TempFolder temp_;
  LogCapture log_;
};

TEST_F(SaveFileStoreTest, TypedValuesSurviveAFreshStoreBitForBit) {
  {
    SaveFileStore store = Fresh();
    // In overload resolution a literal's pointer converts to bool ahead of std::string, so passing
    // a bare literal checks that text is kept as text.
    EXPECT_TRUE(store.Save("Boxer.txt?tag=Name", "Boxer"));
    // A non-ASCII letter in UTF-8, quotes, a slash and a bracket: characters that a quoted text
    // format must escape or carry through unchanged.
    EXPECT_TRUE(store.Save("Boxer.txt?tag=ShownName", std::string("J\xc3\xb6rg \"The/Fist]\"")));
    EXPECT_TRUE(store.Save("Boxer.txt?tag=Height", 170));
    EXPECT_TRUE(store.Save("Boxer.txt?tag=Health", 0.1f));
    // The smallest positive float, about 1.4e-45. Text with a fixed number of decimals would turn
    // it into 0, so it shows whether the stored form keeps every bit.
    EXPECT_TRUE(store.Save("Boxer.txt?tag=Fat", std::bit_cast<float>(std::uint32_t{0x00000001})));
    EXPECT_TRUE(store.Save("Boxer.txt?tag=PantsBool", true));
    EXPECT_TRUE(store.Save("Boxer.txt?tag=HairColorSetup", Color(0.1f, 0.2f, 0.3f, 1.0f)));
    EXPECT_TRUE(store.Save("Boxer.txt?tag=haircolor", HairColor::White));
  }
  SaveFileStore store = Fresh();
  EXPECT_EQ(store.LoadString("Boxer.txt?tag=Name").Value(), "Boxer");
  EXPECT_EQ(store.LoadString("Boxer.txt?tag=ShownName").Value(), "J\xc3\xb6rg \"The/Fist]\"");
  EXPECT_EQ(store.LoadInt("Boxer.txt?tag=Height").Value(), 170);
  // Comparing bit patterns demands the identical float, where a rounded text form could come back
  // one step off.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.LoadFloat("Boxer.txt?tag=Health").Value()),
            std::bit_cast<std::uint32_t>(0.1f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.LoadFloat("Boxer.txt?tag=Fat").Value()), 1u);
  EXPECT_TRUE(store.LoadBool("Boxer.txt?tag=PantsBool").Value());
  EXPECT_EQ(store.LoadColor("Boxer.txt?tag=HairColorSetup").Value(), Color(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(store.LoadEnum<HairColor>("Boxer.txt?tag=haircolor").Value(), HairColor::White);
  // An enum is stored as an integer, so the same tag also reads as an int without a WrongType
  // error.
  EXPECT_EQ(store.LoadInt("Boxer.txt?tag=haircolor").Value(), 16);
}

TEST_F(SaveFileStoreTest, MissingWrongTypeAndExistence) {
  SaveFileStore store = Fresh();
  EXPECT_FALSE(store.Exists("Current_GameMode.txt"));
  EXPECT_EQ(store.LoadString("Current_GameMode.txt?tag=Name").Error(), SaveError::NotFound);
  EXPECT_EQ(store.LoadString("Current_GameMode.txt?tag=Name").ValueOr("QuickFight"), "QuickFight");

  store.Save("Current_GameMode.txt?tag=Name", "Career");
  EXPECT_TRUE(store.Exists("Current_GameMode.txt"));
  EXPECT_TRUE(store.Exists("Current_GameMode.txt?tag=Name"));
  // An existing file says nothing about its tags: an address with a tag is looked up down to the
  // tag.
  EXPECT_FALSE(store.Exists("Current_GameMode.txt?tag=Other"));
  EXPECT_EQ(store.LoadString("Current_GameMode.txt?tag=Other").Error(), SaveError::NotFound);
  // Missing values are common: nothing is logged for them.
  EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0u);

  // A tag stored with another type: one warning per read, naming the file and the tag.
  EXPECT_EQ(store.LoadInt("Current_GameMode.txt?tag=Name").Error(), SaveError::WrongType);
  EXPECT_EQ(log_.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"Current_GameMode.txt\" tag \"Name\""));
  // Taking a fallback with ValueOr does not silence the read: it warns again, and the count goes
  // from 1 to 2.
  EXPECT_EQ(store.LoadInt("Current_GameMode.txt?tag=Name").ValueOr(7), 7);
  EXPECT_EQ(log_.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(SaveFileStoreTest, NamesAreCaseSensitive) {
  SaveFileStore store = Fresh();
  store.Save("My_Cyber_League.txt?tag=PlayOffStage", 1);
  store.Save("MY_Cyber_League.txt?tag=PlayOffStage", 2);
  // Both values come back through the store that wrote them, so this covers its own lookup and not
  // a reload from disk.
  EXPECT_EQ(store.LoadInt("My_Cyber_League.txt?tag=PlayOffStage").Value(), 1);
  EXPECT_EQ(store.LoadInt("MY_Cyber_League.txt?tag=PlayOffStage").Value(), 2);
  EXPECT_FALSE(store.Exists("my_cyber_league.txt"));
  EXPECT_FALSE(store.Exists("My_Cyber_League.txt?tag=playoffstage"));
}

TEST_F(SaveFileStoreTest, TagsKeepInsertionOrder) {
  SaveFileStore store = Fresh();
  for (const char* name : {"Zed", "Alpha", "My_Multiplayer_Fighter", "Bravo"}) {
    store.Save(std::string("ALL_MY_FIGHTERS.txt?tag=") + name, name);
  }
  store.Save("ALL_MY_FIGHTERS.txt?tag=Alpha", "Alpha");  // a re-save keeps its place
  store.DeleteTag("ALL_MY_FIGHTERS.txt?tag=Zed");
  store.Save("ALL_MY_FIGHTERS.txt?tag=Zed", "Zed");  // deleted and re-added: at the end
  // Saved as Zed, Alpha, My_Multiplayer_Fighter, Bravo; saving Alpha again moves nothing, and Zed
  // gives up the front place when deleted and returns last.
  const std::vector<std::string> expected{"Alpha", "My_Multiplayer_Fighter", "Bravo", "Zed"};
  EXPECT_EQ(store.Tags("ALL_MY_FIGHTERS.txt").Value(), expected);
  // The fresh store has only the file to go by, so the order must be part of what is written.
  EXPECT_EQ(Fresh().Tags("ALL_MY_FIGHTERS.txt").Value(), expected);
  EXPECT_EQ(store.Tags("None.txt").Error(), SaveError::NotFound);
}

TEST_F(SaveFileStoreTest, DeleteSemantics) {
  SaveFileStore store = Fresh();
  store.Save("Tournament_Stage_LW.txt?tag=Stage", 3);
  store.Save("Tournament_Stage_LW.txt?tag=Other", 4);
  store.Save("WINSBoxer", 9);  // a tagless integer file
  store.Save("Keep.txt?tag=x", 1);

  EXPECT_TRUE(store.DeleteTag("Tournament_Stage_LW.txt?tag=Stage"));
  EXPECT_FALSE(store.Exists("Tournament_Stage_LW.txt?tag=Stage"));
  EXPECT_EQ(Fresh().LoadInt("Tournament_Stage_LW.txt?tag=Other").Value(), 4);
  // Deleting an absent tag is an error, unlike DeleteFile on an absent file, which succeeds
  // further down.
  EXPECT_EQ(store.DeleteTag("Tournament_Stage_LW.txt?tag=Stage").Error(), SaveError::NotFound);

  EXPECT_EQ(store.LoadInt("WINSBoxer").Value(), 9);
  // A file without tags gives an empty list; NotFound is kept for files that do not exist.
  EXPECT_TRUE(store.Tags("WINSBoxer").Value().empty());
  EXPECT_TRUE(store.Delete("WINSBoxer"));  // bare: the whole file
  EXPECT_FALSE(store.Exists("WINSBoxer"));
  EXPECT_FALSE(fs::exists(Folder() + "/WINSBoxer"));

  EXPECT_TRUE(store.DeleteFile("Tournament_Stage_LW.txt"));
  EXPECT_FALSE(Fresh().Exists("Tournament_Stage_LW.txt"));
  EXPECT_TRUE(store.DeleteFile("Never.txt"));  // nothing to delete is fine
  EXPECT_TRUE(store.Exists("Keep.txt?tag=x"));

  // A neighbour in the parent folder, there to show that DeleteAll stays inside the save folder.
  std::ofstream(temp_ / "prefs.txt") << "outside the save folder";
  EXPECT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.Exists("Keep.txt"));
  EXPECT_FALSE(Fresh().Exists("Keep.txt"));
  // is_empty throws for a path that does not exist, so this also needs the folder itself to
  // outlive DeleteAll.
  EXPECT_TRUE(fs::is_empty(Folder()));
  EXPECT_TRUE(fs::exists(temp_ / "prefs.txt"));
  EXPECT_TRUE(store.Save("Keep.txt?tag=x", 2));
}

TEST_F(SaveFileStoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
  SaveFileStore store = Fresh();
  struct Case {
    const char* name;
    SaveNameProblem problem;
  };
  // When a name has two problems, one is reported: "../escape.txt" has both a parent reference and
  // a slash, and gives PathSeparator. Two dots in a row are refused even inside a word, as in
  // "a..b.txt". A colon counts as a drive letter in "C:evil.txt", where one letter precedes it,
  // but not in "Me:You.txt".
  const Case cases[] = {
      {"../escape.txt", SaveNameProblem::PathSeparator},
      {"..", SaveNameProblem::ParentReference},
      {"a..b.txt", SaveNameProblem::ParentReference},
      {"/tmp/abs.txt", SaveNameProblem::PathSeparator},
      {"sub/file.txt", SaveNameProblem::PathSeparator},
      {"sub\\file.txt", SaveNameProblem::PathSeparator},
      {"C:evil.txt", SaveNameProblem::DriveLetter},
      {"bad\nname.txt", SaveNameProblem::ControlCharacter},
      {"tab\tname", SaveNameProblem::ControlCharacter},
      {"", SaveNameProblem::Empty},
      {".", SaveNameProblem::CurrentFolder},
      {"ALL_MY_MOVESBig Joe.txt", SaveNameProblem::None},
      {"J\xc3\xb6rg-Zirer.txt", SaveNameProblem::None},
      {"Me:You.txt", SaveNameProblem::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveAddress::CheckFileName(c.name), c.problem) << c.name;
    // Accepted names are never saved here, which is what lets the last check expect an empty
    // folder.
    if (c.problem == SaveNameProblem::None) {
      continue;
    }
    std::string address = std::string(c.name) + "?tag=x";
    // The same refusal has to come from each way in: saving, loading, deleting and listing tags.
    // Exists returns a plain bool, so there a refused name just looks absent.
    EXPECT_EQ(store.Save(address, 1).Error(), SaveError::InvalidName) << c.name;
    EXPECT_EQ(store.LoadInt(address).Error(), SaveError::InvalidName) << c.name;
    EXPECT_FALSE(store.Exists(address)) << c.name;
    EXPECT_EQ(store.DeleteFile(c.name).Error(), SaveError::InvalidName) << c.name;
    EXPECT_EQ(store.Tags(c.name).Error(), SaveError::InvalidName) << c.name;
  }
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "refused a file name"));
  // From the save folder, "../escape.txt" would resolve to this path.
  EXPECT_FALSE(fs::exists(temp_ / "escape.txt"));
  EXPECT_FALSE(fs::exists("/tmp/abs.txt"));
  // The folder holds nothing but what valid names wrote.
  EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(SaveFileStoreTest, AnUnreadableFileIsMovedAsideAndTreatedAsMissing) {
  {
    SaveFileStore store = Fresh();
    store.Save("Boxer.txt?tag=Name", "Boxer");
    store.Save("Other.txt?tag=Name", "Other");
  }
  // Cut off in the middle of a quoted value and without the closing "end" line, as a write that
  // was interrupted would leave it. It is planted after the first store is gone, so the next one
  // has to read it from disk.
  WriteRaw("Boxer.txt", "ringfighters-store 1\n\"Name\" string \"Bo");
  SaveFileStore store = Fresh();
  EXPECT_FALSE(store.Exists("Boxer.txt"));
  EXPECT_EQ(store.LoadString("Boxer.txt?tag=Name").Error(), SaveError::NotFound);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"Boxer.txt\" cannot be read"));
  // The damaged bytes are kept unchanged under a new name, so they can still be examined, while
  // the original name becomes free.
  EXPECT_EQ(ReadRaw("Boxer.txt.corrupt"), "ringfighters-store 1\n\"Name\" string \"Bo");
  EXPECT_EQ(store.LoadString("Other.txt?tag=Name").Value(), "Other");

  // The game goes on: the name is usable again, and a second bad copy does not replace the first.
  EXPECT_TRUE(store.Save("Boxer.txt?tag=Name", "New"));
  EXPECT_EQ(Fresh().LoadString("Boxer.txt?tag=Name").Value(), "New");
  WriteRaw("Boxer.txt", "garbage");
  EXPECT_FALSE(Fresh().Exists("Boxer.txt"));
  // The ".corrupt" name is taken by now, so the next damaged copy gets a numbered suffix.
  EXPECT_EQ(ReadRaw("Boxer.txt.corrupt2"), "garbage");
  EXPECT_EQ(ReadRaw("Boxer.txt.corrupt"), "ringfighters-store 1\n\"Name\" string \"Bo");
}

TEST_F(SaveFileStoreTest, EachSaveIsOnDiskWhenItReturnsAndLeavesNoTemporaryFile) {
  SaveFileStore store = Fresh();
  store.Save("Current_GameMode.txt?tag=Name", "Survival");
  // The store is still open and nothing has flushed it, so the text must have been written by Save
  // itself. The exact comparison also pins the format: a header, a line per tag with its type, and
  // an end line.
  EXPECT_EQ(ReadRaw("Current_GameMode.txt"), "ringfighters-store 1\n\"Name\" string \"Survival\"\nend 1\n");
  EXPECT_EQ(Fresh().LoadString("Current_GameMode.txt?tag=Name").Value(), "Survival");
  for (const auto& entry : fs::directory_iterator(Folder())) {
    EXPECT_FALSE(AtomicFile::IsTempName(entry.path().filename().string())) << entry.path();
  }
  // A temporary file left by a crash is cleared when the store opens.
  WriteRaw("..Current_GameMode.txt.tmp", "half written");
  // Opening is what clears the leftover. Its name starts with two dots, which the name check
  // refuses in a save file, so the cleanup cannot hit a real save.
  SaveFileStore reopened = Fresh();
  EXPECT_FALSE(fs::exists(Folder() + "/..Current_GameMode.txt.tmp"));
  EXPECT_EQ(reopened.LoadString("Current_GameMode.txt?tag=Name").Value(), "Survival");
}

TEST_F(SaveFileStoreTest, AFailedWriteKeepsTheOldValue) {
  SaveFileStore store = Fresh();
  store.Save("Boxer.txt?tag=Height", 170);
  fs::remove_all(Folder());
  // A plain file with the folder's name makes writes below it fail, whatever rights the test runs
  // with; read-only permissions would not stop an administrator account.
  std::ofstream(Folder()) << "a file where the folder was";
  EXPECT_EQ(store.Save("Boxer.txt?tag=Height", 180).Error(), SaveError::IoError);
  // The disk copy is gone, so 170 can only come from memory: the store must not take on the new
  // value before its write has succeeded.
  EXPECT_EQ(store.LoadInt("Boxer.txt?tag=Height").Value(), 170);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot write \"Boxer.txt\""));
}

TEST_F(SaveFileStoreTest, ABatchWritesItsSavesAndDeletionsInOneRewrite) {
  SaveFileStore store = Fresh();
  store.Save("My_LW_Fighter.txt?tag=Name", "Ricky");
  store.Save("My_LW_Fighter.txt?tag=Afro", 2);
  const std::uint64_t before = store.WriteCount("My_LW_Fighter.txt");

  SaveFileStore::Batch batch = store.BeginBatch("My_LW_Fighter.txt");
  batch.Save("Power", 30).Save("Speed", 1.5f).Save("Ready", true).Save("Skin", Color(1, 0.5f, 0, 1)).Delete("Afro");
  // Within a batch the last save of a tag wins, so Power ends as 31, and deleting a tag that is
  // not there does not fail the commit.
  batch.Save("Power", 31).Delete("NoSuchTag");
  // Nothing is seen before the commit.
  EXPECT_FALSE(store.Exists("My_LW_Fighter.txt?tag=Power"));
  EXPECT_TRUE(store.Exists("My_LW_Fighter.txt?tag=Afro"));
  ASSERT_TRUE(batch.Commit());

  // Seven queued operations cost one rewrite of the file.
  EXPECT_EQ(store.WriteCount("My_LW_Fighter.txt"), before + 1);
  SaveFileStore reopened = Fresh();
  EXPECT_EQ(reopened.LoadInt("My_LW_Fighter.txt?tag=Power").Value(), 31);
  EXPECT_EQ(reopened.LoadFloat("My_LW_Fighter.txt?tag=Speed").Value(), 1.5f);
  EXPECT_TRUE(reopened.LoadBool("My_LW_Fighter.txt?tag=Ready").Value());
  EXPECT_EQ(reopened.LoadColor("My_LW_Fighter.txt?tag=Skin").Value().g, 0.5f);
  EXPECT_FALSE(reopened.Exists("My_LW_Fighter.txt?tag=Afro"));
  // Name was there before the batch and stays in front. Power keeps the place of its first save
  // although it was saved twice, and Afro leaves no gap.
  EXPECT_EQ(reopened.Tags("My_LW_Fighter.txt").Value(),
            (std::vector<std::string>{"Name", "Power", "Speed", "Ready", "Skin"}));
}

TEST_F(SaveFileStoreTest, ABatchThatChangesNothingWritesNothing) {
  SaveFileStore store = Fresh();
  // Deletions alone on a missing file create no file.
  EXPECT_TRUE(store.BeginBatch("Missing.txt").Delete("Name").Commit());
  EXPECT_FALSE(fs::exists(Folder() + "/Missing.txt"));
  store.Save("Boxer.txt?tag=Height", 170);
  const std::uint64_t before = store.WriteCount("Boxer.txt");
  // Height already holds 170, so the commit succeeds without touching the file; an empty batch
  // does the same.
  EXPECT_TRUE(store.BeginBatch("Boxer.txt").Save("Height", 170).Commit());
  EXPECT_TRUE(store.BeginBatch("Boxer.txt").Commit());
  EXPECT_EQ(store.WriteCount("Boxer.txt"), before);
}

TEST_F(SaveFileStoreTest, AFailedBatchLeavesFileAndCacheAsTheyWere) {
  SaveFileStore store = Fresh();
  store.Save("Boxer.txt?tag=Height", 170);
  const std::string before = ReadRaw("Boxer.txt");
  fs::remove_all(Folder());
  std::ofstream(Folder()) << "a file where the folder was";
  // One existing tag and one new tag, so a half-applied batch would show up either as a changed
  // Height or as a present Weight.
  EXPECT_EQ(store.BeginBatch("Boxer.txt").Save("Height", 180).Save("Weight", 80).Commit().Error(), SaveError::IoError);
  EXPECT_EQ(store.LoadInt("Boxer.txt?tag=Height").Value(), 170);
  EXPECT_FALSE(store.Exists("Boxer.txt?tag=Weight"));
  // A bad name is reported at Commit, not by BeginBatch. The folder is still blocked here, so
  // getting InvalidName instead of IoError shows that the name is checked before writing is tried.
  EXPECT_EQ(store.BeginBatch("../Boxer.txt").Save("Height", 1).Commit().Error(), SaveError::InvalidName);
}

}  // namespace
}  // namespace engine
