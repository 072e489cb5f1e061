/*
 * Pins the wire format of form bodies. Fields added by chained AddField calls are encoded into one
 * string, and Decode turns such a string back into name and value pairs. One test compares exact
 * encoded text; the other checks a round trip, loose input and broken escapes.
 */
#include "engine/net/HttpForm.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HttpFormTest, EncodesFieldsInOrderWithEscapes) {
  struct Case {
    HttpForm form;
    const char* encoded;
  };
  const Case cases[] = {
      {HttpForm(), ""},
      {HttpForm().AddField("login", "login"), "login=login"},
      {HttpForm().AddField("b", "2").AddField("a", "1"), "b=2&a=1"},
      {HttpForm().AddField("name", "John Doe"), "name=John%20Doe"},
      {HttpForm().AddField("q", "a&b=c+d/e?"), "q=a%26b%3Dc%2Bd%2Fe%3F"},
      {HttpForm().AddField("k", "-._~AZaz09"), "k=-._~AZaz09"},
      {HttpForm().AddField("utf", "\xC3\xA9"), "utf=%C3%A9"},
      {HttpForm().AddField("empty", ""), "empty="},
      {HttpForm().AddField("n", 42).AddField("big", std::int64_t{-9000000000}), "n=42&big=-9000000000"},
      {HttpForm().AddField("a b", "x"), "a%20b=x"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.form.Encode(), c.encoded);
}

TEST(HttpFormTest, DecodeRoundTripsAndRejectsBadEscapes) {
  const HttpForm form =
      HttpForm().AddField("device", "ab/cd").AddField("text", "line\nbreak & 100%").AddField("empty", "");
  std::vector<HttpForm::Field> fields;
  ASSERT_TRUE(HttpForm::Decode(form.Encode(), fields));
  EXPECT_EQ(fields, form.Fields());

  // A plus decodes to a space although Encode writes %20, and a piece with no equals sign still
  // gives a field. The vector held three fields before this call, so a size of 2 also shows that
  // Decode replaces old content.
  ASSERT_TRUE(HttpForm::Decode("a=x+y&b", fields));
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].second, "x y");
  EXPECT_EQ(fields[1].first, "b");

  EXPECT_FALSE(HttpForm::Decode("a=%4", fields));
  EXPECT_FALSE(HttpForm::Decode("a=%zz", fields));
  EXPECT_FALSE(HttpForm::Decode("a=%", fields));
}

}  // namespace
}  // namespace engine
