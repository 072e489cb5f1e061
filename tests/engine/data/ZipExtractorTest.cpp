/*
 * Runs zip name screening and extraction against real folders on disk. The fixture tests pack an
 * archive under a temporary root, extract it into the data folder one level below, and compare
 * both the returned report and what is left on disk. That extra level matters: an entry climbing
 * out with "../" would land in the root, where a test can look for it. A refused entry leaves the
 * report ok and adds a reason to its list, while an unreadable archive or a damaged entry clears
 * ok and fills in the error text.
 */
#include "engine/data/ZipEntryCheck.h"
#include "engine/data/ZipExtractor.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/data/support/ZipBuilder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using enginetest::ZipItem;

// GoogleTest builds a new fixture object for each test, so files and links planted by one test are
// not seen by the next.
class ZipExtractorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = temp_.Path();
    folder_ = root_ / "data";
    fs::create_directories(folder_);
  }

  // The archive lies in root_, beside the data folder, so it never shows up among the extracted
  // files. The file name is fixed, so a second call in one test would replace the first archive. A
  // throw from WriteZip is recorded as a failure, but the path is still returned and the test goes
  // on.
  std::string MakeArchive(const std::vector<ZipItem>& items) {
    std::string path = (root_ / "archive.zip").string();
    EXPECT_NO_THROW(enginetest::WriteZip(path, items));
    return path;
  }

  // Binary mode keeps null bytes and line ends as they are. A file that cannot be opened reads as
  // an empty string, so absence has to be checked with fs::exists instead.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }

  engine::TempDirectory temp_;
  fs::path root_;
  fs::path folder_;
};

TEST(ZipEntryCheckTest, NamesThatCouldLeaveTheFolderAreRefused) {
  struct Case {
    const char* name;
    ZipRefusal refusal;
  };
  // Dots matter only when they fill a whole segment: "a..b/c.." passes, while "a/.." is refused
  // although it would resolve to the folder itself. A leading "./" does not hide what follows, so
  // "./a:" counts as a drive letter and "./" as an empty name. In "dir/c:x" the colon is not in
  // the first segment and is accepted.
  const Case cases[] = {
      {"file.txt", ZipRefusal::None},
      {"Movies/Intro.mp4", ZipRefusal::None},
      {"a/./b", ZipRefusal::None},
      {"dir/", ZipRefusal::None},
      {"a..b/c..", ZipRefusal::None},
      {"", ZipRefusal::EmptyName},
      {"./", ZipRefusal::EmptyName},
      {"/etc/passwd", ZipRefusal::AbsolutePath},
      {"C:/x", ZipRefusal::DriveLetter},
      {"c:x", ZipRefusal::DriveLetter},
      {"./a:", ZipRefusal::DriveLetter},
      {"dir/c:x", ZipRefusal::None},
      {"a\\b", ZipRefusal::Backslash},
      {"..\\x", ZipRefusal::Backslash},
      {"../x", ZipRefusal::ParentSegment},
      {"a/../../x", ZipRefusal::ParentSegment},
      {"a/..", ZipRefusal::ParentSegment},
      {"..", ZipRefusal::ParentSegment},
      {"a\nb", ZipRefusal::ControlCharacter},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZipEntryCheck::CheckName(c.name), c.refusal) << c.name;
  }
  // The length is given explicitly because a plain C string would end at the null byte and only
  // "a" would be checked.
  EXPECT_EQ(ZipEntryCheck::CheckName(std::string_view("a\0b", 3)), ZipRefusal::ControlCharacter);
  EXPECT_EQ(ZipEntryCheck::Normalize("a/./b//c"), "a/b/c");
  // The trailing slash has to survive normalizing, since it is what marks a folder entry in a zip
  // archive.
  EXPECT_EQ(ZipEntryCheck::Normalize("./dir/"), "dir/");
}

TEST_F(ZipExtractorTest, ExtractsFilesAndFoldersInOrder) {
  std::string big(5000, 'x');  // more than one 2048-byte chunk
  std::string archive = MakeArchive({
      {"top.txt", "hello"},
      {"Movies/", "", true},
      {"Movies/Intro.mp4", big},
      {"deep/er/file.bin", std::string("\0\1\2", 3)},
  });
  std::vector<std::string> seen;
  // The empty braces stand for default limits. The callback collects names so that its calls can
  // be compared with the archive order, folders included.
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string(), {},
                                                  [&](const ZipEntryInfo& info) { seen.push_back(info.name); });
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_EQ(seen, (std::vector<std::string>{"top.txt", "Movies/", "Movies/Intro.mp4", "deep/er/file.bin"}));
  EXPECT_EQ(report.entriesSeen, 4u);
  EXPECT_TRUE(report.refused.empty());
  // Files and folders are reported in separate lists, each in archive order, and folder names keep
  // their slash.
  EXPECT_EQ(report.files, (std::vector<std::string>{"top.txt", "Movies/Intro.mp4", "deep/er/file.bin"}));
  EXPECT_EQ(report.directories, (std::vector<std::string>{"Movies/"}));
  EXPECT_EQ(Read(folder_ / "top.txt"), "hello");
  EXPECT_EQ(Read(folder_ / "Movies/Intro.mp4"), big);
  // The folders deep and deep/er have no entries of their own, so extraction has to create them
  // for the file. The length 3 keeps the leading null byte from ending the expected string.
  EXPECT_EQ(Read(folder_ / "deep/er/file.bin"), std::string("\0\1\2", 3));
}

TEST_F(ZipExtractorTest, ArchiveOfOnlyFoldersCreatesThem) {
  std::string archive = MakeArchive({{"a/", "", true}, {"a/b/", "", true}});
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string());
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_TRUE(fs::is_directory(folder_ / "a/b"));
  EXPECT_TRUE(report.files.empty());
}

TEST_F(ZipExtractorTest, RefusedEntriesAreSkippedAndReported) {
  // Seen from the data folder, the link entry's target "../outside" is this directory. It must
  // exist because fs::exists follows links: with a dangling target, a link that was wrongly
  // created would still look absent in the check below.
  fs::create_directories(root_ / "outside");
  std::string archive = MakeArchive({
      {"/abs.txt", "x"},
      {"../escape.txt", "x"},
      {"sub/../../escape2.txt", "x"},
      {"C:evil.txt", "x"},
      {"back\\slash.txt", "x"},
      {"link", "../outside", false, true},
      {"good.txt", "kept"},
  });
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string());
  // Six refusals do not make the extraction fail; the good entry after them is still written.
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_EQ(report.files, std::vector<std::string>{"good.txt"});
  std::vector<ZipRefusal> reasons;
  for (const auto& r : report.refused) {
    reasons.push_back(r.reason);
  }
  // One reason is expected per refused entry, in archive order, so a swapped or doubled refusal
  // shows up here.
  EXPECT_EQ(reasons,
            (std::vector<ZipRefusal>{ZipRefusal::AbsolutePath, ZipRefusal::ParentSegment, ZipRefusal::ParentSegment,
                                     ZipRefusal::DriveLetter, ZipRefusal::Backslash, ZipRefusal::Link}));
  EXPECT_FALSE(fs::exists(root_ / "escape.txt"));
  EXPECT_FALSE(fs::exists(root_ / "escape2.txt"));
  EXPECT_FALSE(fs::exists(folder_ / "link"));
  EXPECT_EQ(Read(folder_ / "good.txt"), "kept");
}

// Here the links are already in the folder and the archive's names look harmless. The first entry
// would pass through a linked folder, the second would write through a linked file, and both must
// be refused by what is on disk.
TEST_F(ZipExtractorTest, ExistingLinksInTheFolderAreNotFollowed) {
  fs::create_directories(root_ / "outside");
  fs::create_directory_symlink(root_ / "outside", folder_ / "dirlink");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before extraction starts.
  std::ofstream(root_ / "outside" / "victim.txt") << "original";
  fs::create_symlink(root_ / "outside" / "victim.txt", folder_ / "filelink");

  std::string archive = MakeArchive({{"dirlink/planted.txt", "x"}, {"filelink", "overwritten"}});
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string());
  ASSERT_TRUE(report.ok) << report.error;
  ASSERT_EQ(report.refused.size(), 2u);
  EXPECT_EQ(report.refused[0].reason, ZipRefusal::OutsideFolder);
  EXPECT_EQ(report.refused[1].reason, ZipRefusal::OutsideFolder);
  EXPECT_FALSE(fs::exists(root_ / "outside" / "planted.txt"));
  EXPECT_EQ(Read(root_ / "outside" / "victim.txt"), "original");
}

TEST_F(ZipExtractorTest, SizeAndCountLimitsRefuseEntries) {
  std::string archive = MakeArchive({
      {"small.txt", std::string(10, 'a')},
      {"large.txt", std::string(200, 'b')},
      {"fits.txt", std::string(50, 'c')},
      {"over_total.txt", std::string(50, 'd')},
      {"past_count.txt", "e"},
  });
  // With these limits small.txt brings the total to 10, and large.txt fails the entry limit with
  // 200 bytes and adds nothing. Then fits.txt makes it 60, and over_total.txt would make 110,
  // above 100. The last file would fit with 61 bytes but is the fifth entry, so refused entries
  // count towards maxEntries too.
  ZipLimits limits;
  limits.maxEntryBytes = 100;
  limits.maxTotalBytes = 100;
  limits.maxEntries = 4;
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string(), limits);
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_EQ(report.files, (std::vector<std::string>{"small.txt", "fits.txt"}));
  ASSERT_EQ(report.refused.size(), 3u);
  EXPECT_EQ(report.refused[0].reason, ZipRefusal::EntryTooLarge);
  EXPECT_EQ(report.refused[1].reason, ZipRefusal::TotalTooLarge);
  EXPECT_EQ(report.refused[2].reason, ZipRefusal::TooManyEntries);
  EXPECT_FALSE(fs::exists(folder_ / "large.txt"));
  EXPECT_FALSE(fs::exists(folder_ / "over_total.txt"));
}

TEST_F(ZipExtractorTest, ReservedTopLevelNamesAreRefused) {
  std::ofstream(folder_ / "device_id") << "0123456789abcdef\n";
  std::string archive = MakeArchive({
      {"device_id", "attacker"},
      {"SaveFiles/Boxer.txt", "x"},
      {"./SaveFiles/", "", true},
      {"Other/device_id", "fine below the top level"},
  });
  ZipLimits limits;
  // Only the first segment is compared, after normalizing: "./SaveFiles/" and everything below
  // SaveFiles is refused, while Other/device_id is allowed.
  limits.reservedNames = {"device_id", "SaveFiles"};
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string(), limits);
  ASSERT_TRUE(report.ok) << report.error;
  ASSERT_EQ(report.refused.size(), 3u);
  for (const auto& refused : report.refused) {
    EXPECT_EQ(refused.reason, ZipRefusal::Reserved) << refused.name;
  }
  EXPECT_EQ(report.files, std::vector<std::string>{"Other/device_id"});
  EXPECT_EQ(Read(folder_ / "device_id"), "0123456789abcdef\n");
  EXPECT_FALSE(fs::exists(folder_ / "SaveFiles"));
}

TEST_F(ZipExtractorTest, TheStoresOfTheFolderAreReservedByDefault) {
  std::ofstream(folder_ / "prefs.txt") << "ringfighters-store 1\n";
  std::string archive = MakeArchive({
      {"prefs.txt", "attacker"},
      {"device_id", "attacker"},
      {"SaveFiles/Career.txt", "attacker"},
      {"..plain_prefs.txt.tmp", "attacker"},
      {"device_id.corrupt2", "attacker"},
      {"device_id.corrupt2x", "not one the stores make"},
      {"Movies/Intro.mp4", "movie"},
  });
  // No limits are passed, so the default reserved names apply. They also cover temporary and
  // numbered corrupt copies of the stores, but the match is exact: the extra "x" in
  // device_id.corrupt2x lets that name through.
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string());
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_EQ(report.refused.size(), 5u);
  for (const auto& refused : report.refused) {
    EXPECT_EQ(refused.reason, ZipRefusal::Reserved) << refused.name;
  }
  EXPECT_EQ(report.files, (std::vector<std::string>{"device_id.corrupt2x", "Movies/Intro.mp4"}));
  EXPECT_EQ(Read(folder_ / "prefs.txt"), "ringfighters-store 1\n");
  EXPECT_FALSE(fs::exists(folder_ / "device_id"));
  EXPECT_FALSE(fs::exists(folder_ / "SaveFiles"));

  // A caller unpacking somewhere else opts out.
  ZipLimits open;
  open.reservedNames.clear();
  ZipExtractReport unreserved = ZipExtractor::Extract(archive, folder_.string(), open);
  ASSERT_TRUE(unreserved.ok) << unreserved.error;
  EXPECT_TRUE(unreserved.refused.empty());
  // The same archive now replaces the file that the first run left alone, which also shows that
  // extraction overwrites existing plain files.
  EXPECT_EQ(Read(folder_ / "prefs.txt"), "attacker");
}

TEST_F(ZipExtractorTest, AnEntryThatFailsItsChecksumLeavesWhatWasThere) {
  std::ofstream(folder_ / "level.bin") << "old level";
  const std::string data(20000, 'L');
  // Both large entries are stored uncompressed, so their bytes appear unchanged in the archive and
  // can be found and altered there.
  std::string archive = MakeArchive(
      {{"first.txt", "whole"}, {"level.bin", data, false, false, true}, {"fresh.bin", data, false, false, true}});
  std::string bytes = Read(archive);
  // The search resumes behind each match, so the data of both stored entries gets one wrong byte
  // while the recorded checksums stay as they were.
  for (std::size_t at = bytes.find(data); at != std::string::npos; at = bytes.find(data, at + data.size())) {
    bytes[at + data.size() - 10] = 'X';  // late in the entry: most of it is copied before the check
  }
  std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;

  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string());
  EXPECT_FALSE(report.ok);
  EXPECT_NE(report.error.find("level.bin"), std::string::npos) << report.error;
  // Entries completed before the damaged one stay extracted and listed, so a failed report can
  // still name files.
  EXPECT_EQ(report.files, std::vector<std::string>{"first.txt"});
  // The old content must survive although most of the new data was read before the mismatch
  // showed. Writing straight into the existing file would break this.
  EXPECT_EQ(Read(folder_ / "level.bin"), "old level");
  EXPECT_FALSE(fs::exists(folder_ / "fresh.bin"));
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
  }
}

TEST_F(ZipExtractorTest, EntriesThatExpandBeyondTheRatioAreRefused) {
  const std::string bomb(4 * 1024 * 1024, '\0');  // an honest header: 4 MiB from a few KiB
  const std::string small(64 * 1024, '\0');       // as compressible, but under the free size
  // plain.bin holds the same 4 MiB as bomb.bin but is stored, so its ratio is 1. Its acceptance
  // shows that the ratio, not the size, causes the refusal.
  std::string archive =
      MakeArchive({{"bomb.bin", bomb}, {"small.bin", small}, {"plain.bin", bomb, false, false, true}});
  ZipExtractReport report = ZipExtractor::Extract(archive, folder_.string());
  ASSERT_TRUE(report.ok) << report.error;
  ASSERT_EQ(report.refused.size(), 1u);
  EXPECT_EQ(report.refused[0].name, "bomb.bin");
  EXPECT_EQ(report.refused[0].reason, ZipRefusal::CompressionRatio);
  EXPECT_FALSE(fs::exists(folder_ / "bomb.bin"));
  EXPECT_EQ(report.files, (std::vector<std::string>{"small.bin", "plain.bin"}));

  ZipLimits generous;
  // Deflate cannot shrink data much beyond about 1000 to 1, so this limit lets every entry here
  // through.
  generous.maxCompressionRatio = 100000;
  ZipExtractReport allowed = ZipExtractor::Extract(archive, folder_.string(), generous);
  ASSERT_TRUE(allowed.ok) << allowed.error;
  EXPECT_TRUE(allowed.refused.empty());
  EXPECT_EQ(fs::file_size(folder_ / "bomb.bin"), bomb.size());
}

TEST_F(ZipExtractorTest, NotAnArchiveIsAnError) {
  std::ofstream(root_ / "junk.zip") << "this is not a zip file";
  ZipExtractReport report = ZipExtractor::Extract((root_ / "junk.zip").string(), folder_.string());
  EXPECT_FALSE(report.ok);
  EXPECT_FALSE(report.error.empty());

  ZipExtractReport missing = ZipExtractor::Extract((root_ / "none.zip").string(), folder_.string());
  EXPECT_FALSE(missing.ok);
}

}  // namespace
}  // namespace engine
