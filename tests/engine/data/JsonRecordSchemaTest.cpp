/*
 * Reads JSON arrays into structs through a schema that ties field names to members, and checks
 * which values each member type takes. ReadArray returns either the rows or an error with a type
 * and a message. A field that is missing or null leaves the member at its initializer, while a
 * value of the wrong kind fails the whole read.
 */
#include "engine/data/JsonRecordSchema.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
namespace {

// The initializers differ from what an empty or zero value would give, so a test can tell a member
// that was left alone from one that was read as "" or 0.
struct Row {
  std::string DeviceID = "unset";
  std::optional<std::string> Others;
  int rank = -1;
  std::optional<int> total_reward;
  float win = 0.5f;
  bool banned = false;
  std::int64_t ticks = 0;
};

JsonRecordSchema<Row> Schema() {
  JsonRecordSchema<Row> schema;
  schema.Field("DeviceID", &Row::DeviceID)
      .Field("Others", &Row::Others)
      .Field("rank", &Row::rank)
      .Field("total_reward", &Row::total_reward)
      .Field("win", &Row::win)
      .Field("banned", &Row::banned)
      .Field("ticks", &Row::ticks);
  return schema;
}

// Reads one record by wrapping it in an array. EXPECT_TRUE does not stop the test, so after a
// failure a default Row is returned and Value() is not touched.
Row ReadOne(const std::string& record) {
  auto rows = Schema().ReadArray("[" + record + "]");
  EXPECT_TRUE(rows.Ok()) << record << ": " << rows.Error().message;
  return rows.Ok() && rows.Value().size() == 1 ? rows.Value()[0] : Row{};
}

TEST(JsonRecordSchemaTest, MissingDiffersFromEmptyAndNullGivesTheDefault) {
  Row missing = ReadOne(R"({"DeviceID":"abc"})");
  EXPECT_EQ(missing.DeviceID, "abc");
  EXPECT_FALSE(missing.Others.has_value());
  EXPECT_EQ(missing.rank, -1);

  // An empty string is a value: the optional is set and holds "", unlike a missing or null field.
  Row empty = ReadOne(R"({"Others":""})");
  ASSERT_TRUE(empty.Others.has_value());
  EXPECT_EQ(*empty.Others, "");
  EXPECT_EQ(empty.DeviceID, "unset");

  Row nulls = ReadOne(R"({"DeviceID":null,"Others":null,"rank":null,"win":null,"total_reward":null})");
  EXPECT_EQ(nulls.DeviceID, "unset");
  EXPECT_FALSE(nulls.Others.has_value());
  EXPECT_EQ(nulls.rank, -1);
  EXPECT_EQ(nulls.win, 0.5f);
  EXPECT_FALSE(nulls.total_reward.has_value());
}

// Servers may send numbers as strings, so both forms must give the same member value.
TEST(JsonRecordSchemaTest, NumbersAcceptNumbersAndQuotedDecimals) {
  struct Case {
    const char* record;
    int rank;
    float win;
  };
  // Blanks around a quoted number are ignored, and 7.0 is taken as an int because it is whole. The
  // last record has no win, so the initializer 0.5 is expected.
  const Case cases[] = {
      {R"({"rank":12,"win":0.25})", 12, 0.25f},       {R"({"rank":"12","win":"0.25"})", 12, 0.25f},
      {R"({"rank":" -3 ","win":"1e2"})", -3, 100.0f}, {R"({"rank":7.0,"win":3})", 7, 3.0f},
      {R"({"rank":"2147483647"})", 2147483647, 0.5f},
  };
  for (const auto& c : cases) {
    Row row = ReadOne(c.record);
    EXPECT_EQ(row.rank, c.rank) << c.record;
    EXPECT_EQ(row.win, c.win) << c.record;
  }
  EXPECT_EQ(ReadOne(R"({"ticks":"638000000000000000"})").ticks, 638000000000000000LL);
  // The number 1 counts as true; the next test shows that 2 and "yes" are refused.
  EXPECT_TRUE(ReadOne(R"({"banned":1})").banned);
  EXPECT_TRUE(ReadOne(R"({"banned":true})").banned);
}

TEST(JsonRecordSchemaTest, WrongKindsFailNamingRecordAndField) {
  // The int cases fail for different reasons: no number, a fraction in either form, a boolean, and
  // 2147483648, which is one past the largest int.
  const char* bad[] = {
      R"({"rank":"abc"})",
      R"({"rank":"1.5"})",
      R"({"rank":2147483648})",
      R"({"rank":1.5})",
      R"({"rank":true})",
      R"({"DeviceID":5})",
      R"({"win":"1,5"})",
      R"({"banned":"yes"})",
      R"({"banned":2})",
      // 2^63 as a double: one past the largest int64.
      R"({"ticks":9.223372036854775807e18})",
      R"({"ticks":-9.3e18})",
      // Beyond float: refused as its quoted form is, not read as infinity.
      R"({"win":1e39})",
      R"({"win":"1e39"})",
  };
  for (const char* record : bad) {
    // The valid empty record in front takes index 0, so the message must say "record 1". This
    // shows that records are counted from zero and that the failing one is named.
    auto rows = Schema().ReadArray(std::string("[{},") + record + "]");
    ASSERT_FALSE(rows.Ok()) << record;
    EXPECT_EQ(rows.Error().type, "FieldError") << record;
    EXPECT_NE(rows.Error().message.find("record 1"), std::string::npos) << rows.Error().message;
  }
}

TEST(JsonRecordSchemaTest, ExtraFieldsAndEscapesAndRecordShapes) {
  // The unknown field holds a nested object with an array, which must be skipped whole for rank
  // behind it to be read. The escapes become a plain slash and the two UTF-8 bytes of é.
  Row row = ReadOne(R"({"DeviceID":"a\/b\u00e9","unknown":{"deep":[1,2]},"rank":1})");
  EXPECT_EQ(row.DeviceID, "a/b\xc3\xa9");
  EXPECT_EQ(row.rank, 1);

  // A null record gives a row of defaults, just as an empty object would.
  auto nullRecord = Schema().ReadArray("[null]");
  ASSERT_TRUE(nullRecord.Ok());
  EXPECT_EQ(nullRecord.Value()[0].DeviceID, "unset");

  // Another kind of record is an error of the array's shape, hence TypeError and not the
  // FieldError of a bad field.
  auto scalar = Schema().ReadArray("[1]");
  ASSERT_FALSE(scalar.Ok());
  EXPECT_EQ(scalar.Error().type, "TypeError");
}

TEST(JsonRecordSchemaTest, UnsignedFieldsTakeQuotedDecimalsAndRefuseNegatives) {
  struct Counter {
    std::uint64_t count = 7;
  };
  JsonRecordSchema<Counter> schema;
  schema.Field("count", &Counter::count);

  struct Case {
    const char* record;
    std::optional<std::uint64_t> count;  // none: the read fails
  };
  // 18446744073709551615 is 2^64 - 1, the largest value of the type, and must arrive without
  // passing through a signed or floating type. A negative number is refused in its integer, quoted
  // and floating forms, so it cannot wrap round to a huge count.
  const Case cases[] = {
      {R"({"count":5})", 5},
      {R"({"count":"5"})", 5},
      {R"({"count":"9223372036854775807"})", 9223372036854775807ULL},
      {R"({"count":18446744073709551615})", 18446744073709551615ULL},
      {R"({"count":-1})", std::nullopt},
      {R"({"count":"-1"})", std::nullopt},
      {R"({"count":-1.0})", std::nullopt},
  };
  for (const auto& c : cases) {
    auto rows = schema.ReadArray(std::string("[") + c.record + "]");
    // ASSERT leaves the test on a mismatch, so the rows below are read only after a successful
    // read.
    ASSERT_EQ(rows.Ok(), c.count.has_value()) << c.record;
    if (c.count) {
      EXPECT_EQ(rows.Value()[0].count, *c.count) << c.record;
    }
  }
}

// Three good replies must stay distinct: a reward, a record whose reward is null, and no record at
// all.
TEST(JsonRecordSchemaTest, NullableRewardReplies) {
  struct Reward {
    std::optional<int> total_reward;
  };
  JsonRecordSchema<Reward> schema;
  schema.Field("total_reward", &Reward::total_reward);

  auto paid = schema.ReadArray(R"([{"total_reward":250}])");
  ASSERT_TRUE(paid.Ok());
  EXPECT_EQ(paid.Value()[0].total_reward, 250);

  auto none = schema.ReadArray(R"([{"total_reward":null}])");
  ASSERT_TRUE(none.Ok());
  EXPECT_FALSE(none.Value()[0].total_reward.has_value());

  auto empty = schema.ReadArray("[]");
  ASSERT_TRUE(empty.Ok());
  EXPECT_TRUE(empty.Value().empty());

  // An empty array was a success above, but an empty text, a bare null or an object is a failure,
  // so a caller can tell "no records" from an unusable reply. The fourth text lacks its closing
  // bracket.
  for (const char* text : {"", "null", "{}", "[{\"total_reward\":250}", "<html>"}) {
    auto failed = schema.ReadArray(text);
    EXPECT_FALSE(failed.Ok()) << text;
  }
}

}  // namespace
}  // namespace engine
