/*
 * Plants awkward files where the stores keep theirs (FIFOs, corrupt text, oversized files,
 * leftover temporaries), opens Stores on that folder, and checks both what the stores answer and
 * which bytes remain on disk. Stores is reached through static calls, so the order matters: plant
 * the files, open, change and flush, then compare. Errors are read from the fixture's LogCapture.
 * The rule behind the checks is that an unreadable file is either moved aside whole or left as it
 * was, while the stores go on answering from memory.
 */
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/stores/Stores.h"
#include "engine/stores/internal/SaveFileFormat.h"

#include "tests/engine/stores/FileSystemQuirks.h"
#include "tests/engine/stores/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// What the stores find in their folder on start, and what the player's files hold after.
class HostileFilesTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the engine and the folder still exist
  // while the stores close. It also follows tests that closed the stores themselves, so Close()
  // has to accept a second call.
  void TearDown() override { Stores::Close(); }

  std::string At(const std::string& name) const { return temp_ / name; }

  // Returns the exact bytes. A file that cannot be opened reads as an empty string, so a
  // comparison with the expected text fails instead of throwing.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }
  // Creates the parent folder first, so SaveFiles/Career.txt can be planted before any store has
  // made SaveFiles. The temporary stream is closed at the end of its statement, so the bytes are
  // in place when the next line runs.
  static void Put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Builds the text with the real writer, one string under the tag Name. Save files and
  // preferences share this form, so the same bytes serve as either.
  static std::string ValidFile(const std::string& value) {
    SaveFileData data;
    data.Set(std::string("Name"), value);
    return SaveFileFormat::Write(data);
  }

  // Declared first and so destroyed last, after the log capture and the folder.
  Engine engine_;  // the stores live with it
  testing::TempFolder temp_;
  LogCapture log_;
};

// The end line with the entry count is missing too, so the file is refused as a whole and not just
// for the one key.
constexpr const char* corruptPrefs = "ringfighters-store 1\n\"Gold\" int 12";  // no closing newline
constexpr const char* malformedId = "PLAYER-ACCOUNT-KEY";

TEST_F(HostileFilesTest, FifosUnderStoreNamesAreRefusedWithoutWaiting) {
  fs::create_directories(At("SaveFiles"));
  for (const char* name : {"prefs.txt", "plain_prefs.txt", "device_id", "SaveFiles/Fifo.txt"}) {
    ASSERT_EQ(::mkfifo(At(name).c_str(), 0644), 0) << name;
  }
  Stores::Open(temp_.Path().string());  // would wait for a writer for ever
  EXPECT_EQ(Stores::SaveFiles().LoadString("Fifo.txt?tag=Name").Error(), SaveError::IoError);
  EXPECT_EQ(Stores::SaveFiles().Save("Fifo.txt?tag=Name", "x").Error(), SaveError::IoError);
  // The device id must be usable even though its file could be neither read nor replaced.
  EXPECT_TRUE(DeviceId::IsWellFormed(Stores::Device().Value()));
  Stores::Prefs().SetInt("Gold", 1);
  // The changed preference has nowhere to go while a FIFO holds the name, and the flush has to
  // report that.
  EXPECT_FALSE(Stores::FlushAll());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "not a regular file"));
  // Refusing a FIFO must not move or replace it, so all four are still there afterwards.
  for (const char* name : {"prefs.txt", "plain_prefs.txt", "device_id", "SaveFiles/Fifo.txt"}) {
    EXPECT_TRUE(fs::is_fifo(At(name))) << name;
  }
}

// With no hard links, and also without rename flags, a corrupt file still moves aside whole
// and the store starts over beside it.
TEST_F(HostileFilesTest, CorruptFilesMoveAsideWithoutHardLinks) {
  for (bool noRenameFlags : {false, true}) {
    SCOPED_TRACE(noRenameFlags ? "no hard links, no rename flags" : "no hard links");
    // Each pass gets its own folder, because the files the first pass moves aside would shift the
    // numbering in the second.
    testing::TempFolder folder;
    Put(folder / "prefs.txt", corruptPrefs);
    // Takes the first name for a file moved aside, so the corrupt preferences must go to .corrupt2
    // and leave this older one alone.
    Put(folder / "prefs.txt.corrupt", "an older corrupt file");
    Put(folder / "device_id", malformedId);
    Put(folder / "SaveFiles/Career.txt", "garbage");
    {
      // The quirks cover everything from opening to closing the stores and are lifted before the
      // folder is checked.
      testing::FileSystemQuirks quirks(noRenameFlags);
      Stores::Open(folder.Path().string());
      // NotFound, not IoError: once the garbage has moved aside, the name is free and the store
      // treats the file as absent.
      EXPECT_EQ(Stores::SaveFiles().LoadString("Career.txt?tag=Name").Error(), SaveError::NotFound);
      Stores::Prefs().SetInt("Gold", 1);
      EXPECT_TRUE(Stores::FlushAll());
      EXPECT_TRUE(DeviceId::IsWellFormed(Stores::Device().Value()));
      Stores::Close();
    }
    EXPECT_EQ(Read(folder / "prefs.txt.corrupt"), "an older corrupt file");
    EXPECT_EQ(Read(folder / "prefs.txt.corrupt2"), corruptPrefs);
    EXPECT_EQ(PreferenceStore(folder / "prefs.txt").GetInt("Gold"), 1);
    EXPECT_EQ(Read(folder / "device_id.corrupt"), malformedId);
    EXPECT_EQ(Read(folder / "SaveFiles/Career.txt.corrupt"), "garbage");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "kept as " + (folder / "prefs.txt.corrupt2")));
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "move aside"));
  }
}

TEST_F(HostileFilesTest, WhatCannotBeMovedAsideIsNeverWrittenOver) {
  Put(At("prefs.txt"), corruptPrefs);
  Put(At("device_id"), malformedId);
  Put(At("SaveFiles/Career.txt"), "garbage");
  for (const char* name : {"prefs.txt", "device_id", "SaveFiles/Career.txt"}) {
    // Occupies .corrupt for n = 1, then .corrupt2 up to .corrupt999, so the search for a free name
    // comes up empty.
    for (int n = 1; n < 1000; ++n) {
      Put(At(std::string(name) + ".corrupt" + (n == 1 ? "" : std::to_string(n))), "taken");
    }
  }
  Stores::Open(temp_.Path().string());
  // With no place to keep the old content, a save has to fail, because writing would destroy the
  // only copy.
  EXPECT_EQ(Stores::SaveFiles().Save("Career.txt?tag=Name", "x").Error(), SaveError::IoError);
  Stores::Prefs().SetInt("Gold", 1);
  EXPECT_FALSE(Stores::FlushAll());
  EXPECT_TRUE(DeviceId::IsWellFormed(Stores::Device().Value()));
  // Closing is the last chance for the pending preference to be written, so the bytes are compared
  // only afterwards.
  Stores::Close();
  EXPECT_EQ(Read(At("prefs.txt")), corruptPrefs);
  EXPECT_EQ(Read(At("device_id")), malformedId);
  EXPECT_EQ(Read(At("SaveFiles/Career.txt")), "garbage");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "nor moved aside"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot be moved aside"));
  // "kept as" announces a successful move, so it must not appear when none took place.
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "kept as"));
}

TEST_F(HostileFilesTest, TemporariesACrashLeftAreRemovedWhenTheStoresOpen) {
  const char* temporaries[] = {"..prefs.txt.tmp", "..plain_prefs.txt.tmp", "..device_id.tmp",
                               "SaveFiles/..Career.txt.tmp"};
  for (const char* name : temporaries) {
    Put(At(name), "half a write");
  }
  // Nothing has asked for Career.txt yet, so its temporary has to go when the folder is opened and
  // not when a save file is first loaded.
  Stores::Open(temp_.Path().string());
  for (const char* name : temporaries) {
    EXPECT_FALSE(fs::exists(At(name))) << name;
  }
}

TEST_F(HostileFilesTest, FilesOverTheSizeCapAreRefusedAndKept) {
  // The text is valid and its 2000 characters alone exceed the 1024 byte cap used below, so size
  // is the only reason to refuse it.
  const std::string big = ValidFile(std::string(2000, 'x'));
  Put(At("SaveFiles/Career.txt"), big);
  Put(At("prefs.txt"), big);
  Put(At("SaveFiles/Small.txt"), ValidFile("fits"));
  Stores::Open(temp_.Path().string(), 1024);
  EXPECT_EQ(Stores::SaveFiles().LoadString("Small.txt?tag=Name").Value(), "fits");
  EXPECT_EQ(Stores::SaveFiles().LoadString("Career.txt?tag=Name").Error(), SaveError::IoError);
  EXPECT_EQ(Stores::SaveFiles().Save("Career.txt?tag=Name", "x").Error(), SaveError::IoError);
  // The oversized preferences were not loaded, so the store starts empty. The flush below must
  // then fail, or the file would be replaced by Gold alone.
  EXPECT_FALSE(Stores::Prefs().HasKey("Name"));
  Stores::Prefs().SetInt("Gold", 1);
  EXPECT_FALSE(Stores::FlushAll());
  Stores::Close();
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "larger than the cap of 1024 bytes"));
  EXPECT_EQ(Read(At("SaveFiles/Career.txt")), big);
  EXPECT_EQ(Read(At("prefs.txt")), big);
  // Too large is not the same as corrupt: the file stays under its own name, which lets the
  // reopening below load it.
  EXPECT_FALSE(fs::exists(At("SaveFiles/Career.txt.corrupt")));

  // Under the default cap the same files load.
  Stores::Open(temp_.Path().string());
  EXPECT_EQ(Stores::SaveFiles().LoadString("Career.txt?tag=Name").Value(), std::string(2000, 'x'));
  EXPECT_EQ(Stores::Prefs().GetString("Name"), std::string(2000, 'x'));
}

TEST_F(HostileFilesTest, WritesPastTheReadCapAreRefusedAndTheOldFileKept) {
  constexpr std::uint64_t cap = 1024;
  // The size of everything but the value: 21 bytes of header, 17 for the entry with an empty
  // string and 6 for the end line make 44. An x needs no escape and adds one byte, so 980 of them
  // fill the cap of 1024 exactly, 979 leave a byte free and 981 are refused.
  const std::size_t overhead = ValidFile("").size();
  const std::size_t fits = cap - overhead;  // a value that makes the file exactly the cap
  Stores::Open(temp_.Path().string(), cap);
  struct Case {
    std::size_t length;
    bool written;
  };
  for (const Case& c : {Case{fits - 1, true}, Case{fits, true}, Case{fits + 1, false}}) {
    SCOPED_TRACE(c.length);
    // Each case starts from a small value on disk, so a refused write has a known old file to
    // leave behind.
    ASSERT_TRUE(Stores::SaveFiles().Save("Career.txt?tag=Name", "old"));
    Stores::Prefs().SetString("Name", "old");
    ASSERT_TRUE(Stores::FlushAll());
    // Drops earlier messages, so the errors searched for below come from this case.
    log_.Clear();

    const std::string value(c.length, 'x');
    EXPECT_EQ(Stores::SaveFiles().Save("Career.txt?tag=Name", value).Ok(), c.written);
    Stores::Prefs().SetString("Name", value);
    EXPECT_EQ(Stores::FlushAll(), c.written);
    EXPECT_EQ(Read(At("SaveFiles/Career.txt")), ValidFile(c.written ? value : "old"));
    EXPECT_EQ(Read(At("prefs.txt")), ValidFile(c.written ? value : "old"));
    if (!c.written) {
      EXPECT_TRUE(log_.Contains(LogLevel::Error, "Career.txt"));
      EXPECT_TRUE(log_.Contains(LogLevel::Error, "would be larger than the cap of 1024 bytes"));
      EXPECT_TRUE(log_.Contains(LogLevel::Error, "prefs.txt"));
      // The store still answers with what is on disk.
      EXPECT_EQ(Stores::SaveFiles().LoadString("Career.txt?tag=Name").Value(), "old");
      // Makes sure the preference is the small value again before the stores close, whatever the
      // refused flush left in memory.
      Stores::Prefs().SetString("Name", "old");
    }
  }
  Stores::Close();
  // What was written reads back under the same cap.
  Stores::Open(temp_.Path().string(), cap);
  // The refused length came last, so both files hold the "old" saved at the start of that case.
  EXPECT_EQ(Stores::SaveFiles().LoadString("Career.txt?tag=Name").Value(), "old");
  EXPECT_EQ(Stores::Prefs().GetString("Name"), "old");
}

// One refused preference must not stick: the change that does not fit is dropped (logged, the
// old value kept), the changes beside it are written, and the next flush works.
TEST_F(HostileFilesTest, ARefusedPreferenceHoldsBackNoOtherSave) {
  Stores::Open(temp_.Path().string(), 1024);
  PreferenceStore& prefs = Stores::Prefs();
  prefs.SetString("CurrentGameVersion", "1.0");
  prefs.SetInt("Gold", 1);
  ASSERT_TRUE(Stores::FlushAll());
  log_.Clear();

  prefs.SetString("CurrentGameVersion", std::string(5000, '9'));
  prefs.SetString("Note", std::string(3000, 'n'));  // new and too big as well
  prefs.SetInt("Gold", 2);
  // False means that something was refused, not that nothing was written: Gold reaches the file in
  // this same flush.
  EXPECT_FALSE(Stores::FlushAll());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"CurrentGameVersion\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"Note\""));
  // A refused change goes back to the last written value in memory too. Note never had one, so its
  // key disappears.
  EXPECT_EQ(prefs.GetString("CurrentGameVersion"), "1.0");
  EXPECT_FALSE(prefs.HasKey("Note"));
  // A separate store reads the file, so this checks the disk and not the memory of prefs.
  EXPECT_EQ(PreferenceStore(At("prefs.txt")).GetInt("Gold"), 2);

  prefs.SetInt("Gold", 3);
  EXPECT_TRUE(Stores::FlushAll()) << "a later flush is not held back";
  EXPECT_EQ(PreferenceStore(At("prefs.txt")).GetInt("Gold"), 3);
  EXPECT_EQ(PreferenceStore(At("prefs.txt")).GetString("CurrentGameVersion"), "1.0");
}

}  // namespace
}  // namespace engine
