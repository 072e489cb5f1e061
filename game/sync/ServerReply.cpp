/*
 * Checks reply texts and turns them into records, writing to the output after the last check has
 * passed. ReadLogin cuts the body with Frame, reads the first two pieces as ranks and users, and
 * accepts further pieces if IsTail finds them empty. ReadRewards reads its body uncut, as a single
 * array.
 */
#include "game/sync/ServerReply.h"

#include "engine/data/NumberParse.h"

namespace game {

// The body [1][2] gives "[1]", "[2]" and "]". An empty body gives a lone "]", so there is at least
// one piece.
std::vector<std::string> ServerReply::Frame(std::string_view body) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t close = body.find(']', start);
    if (close == std::string_view::npos) {
      pieces.emplace_back(std::string(body.substr(start)) + "]");
      return pieces;
    }
    pieces.emplace_back(std::string(body.substr(start, close - start)) + "]");
    start = close + 1;
  }
}

// One bracket is required and a second counts as content, so blanks alone and "]]" both give
// false.
bool ServerReply::IsTail(std::string_view piece) {
  bool closed = false;
  for (char c : piece) {
    if (c == ']' && !closed) {
      closed = true;
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
      return false;
    }
  }
  return closed;
}

bool ServerReply::IsUserName(std::string_view name) {
  if (name.size() < 3 || name.size() > 14) return false;
  for (char c : name) {
    // Compared by range, so the result does not hang on the locale as isalpha would.
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

bool ServerReply::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Without the cast, the bytes of a UTF-8 letter would be negative where char is signed and be
    // refused as control characters.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::optional<std::int32_t> ServerReply::Decimal32(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A sign counts in front and with something after it: "-5" passes, "-" and "5-" do not.
    if (!(c >= '0' && c <= '9') && !(i == 0 && (c == '-' || c == '+') && text.size() > 1)) return std::nullopt;
  }
  // The loop checks characters, not size, so the range is up to NumberParse.
  return engine::NumberParse::Int(text);
}

bool ServerReply::ReadLogin(std::string_view body, Login& out, std::string& error) {
  const std::vector<std::string> pieces = Frame(body);
  if (pieces.size() < 2) {
    error = "not two arrays";
    return false;
  }
  auto ranks = ReplyRecords::RankSchema().ReadArray(pieces[0]);
  if (!ranks.Ok()) {
    error = "rank: " + ranks.Error().message;
    return false;
  }
  auto users = ReplyRecords::UserInfoSchema().ReadArray(pieces[1]);
  if (!users.Ok()) {
    error = "user: " + users.Error().message;
    return false;
  }
  // The front() calls below need a row in both arrays.
  if (ranks.Value().empty() || users.Value().empty()) {
    error = "an empty array";
    return false;
  }
  for (std::size_t i = 2; i < pieces.size(); ++i) {
    if (!IsTail(pieces[i])) {
      error = "more than two arrays";
      return false;
    }
  }
  const UserInfo& user = users.Value().front();
  if (!IsUserName(user.username)) {
    error = "user name \"" + user.username + "\" breaks the rule";
    return false;
  }
  const std::optional<std::int32_t> belts = Decimal32(user.belts_won);
  if (!belts) {
    error = "belts_won \"" + user.belts_won + "\" is not a whole number";
    return false;
  }
  out.rank = ranks.Value().front();
  out.user = user;
  out.beltsWon = *belts;
  return true;
}

bool ServerReply::ReadRewards(std::string_view body, std::vector<Rewards>& out, std::string& error) {
  auto rows = ReplyRecords::RewardsSchema().ReadArray(body);
  if (!rows.Ok()) {
    error = rows.Error().message;
    return false;
  }
  for (const Rewards& row : rows.Value()) {
    // This name becomes part of an icon path, so "gloves" passes and "../gloves" does not. One bad
    // row refuses the whole reply.
    if (row.reward_name == "EQ" && !IsPlainName(row.amount_name)) {
      error = "equipment icon \"" + row.amount_name + "\" is not a plain name";
      return false;
    }
  }
  out = std::move(rows.Value());
  return true;
}

}  // namespace game
