/*
 * Checks the JSON layer: parsing one value, parsing several arrays written one after another,
 * writing, and finding duplicate keys. Parse calls return a result that holds a value or an error
 * with a type and a message. ParseError stands for broken syntax and TypeError for valid JSON of
 * the wrong kind.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(JsonTest, ArraysWrittenBackToBackAreReadInOrder) {
  // Four arrays follow each other with nothing, a blank or a line break between them. The nested
  // [2] belongs to the fourth and does not count as a fifth.
  auto result = Json::ParseArrays(R"([{"rank":"3"}][{"username":"a]b","x":"[{"}] [ ] )"
                                  "\n"
                                  R"([1,[2]])");
  ASSERT_TRUE(result.Ok()) << result.Error().message;
  const auto& arrays = result.Value();
  ASSERT_EQ(arrays.size(), 4u);
  EXPECT_EQ(arrays[0][0]["rank"], "3");
  EXPECT_EQ(arrays[1][0]["username"], "a]b");  // brackets inside strings do not split
  EXPECT_TRUE(arrays[2].empty());
  EXPECT_EQ(arrays[3][1][0], 2);
}

TEST(JsonTest, BackToBackReadingRefusesAnythingButArrays) {
  // Text without an array is an error and not an empty list. Good arrays at the start do not save
  // a text with a bad tail, as in "[1][2".
  const char* bad[] = {"", "   ", "[1]x", "[1]{}", "[1][2", "null", "[1]]", "User does not exists"};
  for (const char* text : bad) {
    auto result = Json::ParseArrays(text);
    EXPECT_FALSE(result.Ok()) << text;
    EXPECT_FALSE(result.Error().type.empty());
  }
}

TEST(JsonTest, ParseErrorsNameTheirKind) {
  // The comma before the closing brace makes this a syntax error.
  auto broken = Json::ParseArray("[{\"a\":1,}]");
  ASSERT_FALSE(broken.Ok());
  EXPECT_EQ(broken.Error().type, "ParseError");
  EXPECT_FALSE(broken.Error().message.empty());

  auto notArray = Json::ParseArray("{\"a\":1}");
  ASSERT_FALSE(notArray.Ok());
  EXPECT_EQ(notArray.Error().type, "TypeError");

  auto notObject = Json::ParseObject("[1]");
  ASSERT_FALSE(notObject.Ok());
  EXPECT_EQ(notObject.Error().type, "TypeError");
}

TEST(JsonTest, DeepNestingIsRefused) {
  // The brackets are balanced, so depth is the one reason to refuse this text. The limit guards
  // the stack of recursive code against hostile or damaged input.
  std::string deep(Json::MaxDepth + 5, '[');
  deep += std::string(Json::MaxDepth + 5, ']');
  EXPECT_FALSE(Json::Parse(deep).Ok());
  EXPECT_FALSE(Json::ParseArrays(deep).Ok());

  // One level below the limit must still parse.
  std::string fine(Json::MaxDepth - 1, '[');
  fine += std::string(Json::MaxDepth - 1, ']');
  EXPECT_TRUE(Json::Parse(fine).Ok());
}

TEST(JsonTest, ObjectsRoundTripCompactInMemberOrder) {
  const std::string text =
      R"({"schemaVersion":1,"stories":[{"storyId":"story_0a1b2c3d4e","completedEventIds":["ev_1","ev_2"],"claimedRewardIds":[],"lastChapterId":"ch_9"}]})";
  auto parsed = Json::ParseObject(text);
  ASSERT_TRUE(parsed.Ok());
  EXPECT_EQ(Json::Write(parsed.Value()), text);

  // "z" is added before "a" and must be written first, so members keep insertion order and are not
  // sorted. The slash is written without an escape.
  JsonValue built = JsonValue::object();
  built["z"] = 1;
  built["a"] = "x/y";
  EXPECT_EQ(Json::Write(built), R"({"z":1,"a":"x/y"})");
}

TEST(JsonTest, EscapesAreDecodedAndBadUtf8IsReplacedOnWrite) {
  auto parsed = Json::Parse(R"(["a\/b","\u00e9","\u005b\u005d"])");
  ASSERT_TRUE(parsed.Ok());
  EXPECT_EQ(parsed.Value()[0], "a/b");
  EXPECT_EQ(parsed.Value()[1], "\xc3\xa9");
  EXPECT_EQ(parsed.Value()[2], "[]");

  // The byte ff cannot occur in UTF-8. It is written as U+FFFD, the bytes ef bf bd, so the output
  // stays valid.
  JsonValue bad = std::string("ok\xff");
  EXPECT_EQ(Json::Write(bad), "\"ok\xef\xbf\xbd\"");
}

TEST(JsonTest, DuplicateKeysAreNamedByTheirPath) {
  struct Case {
    const char* text;
    std::vector<std::string> duplicates;
  };
  // A path joins member names with dots and puts array indexes in brackets, counted from zero:
  // "b[1].n" is the member n of the second element of b. The two values of a repeated key may
  // differ in kind, as with k.
  const Case cases[] = {
      {R"({"a":1,"b":2})", {}},
      {R"({"a":1,"a":2})", {"a"}},
      {R"({"a":{"x":1,"x":2},"b":[{"n":1},{"n":2,"n":3}]})", {"a.x", "b[1].n"}},
      {R"([[1,2],{"k":[],"k":{}}])", {"[1].k"}},
      // The same name in sibling objects is no duplicate.
      {R"([{"n":1},{"n":2}])", {}},
      // Not JSON: nothing to report (the parser says what is wrong).
      {R"({"a":1,"a":)", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Json::DuplicateKeys(c.text), c.duplicates) << c.text;
  }
  // Parsing keeps the last value.
  EXPECT_EQ(Json::ParseObject(R"({"a":1,"a":2})").Value()["a"], 2);
}

}  // namespace
}  // namespace engine
