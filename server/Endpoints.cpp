/*
 * Answers the game's requests: handlers check the form fields, work on the store inside
 * transactions and build text replies, often JSON arrays. A claimed reward becomes a credit in
 * ClaimReward, enters the progress text through ApplyCredits, and is deleted by Get or an upload
 * once the client is taken to hold it. Fight and BeltFight share one gated path for recording
 * results, and the ladder handlers put the player's own rank and row before a cached list.
 * Transaction bodies can run again after a conflict, so what they pass out must be reset or
 * overwritten on each attempt.
 */
#include "server/Endpoints.h"

#include "server/DeviceHash.h"
#include "server/Json.h"
#include "server/LadderList.h"
#include "server/ProgressCredit.h"
#include "server/Ranking.h"
#include "server/SeedData.h"
#include "server/ServerLog.h"
#include "server/Validation.h"

#include <algorithm>
#include <optional>
#include <set>

namespace gameserver::endpoints {

namespace {
// Length of both the period and the all-time list. A player below this place is not in the cached
// rows and is ranked by a query instead.
constexpr std::int64_t kLadderRows = 100;
constexpr std::size_t kDeviceIdCap = 256;
// Get sends the field under this name and EchoedSequence reads it back under the same one, so both
// directions must change together.
constexpr std::string_view kCreditSequenceField = "CreditSequence";

// A claimed reward on its way to the client. The applied flag says that the stored progress text
// already includes it; the row itself stays until the client is known or taken to hold that text.
struct Credit {
  std::int64_t id;
  std::string rewardName;
  std::string amountName;
  bool applied;
};

// Ordered by id, so credits enter a progress text in the same order on every upload.
std::vector<Credit> LoadCredits(Connection& connection, std::string_view deviceId) {
  const SqlResult result = connection.Run(
      "SELECT id, reward_name, amount_name, applied FROM credits WHERE device_id = $1 ORDER BY id", {deviceId});
  std::vector<Credit> credits;
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    credits.push_back({result.Int(i, 0), result.Text(i, 1), result.Text(i, 2), result.Int(i, 3) != 0});
  }
  return credits;
}

// Puts claimed rewards into the device's progress text and marks them applied; a credit that
// the text cannot take (no gloves section, say) is marked not applied, so no sequence hands it
// out as held.
void ApplyCredits(Connection& connection, std::string_view deviceId, std::string& gameProgress,
                  const std::vector<Credit>& credits, bool includeApplied) {
  for (const Credit& credit : credits) {
    // A claim works on the stored text, where an applied credit already counts, so adding it again
    // would pay it twice. An upload replaces that text and passes true to have such credits added
    // anew.
    if (credit.applied && !includeApplied) continue;
    const bool took = CreditProgress(gameProgress, credit.rewardName, credit.amountName);
    // The flag is written only when it changes: a waiting credit that the text took goes from 0 to
    // 1, while an applied one that is taken again costs no statement.
    if (took != credit.applied) {
      connection.Run("UPDATE credits SET applied = $3 WHERE id = $1 AND device_id = $2",
                     {credit.id, deviceId, std::int64_t{took ? 1 : 0}});
    }
  }
}

// The credit sequence a client sends with its pulls and uploads: the highest credit id of the
// row it last restored (0 before any). Absent for clients that do not echo it.
std::optional<std::int64_t> EchoedSequence(const Request& request) {
  const std::string* field = request.Field(kCreditSequenceField);
  if (field == nullptr) return std::nullopt;
  long long value = 0;
  // A field that is present but unreadable or negative counts as 0, not as absent. The client is
  // still treated as one that echoes, and since 0 covers no credit, nothing is dropped on its
  // account.
  if (!ParseInt64(*field, value) || value < 0) return std::int64_t{0};
  return value;
}

struct UserRow {
  std::int64_t id = 0;
  bool banned = false;
};

// Leaves the user argument as it was when no row matches, so the result must be checked before the
// id is used.
bool FindUserByDevice(Connection& connection, std::string_view deviceId, UserRow& user) {
  const SqlResult result = connection.Run("SELECT id, banned FROM users WHERE device_id = $1", {deviceId});
  if (result.Empty()) return false;
  user.id = result.Int(0, 0);
  user.banned = result.Int(0, 1) != 0;
  return true;
}

struct CloudRow {
  std::string deviceId;
  std::string gameProgress;
  std::string fighters;
  std::string others;
};

std::optional<CloudRow> LoadCloudRow(Connection& connection, std::string_view deviceId) {
  const SqlResult result = connection.Run(
      "SELECT device_id, game_progress, fighters, others FROM cloud_rows WHERE device_id = $1", {deviceId});
  if (result.Empty()) return std::nullopt;
  return CloudRow{result.Text(0, 0), result.Text(0, 1), result.Text(0, 2), result.Text(0, 3)};
}

// A player's own row, as the login reply shows it.
struct Account {
  std::int64_t id = 0;
  std::string username;
  std::string fighterName;
  std::int64_t belts = 0;
  std::int64_t wins = 0;
  std::int64_t losses = 0;
  std::int64_t mxp = 0;
  bool banned = false;
  std::int64_t updatedAt = 0;

  // Lets Login rank the player from the row it has just loaded, without a second query for the
  // same totals. The account's update time goes in as the time the standing was reached.
  Standing AsStanding() const {
    Standing standing;
    standing.userId = id;
    standing.username = username;
    standing.belts = belts;
    standing.wins = wins;
    standing.losses = losses;
    standing.mxp = mxp;
    standing.reachedAt = updatedAt;
    return standing;
  }
};

std::optional<Account> LoadAccount(Connection& connection, std::string_view deviceId) {
  const SqlResult result = connection.Run(
      "SELECT id, username, fighter_name, belts_won, total_wins, total_lost, total_mxp, banned, updated_at "
      "FROM users WHERE device_id = $1",
      {deviceId});
  if (result.Empty()) return std::nullopt;
  // Initialization is by position, so the column order of the SELECT must match the member order
  // of Account: column 3 is the belts, column 7 the ban and column 8 the update time. Change both
  // together.
  return Account{result.Int(0, 0), result.Text(0, 1), result.Text(0, 2),     result.Int(0, 3), result.Int(0, 4),
                 result.Int(0, 5), result.Int(0, 6),  result.Int(0, 7) != 0, result.Int(0, 8)};
}

struct WonReward {
  std::int64_t id;
  std::string rewardName;
  std::string amountName;
  std::string ladder;
};

// The device's unclaimed rewards of one ladder, or of all when `ladder` is empty.
std::vector<WonReward> LoadUnclaimedRewards(Connection& connection, std::string_view deviceId,
                                            std::string_view ladder) {
  // An empty ladder sets $3 to 1, which makes the bracketed condition true for every row and
  // switches the ladder filter off. Otherwise $3 is 0 and only $2 decides.
  const SqlResult result = connection.Run(
      "SELECT r.id, r.reward_name, r.amount_name, r.ladder FROM rewards_won r JOIN users u ON u.id = r.user_id "
      "WHERE u.device_id = $1 AND r.claimed = 0 AND (r.ladder = $2 OR $3 = 1) ORDER BY r.id",
      {deviceId, ladder, std::int64_t{ladder.empty() ? 1 : 0}});
  std::vector<WonReward> rewards;
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    rewards.push_back({result.Int(i, 0), result.Text(i, 1), result.Text(i, 2), result.Text(i, 3)});
  }
  return rewards;
}

std::string RankArray(std::int64_t rank) {
  return "[" + JsonObject(JsonStyle::Framed).Add("rank", rank).Finish() + "]";
}

// "[{"rank":N}][{own row}]" before the cached list text.
Reply LadderReply(std::int64_t rank, const Standing& own, JsonStyle style, const LadderList& top) {
  std::string body = RankArray(rank);
  // Room for the cached list plus an allowance for the player's own row, so that appending a long
  // list need not reallocate. A longer row still works.
  body.reserve(body.size() + top.Text().size() + 160);
  body += '[';
  AppendStandingRow(body, own, style, false);
  body += ']';
  body += top.Text();
  return Reply::Text(std::move(body));
}

// Ids start at 1, so "0" and "-3" are refused, and the output is untouched on failure. ClaimReward
// uses it for reward ids as well.
bool ParseUserId(std::string_view text, std::int64_t& id) {
  long long value = 0;
  if (!ParseInt64(text, value) || value <= 0) return false;
  id = value;
  return true;
}
}  // namespace

Reply Get(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("DeviceID");
  if (deviceId.empty()) return Reply::Text(answers::kNoCloudRow);
  if (deviceId.size() > kDeviceIdCap) return Reply::Text("device identifier too long", 400);
  // Only the presence of the field counts here. Its value matters on upload, where it decides
  // which credits are dropped.
  const bool echoes = EchoedSequence(request).has_value();
  std::optional<CloudRow> row;
  std::int64_t lastApplied = 0;
  // The text and the sequence are read in one transaction because they describe each other: a
  // sequence newer than the text would make the next upload drop a credit the client never
  // received.
  context.Db().Transact(TxKind::Read, [&](Connection& connection) {
    row = LoadCloudRow(connection, deviceId);
    // MAX over no rows still returns one row holding NULL, which Int reads as 0. A device without
    // applied credits therefore gets the sequence 0.
    lastApplied =
        connection.Run("SELECT MAX(id) FROM credits WHERE device_id = $1 AND applied = 1", {deviceId}).Int(0, 0);
  });
  if (!row) return Reply::Text(answers::kNoCloudRow);
  // The row holds every applied credit; the sequence tells the client which ones its restore
  // brings, and its next upload says so by echoing it.
  JsonObject object(JsonStyle::Standard);
  object.Add("DeviceID", row->deviceId)
      .Add("GameProgress", row->gameProgress)
      .Add("Fighters", row->fighters)
      .Add("Others", row->others)
      .Add(kCreditSequenceField, std::to_string(lastApplied));
  if (!echoes && lastApplied > 0) {
    // A client that echoes nothing is taken to hold what it was handed.
    context.Db().Transact(TxKind::Write, [&](Connection& connection) {
      // Bounded by the sequence that was read with the row. If credits 5 and 8 were in the text,
      // both go, while credit 9, applied between the two transactions, stays for the next pull.
      connection.Run("DELETE FROM credits WHERE device_id = $1 AND applied = 1 AND id <= $2", {deviceId, lastApplied});
    });
  }
  return Reply::Text("[" + object.Finish() + "]");
}

namespace {
// An upload checked: its refusal, or the write that stores it (the views point into the request).
struct UploadWrite {
  std::optional<Reply> refusal;
  std::function<void(Connection&)> body;
};

// Does the checking for both upload forms and returns either a refusal or a write, never both. The
// write holds views into the request's fields, so the request must stay alive until the
// transaction has ended.
UploadWrite PrepareUpload(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("DeviceID");
  if (deviceId.empty()) return {Reply::Text(answers::kDeviceEmpty), {}};
  if (deviceId.size() > kDeviceIdCap) return {Reply::Text("device identifier too long", 400), {}};
  const std::string_view fighters = request.FieldOr("Fighters");
  const std::string_view others = request.FieldOr("Others");
  const std::string_view uploaded = request.FieldOr("GameProgress");
  // The cap applies to each text by itself, not to their sum. The identifier passes through the
  // same loop because it is stored too.
  for (std::string_view text : {deviceId, uploaded, fighters, others}) {
    if (text.size() > context.Rules().textCap) return {Reply::Text("text too large", 413), {}};
    if (!IsStorableText(text)) return {Reply::Text("text is not valid UTF-8", 400), {}};
  }
  const std::optional<std::int64_t> echoed = EchoedSequence(request);
  // Taken once, outside the write, so a repeated attempt stores the same time.
  const std::int64_t now = context.Now();
  return {std::nullopt, [=](Connection& connection) {
            // Most devices hold no credit: the one statement stores the upload as it came and
            // says whether any credit is waiting (an index probe, in the same transaction).
            const SqlResult stored = connection.Run(
                "INSERT INTO cloud_rows (device_id, game_progress, fighters, others, updated_at) VALUES ($1, $2, $3, "
                "$4, $5) ON CONFLICT (device_id) DO UPDATE SET game_progress = excluded.game_progress, "
                "fighters = excluded.fighters, others = excluded.others, updated_at = excluded.updated_at "
                "RETURNING CASE WHEN EXISTS (SELECT 1 FROM credits WHERE device_id = $1) THEN 1 ELSE 0 END",
                {deviceId, uploaded, fighters, others, now});
            // Zero means that no credit is waiting, so the uploaded text is final as stored.
            if (stored.Empty() || stored.Int(0, 0) == 0) return;
            // With credits 5 and 8 applied, 9 waiting and an echo of 5, credit 5 is deleted, 8 and
            // 9 are added to the uploaded text, and 9 becomes applied. The next pull then sends 9,
            // and an upload echoing 9 deletes both. Without an echo nothing is deleted here, as
            // Get has already removed what such a client was handed.
            std::vector<Credit> credits = LoadCredits(connection, deviceId);
            if (echoed) {
              // Credits up to the echoed sequence are in the uploaded text already; every later one
              // is added to it and kept until an upload echoes it.
              const auto held = [&](const Credit& c) { return c.applied && c.id <= *echoed; };
              if (std::any_of(credits.begin(), credits.end(), held)) {
                connection.Run("DELETE FROM credits WHERE device_id = $1 AND applied = 1 AND id <= $2",
                               {deviceId, *echoed});
                std::erase_if(credits, held);
              }
            }
            std::string gameProgress(uploaded);
            ApplyCredits(connection, deviceId, gameProgress, credits, true);
            // The first statement stored the text without the credits, so it is written a second
            // time only when one of them changed it.
            if (gameProgress != uploaded) {
              connection.Run("UPDATE cloud_rows SET game_progress = $2 WHERE device_id = $1",
                             {deviceId, std::string_view(gameProgress)});
            }
          }};
}
}  // namespace

Reply Upload(GameContext& context, const Request& request) {
  UploadWrite write = PrepareUpload(context, request);
  if (write.refusal) return std::move(*write.refusal);
  context.Db().Transact(TxKind::Write, write.body);
  return Reply::Text(answers::kOk);
}

// A refusal is answered before this function returns, on the calling thread. Otherwise the
// callback runs on whichever thread ends the transaction, and the request has to live until then.
void UploadAsync(GameContext& context, const Request& request, ReplyCallback done) {
  UploadWrite write = PrepareUpload(context, request);
  if (write.refusal) return done(nullptr, std::move(*write.refusal));
  context.Db().TransactAsync(TxKind::Write, std::move(write.body), [done = std::move(done)](std::exception_ptr error) {
    // On failure the callback gets the exception with an empty reply, so it must look at the error
    // first.
    done(error, error ? Reply() : Reply::Text(answers::kOk));
  });
}

Reply Developer(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("boxing_device_id");
  if (deviceId.empty()) return Reply::Text("0");
  // The table holds hashes, so the identifier is hashed the same way as in SetDeveloper before it
  // is looked up.
  const std::string hash = HashDevice(deviceId);
  bool developer = false;
  context.Db().Transact(TxKind::Read, [&](Connection& connection) {
    developer =
        !connection.Run("SELECT 1 FROM developer_devices WHERE device_hash = $1", {std::string_view(hash)}).Empty();
  });
  return Reply::Text(developer ? "1" : "0");
}

Reply Misc(GameContext& context, const Request& request) {
  const std::string_view type = request.FieldOr("type");
  // Only this one type is served. Any other gets the same empty array as a version that was never
  // set, so the reply does not tell the two apart.
  if (type != "game_version") return Reply::Text("[]");
  SqlResult result;
  context.Db().Transact(TxKind::Read, [&](Connection& connection) {
    result = connection.Run("SELECT value FROM misc WHERE type = $1", {type});
  });
  if (result.Empty()) return Reply::Text("[]");
  return Reply::Text("[" + JsonObject(JsonStyle::Framed).Add("type", type).Add("value", result.Text(0, 0)).Finish() +
                     "]");
}

namespace {
Reply Login(GameContext& context, std::string_view deviceId) {
  std::optional<Account> account;
  std::int64_t rank = 0;
  context.Db().Transact(TxKind::Read, [&](Connection& connection) {
    account = LoadAccount(connection, deviceId);
    // The rank is left out for a banned account, whose reply carries no rank. Loading and ranking
    // share one transaction.
    if (account && !account->banned) rank = ranking::AllTimeRank(connection, account->AsStanding());
  });
  if (!account) return Reply::Text(answers::kDeviceEmpty);
  if (account->banned) return Reply::Text(answers::kBanned);
  JsonObject rankRow(JsonStyle::Framed);
  // Rank and belts go out as text, while the id, wins, losses and experience are added as
  // integers. The final reply is two arrays back to back rather than one JSON document, so a
  // reader has to split it.
  rankRow.Add("rank", std::to_string(rank));
  JsonObject userRow(JsonStyle::Framed);
  userRow.Add("id", account->id)
      .Add("username", account->username)
      .Add("fighter_name", account->fighterName)
      .Add("belts_won", std::to_string(account->belts))
      .Add("total_wins", account->wins)
      .Add("total_lost", account->losses)
      .Add("total_mxp", account->mxp);
  return Reply::Text("[" + rankRow.Finish() + "][" + userRow.Finish() + "]");
}

Reply Register(GameContext& context, const Request& request, std::string_view deviceId) {
  const std::string_view username = request.FieldOr("username");
  const std::string_view email = request.FieldOr("email");
  if (username.empty() || email.empty()) return Reply::Text(answers::kFillAll);
  if (!IsValidUserName(username) || !IsValidEmail(email)) return Reply::Text(answers::kFillAll);
  const std::string usernameKey = UniqueKey(username);
  const std::string emailKey = UniqueKey(email);
  bool created = false;
  context.Db().Transact(TxKind::Write, [&](Connection& connection) {
    const std::int64_t now = context.Now();
    // The insert itself is the check for taken values: a conflict with a unique column inserts
    // nothing and leaves the affected count at 0. Looking first and inserting afterwards would let
    // two simultaneous registrations both pass the look. $6 fills both the creation and the update
    // time.
    const SqlResult inserted = connection.Run(
        "INSERT INTO users (device_id, username, username_key, email, email_key, created_at, updated_at) "
        "VALUES ($1, $2, $3, $4, $5, $6, $6) ON CONFLICT DO NOTHING",
        {deviceId, username, std::string_view(usernameKey), email, std::string_view(emailKey), now});
    created = inserted.affected == 1;
  });
  if (!created) return Reply::Text(answers::kExists);
  // Logged after the transaction, so a repeated attempt does not produce a second line.
  ServerLog::Info("registered " + std::string(username) + " for " + DeviceTag(deviceId));
  return Reply::Text(answers::kRegistered);
}
}  // namespace

Reply Sign(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("boxing_device_id");
  if (deviceId.empty()) return Reply::Text(answers::kDeviceEmpty);
  if (deviceId.size() > kDeviceIdCap) return Reply::Text("device identifier too long", 400);
  // Login is tested first, so a request carrying both markers is a login. One with neither gets
  // the same answer as a form with missing fields.
  if (request.FieldOr("login") == "login") return Login(context, deviceId);
  if (request.FieldOr("registration") == "registration") return Register(context, request, deviceId);
  return Reply::Text(answers::kFillAll);
}

Reply UpdateUser(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("boxing_device_id");
  if (deviceId.empty()) return Reply::Text(answers::kDeviceEmpty);
  const std::string* username = request.Field("username");
  const std::string* email = request.Field("email");
  const std::string* fighterName = request.Field("fighter_name");
  // Every field that is present must be valid, although one call stores only one of them: the
  // username goes before the email, and the email before the fighter name. A bad email therefore
  // refuses a request whose username is fine.
  if (username && !IsValidUserName(*username)) return Reply::Text(answers::kFillAll);
  if (email && !IsValidEmail(*email)) return Reply::Text(answers::kFillAll);
  if (fighterName && !IsValidFighterName(*fighterName)) return Reply::Text(answers::kFillAll);
  if (!username && !email && !fighterName) return Reply::Text(answers::kFillAll);
  const char* answer = answers::kUpdated;
  context.Db().Transact(TxKind::Write, [&](Connection& connection) {
    // Reset for each attempt: one that ended in a conflict may have left another answer behind.
    answer = answers::kUpdated;
    UserRow user;
    if (!FindUserByDevice(connection, deviceId, user)) {
      answer = answers::kDeviceEmpty;
      return;
    }
    if (username) {
      const std::string key = UniqueKey(*username);
      // The player's own row is excluded, so sending the current name again is accepted instead of
      // being reported as taken.
      if (!connection.Run("SELECT 1 FROM users WHERE username_key = $1 AND id <> $2", {std::string_view(key), user.id})
               .Empty()) {
        answer = answers::kUsernameExists;
        return;
      }
      connection.Run("UPDATE users SET username = $2, username_key = $3 WHERE id = $1",
                     {user.id, std::string_view(*username), std::string_view(key)});
    } else if (email) {
      const std::string key = UniqueKey(*email);
      if (!connection.Run("SELECT 1 FROM users WHERE email_key = $1 AND id <> $2", {std::string_view(key), user.id})
               .Empty()) {
        answer = answers::kEmailExists;
        return;
      }
      connection.Run("UPDATE users SET email = $2, email_key = $3 WHERE id = $1",
                     {user.id, std::string_view(*email), std::string_view(key)});
    } else {
      // Fighter names are not looked up first, so two players may share one. The pointer is set
      // here because a request with none of the three fields was refused above.
      connection.Run("UPDATE users SET fighter_name = $2 WHERE id = $1", {user.id, std::string_view(*fighterName)});
    }
  });
  return Reply::Text(answer);
}

Reply GetRewards(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("boxing_device_id");
  const std::string_view ladder = request.FieldOr("ladder");
  const bool all = ladder == "all";
  // An unknown ladder gets the same answer as a player without rewards. "all" is no ladder code,
  // so it is let through here and becomes the empty filter below.
  if (deviceId.empty() || (!all && !ParseLadder(ladder))) return Reply::Text(answers::kNoRewards);
  std::vector<WonReward> rewards;
  context.Db().Transact(TxKind::Read, [&](Connection& connection) {
    rewards = LoadUnclaimedRewards(connection, deviceId, all ? std::string_view() : ladder);
  });
  if (rewards.empty()) return Reply::Text(answers::kNoRewards);
  std::string body = "[";
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i > 0) body += ',';
    body += JsonObject(JsonStyle::Framed)
                .Add("mpb_rewards_won_id", rewards[i].id)
                .Add("reward_name", rewards[i].rewardName)
                .Add("amount_name", rewards[i].amountName)
                .Add("ladder", rewards[i].ladder)
                .Finish();
  }
  body += ']';
  return Reply::Text(std::move(body));
}

Reply ClaimReward(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("boxing_device_id");
  if (deviceId.empty()) return Reply::Text(answers::kDeviceEmpty);
  // "12,15," : empty pieces and pieces that are not ids are ignored.
  std::set<std::int64_t> ids;
  const std::string_view list = request.FieldOr("reward_ids");
  std::size_t begin = 0;
  // For "12,15," the pieces start at 0, 3 and 6; the last is empty, and the next start, 7, lies
  // past the size of 6 and ends the loop. The limit counts distinct ids, since the set absorbs
  // repeats.
  while (begin <= list.size() && ids.size() < context.Rules().maxClaimIds) {
    std::size_t end = list.find(',', begin);
    if (end == std::string_view::npos) end = list.size();
    std::int64_t id = 0;
    const std::string_view piece = list.substr(begin, end - begin);
    // The digit test refuses signs and spaces. It is true for an empty piece, so that case is left
    // to ParseUserId.
    if (std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        ParseUserId(piece, id)) {
      ids.insert(id);
    }
    begin = end + 1;
  }
  bool known = false;
  context.Db().Transact(TxKind::Write, [&](Connection& connection) {
    UserRow user;
    known = FindUserByDevice(connection, deviceId, user);
    if (!known) return;
    const std::int64_t now = context.Now();
    bool claimedAny = false;
    for (std::int64_t id : ids) {
      // Checks and claims in one statement. A reward that is already claimed, belongs to another
      // user or does not exist returns no row and is passed over, so a repeated request cannot
      // create a second credit.
      const SqlResult claimed = connection.Run(
          "UPDATE rewards_won SET claimed = 1, claimed_at = $3 WHERE id = $1 AND user_id = $2 AND claimed = 0 "
          "RETURNING reward_name, amount_name",
          {id, user.id, now});
      if (claimed.Empty()) continue;
      const std::string rewardName = claimed.Text(0, 0);
      const std::string amountName = claimed.Text(0, 1);
      // "EQ" passes without a currency key; any other kind needs one. A kind without a key stays
      // claimed but creates no credit.
      if (rewardName != "EQ" && CurrencyKey(rewardName).empty()) {
        ServerLog::Warning("claimed reward kind without a credit rule: " + rewardName);
        continue;
      }
      // Inserted as not yet applied, in the transaction that marks the reward claimed, so neither
      // is stored without the other.
      connection.Run(
          "INSERT INTO credits (device_id, reward_name, amount_name, applied, created_at) VALUES ($1, $2, $3, 0, $4)",
          {deviceId, std::string_view(rewardName), std::string_view(amountName), now});
      claimedAny = true;
    }
    if (!claimedAny) return;
    const SqlResult row = connection.Run("SELECT game_progress FROM cloud_rows WHERE device_id = $1", {deviceId});
    if (row.Empty()) return;  // credited by the device's first upload
    std::string gameProgress = row.Text(0, 0);
    const std::string before = gameProgress;
    // Loads all of the device's credits, not just the new ones, so an older credit that the text
    // could not take gets another try. Those already applied are skipped.
    ApplyCredits(connection, deviceId, gameProgress, LoadCredits(connection, deviceId), false);
    if (gameProgress != before) {
      connection.Run("UPDATE cloud_rows SET game_progress = $2 WHERE device_id = $1",
                     {deviceId, std::string_view(gameProgress)});
    }
  });
  // A known device is told the claim succeeded even when nothing was left to claim, so a client
  // that lost the first answer can repeat its request.
  return Reply::Text(known ? answers::kClaimed : answers::kDeviceEmpty);
}

Reply LadderGet(GameContext& context, const Request& request) {
  const auto ladder = ParseLadder(request.FieldOr("ladder"));
  if (!ladder) return Reply::Text("unknown ladder", 400);
  const std::string usernameKey = UniqueKey(request.FieldOr("username"));
  const std::int64_t periodStart = PeriodStart(*ladder, context.Now());
  // The period start goes along with the ladder's slot, so a list belongs to one period. The query
  // sits in the callback and runs only when LadderTop calls it.
  const auto top = context.LadderTop(static_cast<std::size_t>(*ladder), periodStart, [&] {
    std::vector<Standing> rows;
    context.Db().Transact(TxKind::Read, [&](Connection& connection) {
      rows = ranking::PeriodTop(connection, *ladder, periodStart, kLadderRows);
    });
    return LadderList(std::move(rows), JsonStyle::Framed, false);
  });
  if (top->Empty()) return Reply::Text(answers::kEmptyLadder);
  Standing own;
  bool found = false;
  std::int64_t rank = 0;
  if (IsValidUserName(usernameKey)) {
    // A player in the top rows has the place the list shows; below them, counted.
    if (const std::size_t place = top->PlaceOf(usernameKey)) {
      own = top->Rows()[place - 1];
      found = true;
      rank = static_cast<std::int64_t>(place);
    } else {
      // The standing and its rank are read in one transaction, since the rank is counted against
      // exactly that standing.
      context.Db().Transact(TxKind::Read, [&](Connection& connection) {
        found = ranking::PeriodStanding(connection, *ladder, periodStart, usernameKey, own);
        if (found) rank = ranking::PeriodRank(connection, *ladder, periodStart, own);
      });
    }
  }
  // The message stands where the rank array would be and an empty own row follows, so the list
  // still comes third, as in LadderReply.
  if (!found) return Reply::Text("No matches][]" + top->Text());
  return LadderReply(rank, own, JsonStyle::Framed, *top);
}

Reply LadderAllTime(GameContext& context, const Request& request) {
  const std::string_view username = request.FieldOr("username");
  const bool valid = IsValidUserName(username);
  const std::string usernameKey = UniqueKey(username);
  const auto top = context.LadderTop(GameContext::kAllTimeSlot, 0, [&] {
    std::vector<Standing> rows;
    context.Db().Transact(TxKind::Read,
                          [&](Connection& connection) { rows = ranking::AllTimeTop(connection, kLadderRows); });
    return LadderList(std::move(rows), JsonStyle::FramedNoNull, true);
  });
  Standing own;
  // Unlike the period ladder, this reply always has an own row. A valid name without a standing is
  // returned with rank 0, and an invalid one is replaced by empty text.
  own.username = valid ? std::string(username) : std::string();
  std::int64_t rank = 0;
  if (valid) {
    if (const std::size_t place = top->PlaceOf(usernameKey)) {
      own = top->Rows()[place - 1];
      rank = static_cast<std::int64_t>(place);
    } else {
      context.Db().Transact(TxKind::Read, [&](Connection& connection) {
        if (ranking::AllTimeStanding(connection, usernameKey, own)) rank = ranking::AllTimeRank(connection, own);
      });
    }
  }
  return LadderReply(rank, own, JsonStyle::FramedNoNull, *top);
}

Reply LadderRewards(GameContext& context, const Request&) {
  std::vector<RewardTableRow> table;
  context.Db().Transact(TxKind::Read, [&](Connection& connection) { table = ranking::LoadRewardTable(connection); });
  std::string body = "[";
  bool first = true;
  // The outer loop fixes the order of the ladders in the reply whatever order the table came in.
  // Within a ladder the table's own order stays.
  for (Ladder ladder : kLadders) {
    for (const RewardTableRow& row : table) {
      if (row.ladder != LadderCode(ladder)) continue;
      if (!first) body += ',';
      first = false;
      body += JsonObject(JsonStyle::Framed)
                  .Add("ladder", row.ladder)
                  .Add("position", std::to_string(row.position))
                  .Add("reward_name", row.rewardName)
                  .Add("amount_name", row.amountName)
                  .Finish();
    }
  }
  body += ']';
  return Reply::Text(std::move(body));
}

Reply RandomOpponent(GameContext& context, const Request&) {
  std::string name;
  const auto& fallback = FallbackOpponentNames();
  context.Db().Transact(TxKind::Read, [&](Connection& connection) {
    // Cleared so that a repeated attempt which returns early does not keep the name picked by the
    // one before.
    name.clear();
    const std::int64_t players = connection.Run("SELECT COUNT(*) FROM users WHERE banned = 0").Int(0, 0);
    if (players < context.Rules().fallbackBelowUsers) return;
    // The draw works as a zero-based offset into the players ordered by id: with 40 players,
    // offset 0 is the lowest id and 39 the highest. Count and pick share the transaction and the
    // same ban filter, so they refer to the same set.
    const auto offset = static_cast<std::int64_t>(context.Draw(static_cast<std::uint64_t>(players)));
    const SqlResult pick =
        connection.Run("SELECT username FROM users WHERE banned = 0 ORDER BY id LIMIT 1 OFFSET $1", {offset});
    if (!pick.Empty()) name = pick.Text(0, 0);
  });
  // Covers both too few registered players and a pick that returned no row.
  if (name.empty()) name = std::string(fallback[context.Draw(fallback.size())]);
  return Reply::Text("[" + JsonObject(JsonStyle::Framed).Add("username", name).Finish() + "]");
}

namespace {
// The client gets the same invalid answer for the last three. They are told apart for the log,
// where only TooSoon and OverDailyCap produce a warning.
enum class PostGate { Pass, Refused, TooSoon, OverDailyCap };

// The bounds of a result post, checked and recorded in the post's own transaction so that
// several servers on one store share them. `lastColumn` is a fixed column name.
PostGate GateResultPost(Connection& connection, const GameRules& rules, std::string_view lastColumn,
                        std::int64_t userId, std::int64_t now, std::int64_t mxp) {
  // A column name cannot be a statement parameter, so it is joined into the SQL text. It must stay
  // a literal from the callers and never come from a request.
  const SqlResult user =
      connection.Run("SELECT " + std::string(lastColumn) + ", banned FROM users WHERE id = $1", {userId});
  if (user.Empty() || user.Int(0, 1) != 0) return PostGate::Refused;
  // A rule of 0 switches the check off. With a minimum of 60 seconds and a last post at 1000, a
  // post at 1030 is too soon and one at 1060 passes. A refused post does not move the stored time,
  // so it does not lengthen the wait.
  if (rules.fightMinSeconds > 0 && now - user.Int(0, 0) < rules.fightMinSeconds) return PostGate::TooSoon;
  if (rules.dailyMxpCap > 0 && mxp > 0) {
    const SqlResult today =
        connection.Run("SELECT mxp FROM ladder_stats WHERE ladder = $1 AND period_start = $2 AND user_id = $3",
                       {LadderCode(Ladder::Daily), PeriodStart(Ladder::Daily, now), userId});
    // With a cap of 500 and 480 earned today, a post of 20 reaches 500 and passes, while 30 is
    // refused whole rather than cut down. No row yet counts as 0.
    if ((today.Empty() ? 0 : today.Int(0, 0)) + mxp > rules.dailyMxpCap) return PostGate::OverDailyCap;
  }
  connection.Run("UPDATE users SET " + std::string(lastColumn) + " = $2 WHERE id = $1", {userId, now});
  return PostGate::Pass;
}

Reply PostResult(GameContext& context, std::string_view file, std::string_view lastColumn, std::int64_t userId,
                 std::int64_t wins, std::int64_t losses, std::int64_t mxp, std::int64_t belts) {
  PostGate gate = PostGate::Refused;
  context.Db().Transact(TxKind::Write, [&](Connection& connection) {
    // One time serves both the gate and the recorded result, so a post around midnight is checked
    // and stored in the same day.
    const std::int64_t now = context.Now();
    gate = GateResultPost(connection, context.Rules(), lastColumn, userId, now, mxp);
    if (gate == PostGate::Pass && !ranking::AddResult(connection, userId, now, wins, losses, mxp, belts)) {
      gate = PostGate::Refused;
    }
  });
  // Called only after the transaction has ended, so that lists built from then on can include this
  // result.
  if (gate == PostGate::Pass) context.RefreshLadders();
  if (gate == PostGate::TooSoon || gate == PostGate::OverDailyCap) {
    // The user id is logged as a short hash. The "user:" prefix keeps it from matching the tag of
    // a device whose identifier is the same digits.
    ServerLog::Warning(std::string(file) + " refused for user " + DeviceTag("user:" + std::to_string(userId)) +
                       (gate == PostGate::TooSoon ? ": sooner than a fight lasts" : ": over the daily experience cap"));
  }
  return Reply::Text(gate == PostGate::Pass ? answers::kOk : answers::kInvalid);
}
}  // namespace

Reply Fight(GameContext& context, const Request& request) {
  std::int64_t userId = 0;
  long long mxp = -1;
  const std::string_view status = request.FieldOr("fight_status");
  // A missing experience field counts as 0, but one that is present and unreadable refuses the
  // post. The upper bound is inclusive.
  if (!ParseUserId(request.FieldOr("mpb_user_id"), userId) || (status != "0" && status != "1") ||
      !ParseInt64(request.FieldOr("mxp", "0"), mxp) || mxp < 0 || mxp > context.Rules().MaxMxp()) {
    return Reply::Text(answers::kInvalid);
  }
  const bool won = status == "1";
  return PostResult(context, "mp_fight.php", "last_fight_at", userId, won ? 1 : 0, won ? 0 : 1, mxp, 0);
}

Reply BeltFight(GameContext& context, const Request& request) {
  std::int64_t userId = 0;
  if (!ParseUserId(request.FieldOr("mpb_user_id"), userId) || request.FieldOr("belt_fight") != "1") {
    return Reply::Text(answers::kInvalid);
  }
  // Belt posts keep their own time column, so a belt post right after its fight is not held back
  // by the fight's time. With zero experience they also skip the daily cap.
  return PostResult(context, "mp_belt_fight.php", "last_belt_at", userId, 0, 0, 0, 1);
}

Reply ClaimAffiliate(GameContext& context, const Request& request) {
  const std::string_view deviceId = request.FieldOr("boxing_device_id");
  std::int64_t amount = 0;
  if (!deviceId.empty()) {
    // The offer wall only ever sees the identifier's hash (the game's offer link carries it),
    // so its credits are kept by that hash.
    const std::string deviceHash = HashDevice(deviceId);
    context.Db().Transact(TxKind::Write, [&](Connection& connection) {
      // Reset on each attempt, so an amount read by a failed attempt is not reported when a later
      // one finds nothing pending.
      amount = 0;
      const SqlResult pending =
          connection.Run("SELECT pending_gold FROM affiliate WHERE device_id = $1", {std::string_view(deviceHash)});
      if (pending.Empty() || pending.Int(0, 0) <= 0) return;
      amount = pending.Int(0, 0);
      // Emptied in the transaction that read it, so the amount reported and the amount removed
      // belong together. The device_id column of this table holds the hash.
      connection.Run("UPDATE affiliate SET pending_gold = 0 WHERE device_id = $1", {std::string_view(deviceHash)});
    });
  }
  // A missing identifier, an unknown device and an empty balance all answer with a total of 0.
  return Reply::Text("[" + JsonObject(JsonStyle::Framed).Add("total_reward", amount).Finish() + "]");
}

}  // namespace gameserver::endpoints
