/*
 * Exercises PreferenceStore through its typed getters and setters, its pending changes and its
 * file. A setter changes memory only; Save, Flush or destruction writes, so the tests open a
 * second store on the same path to see what is on disk. Damage is tried at two levels: a bad value
 * costs its key, a broken frame the whole file. The last tests make reading or writing itself fail
 * and check that the old file survives and the changes stay pending.
 */
#include "engine/core/LogCapture.h"
#include "engine/stores/PreferenceStore.h"

#include "tests/engine/stores/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// While it lives every open() fails with EMFILE: no descriptor is free.
class NoFreeDescriptors {
 public:
  // Lowers the limit, then duplicates descriptor 0 until dup() returns -1, which fills every free
  // slot below the limit. Descriptor 0 must be open, or the loop would end at once with nothing
  // taken.
  NoFreeDescriptors() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit low = saved_;
    // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges, and 64 keeps the number of duplicates small.
    low.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &low);
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
      taken_.push_back(fd);
    }
  }
  ~NoFreeDescriptors() {
    for (int fd : taken_) {
      ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved_);
  }
  // A copy would close the same descriptors a second time, perhaps after they had been given to
  // other files.
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

 private:
  rlimit saved_{};
  // Just the duplicates made here, so the destructor closes no descriptor that belongs to someone
  // else.
  std::vector<int> taken_;
};

class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return temp_ / "prefs.txt"; }
  testing::TempFolder temp_;
  LogCapture log_;
};

TEST_F(PreferenceStoreTest, KindsDefaultsAndHasKey) {
  PreferenceStore prefs(Path());
  EXPECT_EQ(prefs.GetInt("Gold"), 0);
  EXPECT_EQ(prefs.GetInt("Gold", 5), 5);
  EXPECT_EQ(prefs.GetString("Player1"), "");
  EXPECT_EQ(prefs.GetFloat("CustomCamAngle", 0.21f), 0.21f);
  EXPECT_EQ(prefs.GetLong("Multiplayer_NextEnergyBarUtc"), 0);
  EXPECT_FALSE(prefs.HasKey("!MP_FIRSTTIME"));

  prefs.SetInt("!MP_FIRSTTIME", 0);
  EXPECT_TRUE(prefs.HasKey("!MP_FIRSTTIME"));  // absent differs from 0
  prefs.SetInt("Gold", 1234);
  prefs.SetFloat("ChallangeStrength_MW", 0.1f);
  prefs.SetString("Player1", "Big Joe");
  // This value is far beyond 32 bits, so it would not survive storage as an int.
  prefs.SetLong("Multiplayer_NextEnergyBarUtc", 638400000000000000LL);
  EXPECT_EQ(prefs.GetInt("Gold"), 1234);
  EXPECT_EQ(prefs.GetFloat("ChallangeStrength_MW"), 0.1f);
  EXPECT_EQ(prefs.GetString("Player1"), "Big Joe");
  EXPECT_EQ(prefs.GetLong("Multiplayer_NextEnergyBarUtc"), 638400000000000000LL);
}

TEST_F(PreferenceStoreTest, AReadOfAnotherKindGivesTheDefault) {
  PreferenceStore prefs(Path());
  prefs.SetString("Experience_Level", "ten");
  // The default of -1 tells a refused read apart from a string converted to 0.
  EXPECT_EQ(prefs.GetInt("Experience_Level", -1), -1);
  EXPECT_EQ(prefs.KindOf("Experience_Level"), PreferenceKind::String);
  EXPECT_EQ(prefs.KindOf("Missing"), std::nullopt);
  prefs.SetInt("Experience_Level", 10);  // a write replaces the kind
  EXPECT_EQ(prefs.KindOf("Experience_Level"), PreferenceKind::Int);
  EXPECT_EQ(prefs.GetString("Experience_Level", "none"), "none");
  prefs.SetFloat("f", 1.0f);
  EXPECT_EQ(prefs.GetInt("f"), 0);
  prefs.SetInt("i", 3);
  // Kinds are not converted even where the value would fit: the int 3 read as a long gives the
  // default 0, just as the float 1.0 read as an int does above.
  EXPECT_EQ(prefs.GetLong("i"), 0);
  EXPECT_EQ(prefs.GetFloat("i"), 0.0f);
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyOnSave) {
  {
    PreferenceStore prefs(Path());
    prefs.SetInt("Gold", 50);
    EXPECT_TRUE(prefs.Dirty());
    // Neither opening the store nor setting a value creates the file.
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_TRUE(fs::exists(Path()));
    prefs.SetInt("Gold", 60);
    // The second store still reads 50 while the first holds 60 in memory, so the change is not on
    // disk before the flush.
    EXPECT_EQ(PreferenceStore(Path()).GetInt("Gold"), 50);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore(Path()).GetInt("Gold"), 60);
    prefs.SetInt("Silver", 7);
  }  // closing writes what is pending
  PreferenceStore prefs(Path());
  EXPECT_EQ(prefs.GetInt("Silver"), 7);

  prefs.DeleteKey("Silver");
  EXPECT_FALSE(prefs.HasKey("Silver"));
  // Deleting a key that does not exist is allowed and leaves the others alone.
  prefs.DeleteKey("NeverThere");
  prefs.Save();
  EXPECT_FALSE(PreferenceStore(Path()).HasKey("Silver"));
  EXPECT_TRUE(PreferenceStore(Path()).HasKey("Gold"));

  prefs.DeleteAll();
  prefs.Save();
  EXPECT_FALSE(PreferenceStore(Path()).HasKey("Gold"));
}

TEST_F(PreferenceStoreTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  std::ofstream(Path()) << "ringfighters-store 1\n\"Gold\" int 12";
  PreferenceStore prefs(Path());
  EXPECT_FALSE(prefs.HasKey("Gold"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot be read"));
  EXPECT_TRUE(fs::exists(Path() + ".corrupt"));
  // Moving the corrupt file aside frees the path, so saving works again, unlike after a failed
  // read.
  prefs.SetInt("Gold", 1);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(PreferenceStore(Path()).GetInt("Gold"), 1);
}

// A bad value costs its own key: the wallets and flags beside it survive.
TEST_F(PreferenceStoreTest, OneBadValueCostsThatKeyOnly) {
  const std::string original =
      "ringfighters-store 1\n"
      "\"Gold\" int 250\n"
      "\"Silver\" int 99999999999\n"
      "\"FirstFight_State\" int 2\n"
      "\"Name\" string \"Ricky\"\n"
      "\"Boosts\" int many\n"
      "end 5\n";
  std::ofstream(Path()) << original;
  {
    PreferenceStore prefs(Path());
    EXPECT_EQ(prefs.GetInt("Gold"), 250);
    EXPECT_EQ(prefs.GetInt("FirstFight_State"), 2);
    EXPECT_EQ(prefs.GetString("Name"), "Ricky");
    EXPECT_FALSE(prefs.HasKey("Silver"));
    EXPECT_EQ(prefs.GetInt("Silver", 0), 0);
    EXPECT_FALSE(prefs.HasKey("Boosts"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"Silver\" (line 3: bad int value) takes its default"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"Boosts\" (line 6: bad int value) takes its default"));
  }
  // The file as it was is kept aside; the good keys are written back.
  std::ifstream aside(Path() + ".corrupt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), original);
  PreferenceStore again(Path());
  EXPECT_EQ(again.GetInt("Gold"), 250);
  EXPECT_EQ(again.GetInt("FirstFight_State"), 2);
  // The rewritten file no longer holds the bad values, so opening it again finds nothing to set
  // aside.
  EXPECT_FALSE(fs::exists(Path() + ".corrupt2"));
}

// A broken frame (a cut-off file, a missing end line) still costs the whole file.
TEST_F(PreferenceStoreTest, ABrokenFileStillStartsEmpty) {
  // Silver's bad value alone would cost one key, but without an end line nothing shows that the
  // file is complete, so Gold is dropped as well.
  std::ofstream(Path()) << "ringfighters-store 1\n\"Gold\" int 12\n\"Silver\" int x\n";
  PreferenceStore prefs(Path());
  EXPECT_FALSE(prefs.HasKey("Gold"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot be read"));
}

TEST_F(PreferenceStoreTest, AFileThatCouldNotBeReadIsNeverReplaced) {
  {
    PreferenceStore prefs(Path());
    prefs.SetInt("Gold", 250);
    prefs.SetString("Player1", "Boxer");
    ASSERT_TRUE(prefs.Save());
  }
  // An optional lets the store be built while descriptors are exhausted, outlive that scope and be
  // destroyed at a chosen point.
  std::optional<PreferenceStore> starved;
  {
    NoFreeDescriptors noFiles;
    starved.emplace(Path());
  }
  EXPECT_EQ(starved->GetInt("Gold"), 0);
  starved->SetInt("Volume", 1);
  // Descriptors are free again here, so the write itself could succeed. It is refused because the
  // store never saw the file's content and would replace Gold and Player1 with Volume alone.
  EXPECT_FALSE(starved->Save());
  EXPECT_TRUE(starved->Dirty());
  // Destruction normally writes pending changes; here it must hold back too, which the next store
  // confirms.
  starved.reset();
  PreferenceStore again(Path());
  EXPECT_EQ(again.GetInt("Gold"), 250);
  EXPECT_EQ(again.GetString("Player1"), "Boxer");
  EXPECT_FALSE(again.HasKey("Volume"));
}

TEST_F(PreferenceStoreTest, AFailedFlushStaysPendingAndLogsOnce) {
  fs::create_directories(temp_ / "blocker");
  // The store is built while blocker is a folder, which then gives way to a regular file. Nothing
  // can exist below a regular file, so each save fails whatever the user's permissions.
  PreferenceStore blocked((temp_ / "blocker") + "/sub/prefs.txt");
  fs::remove_all(temp_ / "blocker");
  std::ofstream(temp_ / "blocker") << "not a folder";
  blocked.SetInt("Gold", 1);
  EXPECT_FALSE(blocked.Save());
  EXPECT_FALSE(blocked.Save());
  EXPECT_TRUE(blocked.Dirty());
  // Two failed saves leave one error, so a flush that is retried over and over does not flood the
  // log.
  EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
