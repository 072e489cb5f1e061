/*
 * Holds the settings that script the answers and the state that the calls leave behind. A caller
 * fills in the settings, calls through the GameServices interface and then runs Update to receive
 * the queued answers. The read-only accessors expose what was requested, while PlayerId and
 * LocalUserAuthenticated change only once a sign-in answer has been delivered.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/GameServices.h"

namespace engine {

// Game services without a platform: sign-in statuses, identity and report outcomes come from
// the settings (a queue of statuses scripts successive sign-ins); every call is recorded.
class HeadlessGameServices : public GameServices {
 public:
  struct Settings {
    // Taken one per Authenticate; when empty, `signInStatus` answers.
    std::deque<SignInStatus> scriptedSignIns;
    SignInStatus signInStatus = SignInStatus::Success;
    // Captured when a sign-in is requested, so a later change applies only to later requests.
    std::string playerId = "headless-player";
    bool localUserSignsIn = true;
    // Returned by LocalUserImage only while the local user is signed in.
    std::vector<std::uint8_t> avatar;
    // True is not enough for a report to succeed; the local user must be signed in as well.
    bool reportsSucceed = true;
  };
  // One type serves both lists: achievement entries leave score at 0 and leaderboard entries leave
  // progress at 0.0.
  struct Report {
    std::string id;  // achievement or leaderboard id
    double progress = 0.0;
    std::int64_t score = 0;
  };

  Settings settings;

  const std::vector<std::string>& Calls() const { return calls_; }
  const std::vector<Report>& Achievements() const { return achievements_; }
  const std::vector<Report>& Scores() const { return scores_; }
  const GameServicesConfig& Config() const { return config_; }
  bool Activated() const { return activated_; }
  bool DebugLogEnabled() const { return debugLog_; }
  int AchievementsShown() const { return achievementsShown_; }
  int LeaderboardsShown() const { return leaderboardsShown_; }

  void Initialize(const GameServicesConfig& config) override;
  // Changes only the flag and adds no entry to the call list.
  void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
  void Activate() override;
  void Authenticate(SignInInteractivity mode, std::function<void(SignInStatus)> done) override;
  std::string PlayerId() const override { return playerId_; }
  void AuthenticateLocalUser(std::function<void(bool)> done) override;
  bool LocalUserAuthenticated() const override { return localUser_; }
  const std::vector<std::uint8_t>& LocalUserImage() const override;
  void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
  void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
  // Queued callbacks run from here, so without it no sign-in or report is ever answered.
  void Update() override { deferred_.Run(); }

 private:
  std::vector<std::string> calls_;
  std::vector<Report> achievements_;
  std::vector<Report> scores_;
  GameServicesConfig config_;
  DeferredCalls deferred_;
  // Empty until a sign-in answer succeeds.
  std::string playerId_;
  // Stays empty; it gives LocalUserImage something to refer to when nobody is signed in.
  std::vector<std::uint8_t> noImage_;
  bool activated_ = false;
  bool debugLog_ = true;
  bool localUser_ = false;
  int achievementsShown_ = 0;
  int leaderboardsShown_ = 0;
};

}  // namespace engine
