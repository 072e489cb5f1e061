/*
 * Applies one reward to a progress text of "/"-ended tokens, editing it in place. CreditProgress
 * chooses by reward name: "EQ" goes to CreditGlove, and currencies go to CreditCurrency with a
 * checked amount. Both split the text into offsets, find their section and make a single insert or
 * replace, so no offset is used after an edit has shifted it.
 */
#include "server/ProgressCredit.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace gameserver {

namespace {
struct Token {
  std::size_t begin;
  std::size_t end;  // position of the "/" that ends it
};

// Text after the last "/" yields no token; "a//b/" yields "a", an empty token and "b".
std::vector<Token> Tokens(const std::string& text) {
  std::vector<Token> tokens;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '/') {
      tokens.push_back({begin, i});
      begin = i + 1;
    }
  }
  return tokens;
}

std::string_view View(const std::string& text, const Token& token) {
  return std::string_view(text).substr(token.begin, token.end - token.begin);
}

// The whole token must be a number in range: "12x" counts as 0.
std::int64_t ParseOrZero(std::string_view text) {
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
  return value;
}

// Index of the first preference key: after "_TATTOOS" and the tattoo names (which begin with
// "Tattoo"), or 0 when the text has no sections. npos when the sections never end.
std::size_t PairsBegin(const std::string& text, const std::vector<Token>& tokens) {
  std::size_t skins = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (View(text, tokens[i]) == "_SKINS") {
      skins = i;
      break;
    }
  }
  // Without "_SKINS" the whole text is read as pairs.
  if (skins == tokens.size()) return 0;
  for (std::size_t i = skins + 1; i < tokens.size(); ++i) {
    if (View(text, tokens[i]) == "_TATTOOS") {
      std::size_t k = i + 1;
      while (k < tokens.size() && View(text, tokens[k]).substr(0, 6) == "Tattoo") ++k;
      return k;
    }
  }
  return std::string::npos;
}

// Where appended tokens go: right after the last "/", so text after it stays unread.
std::size_t AppendPosition(const std::string& text) {
  const std::size_t slash = text.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

bool CreditCurrency(std::string& text, std::string_view key, std::int64_t amount) {
  const std::vector<Token> tokens = Tokens(text);
  const std::size_t begin = PairsBegin(text, tokens);
  if (begin == std::string::npos) {
    // The marker is added as well, so that the next PairsBegin finds the pair: "_SKINS/a/" with 5
    // Gold becomes "_SKINS/a/_TATTOOS/Gold/5/".
    std::string added = "_TATTOOS/" + std::string(key) + "/" + std::to_string(amount) + "/";
    text.insert(AppendPosition(text), added);
    return true;
  }
  // Steps by two to look at keys alone, so a value that equals the key is not matched.
  for (std::size_t i = begin; i < tokens.size(); i += 2) {
    if (View(text, tokens[i]) != key) continue;
    // The key is the last token and has no value: the amount becomes its value.
    if (i + 1 >= tokens.size()) {
      text.insert(tokens[i].end + 1, std::to_string(amount) + "/");
      return true;
    }
    const Token& valueToken = tokens[i + 1];
    std::int64_t value = ParseOrZero(View(text, valueToken));
    const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    // Compared by subtraction and capped at the 32-bit maximum: 2147483600 plus 100 gives
    // 2147483647.
    value = (value > limit - amount) ? limit : value + amount;
    text.replace(valueToken.begin, valueToken.end - valueToken.begin, std::to_string(value));
    return true;
  }
  text.insert(AppendPosition(text), std::string(key) + "/" + std::to_string(amount) + "/");
  return true;
}

bool CreditGlove(std::string& text, std::string_view glove) {
  // A name beginning with "_" would read as the next section marker.
  if (glove.empty() || glove[0] == '_' || glove.find('/') != std::string_view::npos) return false;
  const std::vector<Token> tokens = Tokens(text);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (View(text, tokens[i]) != "_CLOTHES") continue;
    for (std::size_t k = i + 1; k < tokens.size(); ++k) {
      const std::string_view name = View(text, tokens[k]);
      if (!name.empty() && name[0] == '_') break;  // next section marker
      if (name == glove) return true;              // already owned
    }
    // "_CLOTHES/Red/" with "Blue" becomes "_CLOTHES/Blue/Red/".
    text.insert(tokens[i].end + 1, std::string(glove) + "/");
    return true;
  }
  return false;
}
}  // namespace

std::string_view CurrencyKey(std::string_view rewardName) {
  if (rewardName == "Gold") return "Gold";
  if (rewardName == "Silver") return "Silver";
  if (rewardName == "AP") return "MultiplayerAbillityPoints";
  return {};
}

bool CreditProgress(std::string& gameProgress, std::string_view rewardName, std::string_view amountName) {
  if (rewardName == "EQ") return CreditGlove(gameProgress, amountName);
  const std::string_view key = CurrencyKey(rewardName);
  if (key.empty()) return false;
  std::int64_t amount = 0;
  auto [ptr, ec] = std::from_chars(amountName.data(), amountName.data() + amountName.size(), amount);
  // The full text must parse, so "50x" is refused. The amount must lie in 1..2147483647, which
  // keeps the subtraction in CreditCurrency from going negative.
  if (ec != std::errc() || ptr != amountName.data() + amountName.size() || amount <= 0 ||
      amount > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  return CreditCurrency(gameProgress, key, amount);
}

}  // namespace gameserver
