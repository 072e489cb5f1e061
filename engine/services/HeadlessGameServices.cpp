/*
 * Imitates sign-in and reporting with state held in memory. Calls are noted immediately, while
 * answers go through the deferred queue and reach the caller when Update runs it. Sign-in answers
 * set the player id and the local-user flag, and that flag in turn decides whether reports succeed
 * and whether an avatar is returned.
 */
#include "engine/services/HeadlessGameServices.h"

namespace engine {

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success:
      return "Success";
    case SignInStatus::UiSignInRequired:
      return "UiSignInRequired";
    case SignInStatus::DeveloperError:
      return "DeveloperError";
    case SignInStatus::NetworkError:
      return "NetworkError";
    case SignInStatus::InternalError:
      return "InternalError";
    case SignInStatus::Canceled:
      return "Canceled";
    case SignInStatus::AlreadyInProgress:
      return "AlreadyInProgress";
    case SignInStatus::Failed:
      return "Failed";
    case SignInStatus::NotAuthenticated:
      return "NotAuthenticated";
  }
  // A value that matches none of the cases is named like Failed.
  return "Failed";
}

void HeadlessGameServices::Initialize(const GameServicesConfig& config) {
  config_ = config;
  calls_.push_back(std::string("Initialize requestIdToken=") + (config.requestIdToken ? "true" : "false"));
}

void HeadlessGameServices::Activate() {
  activated_ = true;
  calls_.push_back("Activate");
}

void HeadlessGameServices::Authenticate(SignInInteractivity mode, std::function<void(SignInStatus)> done) {
  calls_.push_back(mode == SignInInteractivity::CanPromptOnce ? "Authenticate CanPromptOnce"
                                                              : "Authenticate CanPromptAlways");
  SignInStatus status = settings.signInStatus;
  // Each call uses up one scripted status. With NetworkError queued and signInStatus at Success,
  // the first sign-in fails and the second succeeds.
  if (!settings.scriptedSignIns.empty()) {
    status = settings.scriptedSignIns.front();
    settings.scriptedSignIns.pop_front();
  }
  // The signed-in state changes when the answer arrives, not at the call.
  deferred_.Post([this, done = std::move(done), status, playerId = settings.playerId] {
    // Any other status leaves an earlier sign-in in place; nothing here signs the player out.
    if (status == SignInStatus::Success) {
      playerId_ = playerId;
      localUser_ = true;  // the platform sign-in also signs in the social local user
    }
    if (done) done(status);
  });
}

void HeadlessGameServices::AuthenticateLocalUser(std::function<void(bool)> done) {
  calls_.push_back("AuthenticateLocalUser");
  const bool success = settings.localUserSignsIn;
  deferred_.Post([this, done = std::move(done), success, playerId = settings.playerId] {
    if (success) {
      localUser_ = true;
      // An id set by an earlier sign-in is kept, whereas a successful Authenticate overwrites it.
      if (playerId_.empty()) playerId_ = playerId;
    }
    if (done) done(success);
  });
}

const std::vector<std::uint8_t>& HeadlessGameServices::LocalUserImage() const {
  // The return type is a reference, so the signed-out case needs a member to refer to; a temporary
  // empty vector would dangle.
  return localUser_ ? settings.avatar : noImage_;
}

void HeadlessGameServices::ReportProgress(const std::string& achievementId, double percent,
                                          std::function<void(bool)> done) {
  calls_.push_back("ReportProgress " + achievementId);
  // Stored whatever the outcome, so the list shows what was reported and not what was accepted.
  achievements_.push_back(Report{achievementId, percent, 0});
  // Decided at the call: a report made while a first sign-in is still queued fails, even if both
  // answers arrive in the same Update.
  const bool success = settings.reportsSucceed && localUser_;
  deferred_.Post([done = std::move(done), success] {
    if (done) done(success);
  });
}

void HeadlessGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                       std::function<void(bool)> done) {
  calls_.push_back("ReportScore " + leaderboardId + " " + std::to_string(score));
  scores_.push_back(Report{leaderboardId, 0.0, score});
  // Follows the same rule as ReportProgress, with the sign-in state read now and not when the
  // answer is delivered.
  const bool success = settings.reportsSucceed && localUser_;
  deferred_.Post([done = std::move(done), success] {
    if (done) done(success);
  });
}

void HeadlessGameServices::ShowAchievementsUI() {
  calls_.push_back("ShowAchievementsUI");
  ++achievementsShown_;
}

void HeadlessGameServices::ShowLeaderboardUI() {
  calls_.push_back("ShowLeaderboardUI");
  ++leaderboardsShown_;
}

}  // namespace engine
