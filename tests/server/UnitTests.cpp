// Backend-free pieces: periods, JSON escaping, form decoding, progress credits, paths, names.
#include "TestSupport.h"

#include "server/Admin.h"
#include "server/FormDecoder.h"
#include "server/Json.h"
#include "server/Periods.h"
#include "server/ProgressCredit.h"
#include "server/RequestArena.h"
#include "server/StaticFiles.h"
#include "server/Validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>

namespace gameserver::test {
namespace {

// Counts days with the year starting in March, so a leap day falls at the end. For 1970-01-01, y
// is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is 719468, and subtracting
// that offset gives day 0.
std::int64_t At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // Days from civil (proleptic Gregorian), UTC.
  const int y = month <= 2 ? year - 1 : year;
  // Division truncates toward zero, so negative years are shifted to round down: y = -1 gives era
  // -1 and yoe 399, which keeps yoe within 0 to 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // From March on, month lengths repeat 31, 30, 31, 30, 31, which is 153 days in five months. May
  // is month 2 here: (153 * 2 + 2) / 5 = 61, the days of March and April.
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

// The cases sit on both sides of each boundary: the last second of a period belongs to it, and
// midnight opens the next. The week of 1970-01-01 starts four days before the epoch, at -345600,
// so rounding must go down for negative results too.
TEST(PeriodsTest, PeriodStartsAreUtcDaySundayWeekAndMonth) {
  struct Case {
    Ladder ladder;
    std::int64_t now;
    std::int64_t start;
  } cases[] = {
      {Ladder::Daily, At(2026, 12, 27, 12), At(2026, 12, 27)},
      {Ladder::Daily, At(2026, 12, 27, 23, 59, 59), At(2026, 12, 27)},
      {Ladder::Daily, At(2026, 12, 28), At(2026, 12, 28)},
      {Ladder::Weekly, At(2026, 12, 27), At(2026, 12, 27)},            // a Sunday
      {Ladder::Weekly, At(2027, 1, 2, 23, 59, 59), At(2026, 12, 27)},  // the Saturday after
      {Ladder::Weekly, At(2027, 1, 3), At(2027, 1, 3)},
      {Ladder::Weekly, At(1970, 1, 1), At(1969, 12, 28)},
      {Ladder::Monthly, At(2026, 12, 31, 23, 59, 59), At(2026, 12, 1)},
      {Ladder::Monthly, At(2027, 1, 1), At(2027, 1, 1)},
      {Ladder::Monthly, At(2028, 2, 29, 10), At(2028, 2, 1)},
      {Ladder::Monthly, At(2028, 3, 1), At(2028, 3, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PeriodStart(c.ladder, c.now), c.start) << LadderCode(c.ladder) << " at " << c.now;
  }
  // The table takes inputs and expected starts from the same helper, so a shared error could
  // cancel out. This ties it to a literal: 20814 days * 86400 + 43200 = 1798372800.
  EXPECT_EQ(At(2026, 12, 27, 12), kSunday20261227Noon);
}

// Codes match exactly and in lower case; other text yields no ladder instead of a default one.
TEST(PeriodsTest, LadderCodes) {
  EXPECT_EQ(ParseLadder("d"), Ladder::Daily);
  EXPECT_EQ(ParseLadder("w"), Ladder::Weekly);
  EXPECT_EQ(ParseLadder("m"), Ladder::Monthly);
  EXPECT_FALSE(ParseLadder("all"));
  EXPECT_FALSE(ParseLadder("D"));
  EXPECT_FALSE(ParseLadder(""));
}

// Framed text may hold no raw bracket, because the client splits the body at every "]". The
// no-null style also escapes the last letter of "null", since the client replaces that word with
// "0" in all-time pieces before parsing; "nul" alone needs nothing.
TEST(JsonTest, EscapingPerStyle) {
  struct Case {
    std::string text;
    JsonStyle style;
    std::string expected;
  } cases[] = {
      {"a/b", JsonStyle::Standard, R"("a/b")"},
      {"q\"b\\", JsonStyle::Standard, R"("q\"b\\")"},
      {"[x]", JsonStyle::Standard, R"("[x]")"},
      {"[x]", JsonStyle::Framed, R"("\u005bx\u005d")"},
      {"line\nnext\x01", JsonStyle::Standard, R"("line\nnext\u0001")"},
      {"null", JsonStyle::Framed, R"("null")"},
      {"null", JsonStyle::FramedNoNull, R"("nul\u006c")"},
      {"nullnull]", JsonStyle::FramedNoNull, R"("nul\u006cnul\u006c\u005d")"},
      {"nul", JsonStyle::FramedNoNull, R"("nul")"},
      {"\xc3\xa9", JsonStyle::Framed, "\"\xc3\xa9\""},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendJsonString(out, c.text, c.style);
    EXPECT_EQ(out, c.expected) << c.text;
    // Whatever the style escapes, a JSON reader must get the original text back.
    EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), c.text);
  }
}

TEST(JsonTest, ObjectNumbersAndFixedRate) {
  // Members keep the order of the calls, and the rate is an unquoted number rounded to two places:
  // 66.666... becomes 66.67.
  const std::string row =
      JsonObject(JsonStyle::Framed).Add("a", std::int64_t{-3}).AddFixed2("r", 200.0 / 3).Add("s", "x").Finish();
  EXPECT_EQ(row, R"({"a":-3,"r":66.67,"s":"x"})");
}

TEST(FormDecoderTest, DecodesUrlEncodedForms) {
  FormFields fields;
  ASSERT_EQ(DecodeForm("a=1&b=x+y%2Fz&c=&d&e=%5D%22%C3%A9", fields), FormError::None);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"a", "1"}));
  EXPECT_EQ(fields[1].second, "x y/z");
  EXPECT_EQ(fields[2].second, "");
  // A piece without "=" is a field with an empty value, not an error.
  EXPECT_EQ(fields[3].first, "d");
  EXPECT_EQ(fields[4].second, "]\"\xc3\xa9");
  // The vector still holds the five fields from above, so decoding must clear it even for an empty
  // form.
  EXPECT_EQ(DecodeForm("", fields), FormError::None);
  EXPECT_TRUE(fields.empty());
  EXPECT_EQ(DecodeForm("a=%zz", fields), FormError::Malformed);
  EXPECT_EQ(DecodeForm("a=%4", fields), FormError::Malformed);
  // The explicit length keeps the NUL and what follows it; built from the bare literal, the string
  // would stop at "a=1" and decode without error.
  EXPECT_EQ(DecodeForm(std::string("a=1\0&b=2", 8), fields), FormError::Malformed);
}

// The byte limit applies to key and value separately: "k=123456" has seven bytes in both together
// and passes a limit of six. Six "%41" take 18 bytes in the form but decode to six.
TEST(FormDecoderTest, BoundsAreCheckedBeforeFieldsAreBuilt) {
  FormLimits limits;
  limits.maxFields = 4;
  limits.maxFieldBytes = 6;
  struct Case {
    std::string form;
    FormError error;
  } cases[] = {
      {"a&b&c&d", FormError::None},
      {"a&b&c&d&e", FormError::TooManyFields},
      {"a&&&&&", FormError::TooManyFields},  // empty pieces count: they cost work as well
      {"k=123456", FormError::None},
      {"k=1234567", FormError::FieldTooLarge},
      {"k=%41%41%41%41%41%41", FormError::None},  // decoded size, not encoded
      {"1234567=v", FormError::FieldTooLarge},
  };
  for (const Case& c : cases) {
    FormFields fields;
    EXPECT_EQ(DecodeForm(c.form, fields, limits), c.error) << c.form;
    if (c.error != FormError::None) {
      // A refused form leaves no partial fields for a caller to act on.
      EXPECT_TRUE(fields.empty()) << c.form;
    }
  }
  // The default: a handful of fields per endpoint, 64 at most.
  std::string many;
  // Makes 65 named pieces and an empty one after the last "&", past the default of 64 either way.
  for (int i = 0; i < 65; ++i) many += "a&";
  FormFields fields;
  EXPECT_EQ(DecodeForm(many, fields), FormError::TooManyFields);
}

// A missing currency is added as a new pair, an unreadable old value counts as 0, and a sum stops
// at 2147483647: 2147483000 + 5000 would pass it. Equipment goes right after the "_CLOTHES"
// marker, so a text without that section is refused. An item already owned counts as applied,
// though nothing changes.
TEST(ProgressCreditTest, CurrencyAndEquipmentCredits) {
  const std::string base = "_SKINS/Skin 1/_CLOTHES/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Tattoo 3/";
  struct Case {
    std::string before;
    std::string reward;
    std::string amount;
    bool applied;
    std::string after;
  } cases[] = {
      {base + "Gold/100/Silver/5/", "Gold", "500", true, base + "Gold/600/Silver/5/"},
      {base + "Gold/100/Silver/5/", "Silver", "20", true, base + "Gold/100/Silver/25/"},
      {base + "Silver/5/", "Gold", "500", true, base + "Silver/5/Gold/500/"},
      {base + "Gold/abc/", "Gold", "7", true, base + "Gold/7/"},
      {base + "Gold/2147483000/", "Gold", "5000", true, base + "Gold/2147483647/"},
      {base + "MultiplayerAbillityPoints/3/", "AP", "10", true, base + "MultiplayerAbillityPoints/13/"},
      // A value that names a key is not taken for one: pairs are read two by two.
      {base + "Silver/Gold/Gold/1/", "Gold", "2", true, base + "Silver/Gold/Gold/3/"},
      // Text after the last "/" is never read: new pairs go before it.
      {base + "Gold/1/tail", "Silver", "4", true, base + "Gold/1/Silver/4/tail"},
      {"Gold/1/", "Gold", "1", true, "Gold/2/"},
      {"", "Gold", "9", true, "Gold/9/"},
      {base, "EQ", "Gloves Gold", true,
       "_SKINS/Skin 1/_CLOTHES/Gloves Gold/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Tattoo 3/"},
      {base, "EQ", "Gloves Red", true, base},  // already owned
      {"Gold/1/", "EQ", "Gloves Gold", false, "Gold/1/"},
      {base, "EQ", "a/b", false, base},
      // A glove named like a section marker would be listed again on every credit.
      {base, "EQ", "_SKINS", false, base},
      {base, "Gold", "-5", false, base},
      {base, "Gold", "lots", false, base},
      {base, "Diamonds", "5", false, base},
  };
  for (const Case& c : cases) {
    std::string text = c.before;
    EXPECT_EQ(CreditProgress(text, c.reward, c.amount), c.applied) << c.before << " + " << c.reward;
    // Checked for refusals too: they must leave the text as it was.
    EXPECT_EQ(text, c.after) << c.before << " + " << c.reward;
  }
}

// A request's fields come from the connection's block while they fit, from the heap past it;
// after Reset the block is used again from its start.
TEST(RequestArenaTest, BlockFirstThenHeapAndReusedAfterReset) {
  auto arena = std::make_unique<RequestArena>();
  RequestArenaAllocator<char> chars(*arena);
  char* first = chars.allocate(3);
  EXPECT_TRUE(arena->Owns(first));
  // Three bytes use up a whole alignment step, so the next allocation starts aligned for whatever
  // type asks.
  EXPECT_EQ(arena->Used(), alignof(std::max_align_t));
  // Converting the allocator to another type keeps the same arena, and the two compare equal, as
  // containers need when they rebind it to their node type.
  RequestArenaAllocator<double> doubles(chars);
  double* aligned = doubles.allocate(1);
  EXPECT_TRUE(arena->Owns(aligned));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % alignof(std::max_align_t), 0u);
  EXPECT_EQ(doubles, chars);

  // Two steps of the block are taken, so a request of its full size cannot fit. It must leave the
  // block's use unchanged, or the exact fill below would fail.
  char* large = chars.allocate(RequestArena::kBlockBytes);
  EXPECT_FALSE(arena->Owns(large));
  large[RequestArena::kBlockBytes - 1] = 'x';
  chars.deallocate(large, RequestArena::kBlockBytes);
  char* rest = chars.allocate(RequestArena::kBlockBytes - arena->Used());
  EXPECT_TRUE(arena->Owns(rest));
  char* beyond = chars.allocate(1);  // the block is full
  EXPECT_FALSE(arena->Owns(beyond));
  chars.deallocate(beyond, 1);
  // Block and heap memory are given back through the same call, so the allocator has to tell them
  // apart.
  chars.deallocate(first, 3);

  arena->Reset();
  // The same address as the very first allocation, although two block pieces were never
  // deallocated.
  EXPECT_EQ(chars.allocate(1), first);

  // A container on it, as the header fields use it: nodes of every size, freed in any order.
  arena->Reset();
  {
    // Only the list's nodes use the arena; the characters of longer strings come from the standard
    // allocator.
    std::list<std::string, RequestArenaAllocator<std::string>> texts{RequestArenaAllocator<std::string>(*arena)};
    for (int i = 0; i < 200; ++i) texts.emplace_back(std::string(static_cast<std::size_t>(i), 'a'));
    // Lengths run from 0 to 199, so 100 even ones go and the last text left has 199 letters.
    texts.remove_if([](const std::string& text) { return text.size() % 2 == 0; });
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.back(), std::string(199, 'a'));
  }
  // Read after the list is destroyed: freeing nodes does not lower the count, only a reset does.
  EXPECT_GT(arena->Used(), RequestArena::kBlockBytes / 2) << "the first nodes came from the block";
}

// Escapes are decoded before the path is judged, so "%2e%2e" is refused like "..". Dot segments
// are refused outright, not resolved: "/a/%2E%2E" would still end inside the folder. Empty
// segments, a trailing slash, a backslash, a NUL and broken escapes yield no path either.
TEST(StaticFilesTest, PathsStayInsideTheFolder) {
  EXPECT_EQ(ResolveStaticPath("/srv/content", "/DravoFiles.zip"), "/srv/content/DravoFiles.zip");
  EXPECT_EQ(ResolveStaticPath("/srv/content/", "/Intro/Sub/Seq3.jpg"), "/srv/content/Intro/Sub/Seq3.jpg");
  EXPECT_EQ(ResolveStaticPath("/srv", "/Movies/Intro%2Emp4"), "/srv/Movies/Intro.mp4");
  for (const char* bad : {"/../etc/passwd", "/a/../../x", "/%2e%2e/x", "/a/%2E%2E", "/./a", "/a//b", "/a%00b", "/a\\b",
                          "/dir/", "relative", "/%zz", "/%4"}) {
    EXPECT_FALSE(ResolveStaticPath("/srv", bad)) << bad;
  }
  EXPECT_FALSE(ResolveStaticPath("", "/a"));
  EXPECT_EQ(ContentTypeFor("x/Seq1.jpg"), "image/jpeg");
  EXPECT_EQ(ContentTypeFor("DravoFiles.zip"), "application/zip");
}

// User names have 3 to 14 characters, with both limits tried from each side. Brackets are refused,
// as are spaces, quotes and letters outside ASCII.
TEST(ValidationTest, UserNamesVersionsAndNumbers) {
  for (const char* good : {"abc", "Tarnel", "a_b-c.d", "12345678901234"}) EXPECT_TRUE(IsValidUserName(good)) << good;
  for (const char* bad :
       {"", "ab", "123456789012345", "a b", "a]b", "a[b", "a\"b", "a/b", "a@b", "<ab>", "a'b", "\xc3\xa9tre"}) {
    EXPECT_FALSE(IsValidUserName(bad)) << bad;
  }
  // Names that differ only in case share one key and so count as the same name.
  EXPECT_EQ(UniqueKey("TaRnel.X"), "tarnel.x");
  for (const char* good : {"", "plain", "\xc3\xa9", "\xe6\x97\xa5", "\xf0\x9f\xa5\x8a"})
    EXPECT_TRUE(IsStorableText(good)) << good;
  // In order: a byte UTF-8 never uses, a cut two-byte and a cut three-byte sequence, an overlong
  // "/", a surrogate, a code point above U+10FFFF and a lone continuation byte.
  for (const char* bad : {"\xff", "\xc3", "a\xe6\x97", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(IsStorableText(bad)) << bad;
  }
  EXPECT_FALSE(IsStorableText(std::string_view("a\0b", 3)));
  // Long texts are read eight bytes at a time: a NUL, a stray byte or a cut sequence anywhere,
  // and a good sequence anywhere, are judged as in a short text.
  for (std::size_t at = 0; at < 24; ++at) {
    // 24 bytes are three steps of eight, so the odd byte visits each position of a first, a middle
    // and a last step.
    std::string text(24, 'k');
    text[at] = '\0';
    EXPECT_FALSE(IsStorableText(text)) << "NUL at " << at;
    text[at] = '\x80';
    EXPECT_FALSE(IsStorableText(text)) << "stray byte at " << at;
    text[at] = '\x01';
    EXPECT_TRUE(IsStorableText(text)) << "control byte at " << at;
    text.replace(at, 1, "\xc3\xa4");
    EXPECT_TRUE(IsStorableText(text)) << "two-byte letter at " << at;
    // The cut falls between the letter's two bytes, so the text ends in a lead byte with nothing
    // after it.
    EXPECT_FALSE(IsStorableText(text.substr(0, at + 1))) << "cut letter at " << at;
  }
  EXPECT_FALSE(IsValidFighterName("Mika \xff"));
  // Unlike user names, fighter names may hold spaces and letters outside ASCII, as long as the
  // bytes are valid UTF-8.
  EXPECT_TRUE(IsValidFighterName("Mika H\xc3\xa4lvo"));
  // Versions hold digits and dots, nine characters at most, with at least one digit.
  EXPECT_TRUE(admin::IsValidVersion("1.2.3"));
  EXPECT_TRUE(admin::IsValidVersion("123456789"));
  EXPECT_FALSE(admin::IsValidVersion("1234567890"));
  EXPECT_FALSE(admin::IsValidVersion("1.2a"));
  EXPECT_FALSE(admin::IsValidVersion("..."));
  long long value = 0;
  EXPECT_TRUE(ParseInt64("42", value));
  EXPECT_EQ(value, 42);
  // The whole text must be the number, so a valid start such as "4" is not enough. Twenty nines
  // exceed the 64-bit maximum and are refused, not clamped.
  EXPECT_FALSE(ParseInt64("4 2", value));
  EXPECT_FALSE(ParseInt64("", value));
  EXPECT_FALSE(ParseInt64("99999999999999999999", value));
}

}  // namespace
}  // namespace gameserver::test
