/*
 * Checks the table of two-letter country codes and the component that turns a code into a display
 * name. One test walks the table's rows and looks each code up again by name. The other sends a
 * single component through a chain of lookups that write CountryString, so each expectation also
 * depends on the call before it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/common/CountryTable.h"
#include "game/roster/CountryStrings.h"

using game::CountryStrings;
using game::CountryTable;

namespace {

TEST(CountryTable, HoldsEachAssignedCodeOnceInOrder) {
  const auto& rows = CountryTable::Rows();
  std::set<std::string> codes;
  // Starts empty, which sorts before a two-letter code, so the first row passes the order check
  // too.
  std::string previous;
  for (const CountryTable::Row& row : rows) {
    const std::string code = row.code;
    // Stops the test on a wrong length, because the next check reads code[0] and code[1].
    ASSERT_EQ(code.size(), 2u) << code;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(code[0])) && std::isupper(static_cast<unsigned char>(code[1])))
        << code;
    // Strictly less, so a repeated code fails here as well as a misplaced one.
    EXPECT_LT(previous, code);  // the look-up relies on the order
    EXPECT_GT(std::strlen(row.name), 0u) << code;
    EXPECT_STREQ(CountryTable::NameOf(code), row.name) << code;
    codes.insert(code);
    previous = code;
  }
  EXPECT_EQ(codes.size(), 249u);
}

TEST(CountryStrings, NamesACodeAndKeepsTheLastNameOtherwise) {
  engine::Engine engine;
  auto* countries = engine::GameObject::Create("Selection")->AddComponent<CountryStrings>();
  countries->CountryString = "From the scene";
  // A code outside the table before any lookup leaves the scene's value.
  countries->GiveMeCountrySting("XX");
  EXPECT_EQ(countries->CountryString, "From the scene");

  // VG and VI share one display name, so names are not unique and cannot be turned back into
  // codes.
  const std::pair<const char*, const char*> names[] = {{"US", "USA"},
                                                       {"GB", "Great Britain"},
                                                       {"GD", "Grenada"},
                                                       {"AO", "Angola"},
                                                       {"VG", "Virgin Islands"},
                                                       {"VI", "Virgin Islands"},
                                                       {"RE", "Réunion"},
                                                       {"KP", "DR Korea"},
                                                       {"CI", "Cote d'Ivoire"},
                                                       {"BS", "Bahamas"},
                                                       {"CZ", "Czechia"},
                                                       {"TL", "Timor-Leste"},
                                                       {"AX", "Aland Islands"},
                                                       {"LA", "Lao People's"},
                                                       {"SZ", "Swaziland"},
                                                       {"ZW", "Zimbabwe"},
                                                       {"AD", "Andorra"},
                                                       {"NE", "Niger"},
                                                       {"VN", "Viet Nam"},
                                                       {"HM", "Heard Island and McDonald Islands"}};
  for (const auto& [code, name] : names) {
    countries->GiveMeCountrySting(code);
    EXPECT_EQ(countries->CountryString, name) << code;
  }
  // Germany becomes the name to keep: lower case, padded, too long, too short and empty inputs
  // must each leave it in place.
  countries->GiveMeCountrySting("DE");
  for (const char* other : {"xx", "us", " US", "US ", "USA", "", "D", "de"}) {
    countries->GiveMeCountrySting(other);
    EXPECT_EQ(countries->CountryString, "Germany") << '"' << other << '"';
  }
  // The explicit length 3 keeps the trailing zero byte in the string. A comparison that stopped at
  // the zero would see "US" and change the name.
  countries->GiveMeCountrySting(std::string("US\0", 3));
  EXPECT_EQ(countries->CountryString, "Germany");
}

}  // namespace
