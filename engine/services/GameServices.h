#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class SignInStatus {
  Success,
  UiSignInRequired,
  DeveloperError,
  NetworkError,
  InternalError,
  Canceled,
  AlreadyInProgress,
  Failed,
  NotAuthenticated
};

// The status's own name: "Success", "UiSignInRequired", ...
const char* SignInStatusName(SignInStatus status);

enum class SignInInteractivity { CanPromptOnce, CanPromptAlways };

struct GameServicesConfig {
  bool requestIdToken = false;
  std::string clientId;  // a setting of the build
};

// The platform's game services: sign-in, the player's identity and avatar, achievements and
// leaderboards. Callbacks arrive on the main thread after the asking call has returned.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void Initialize(const GameServicesConfig& config) = 0;
  virtual void SetDebugLogEnabled(bool enabled) = 0;
  // Makes these services the social platform the local-user calls go through.
  virtual void Activate() = 0;

  virtual void Authenticate(SignInInteractivity mode, std::function<void(SignInStatus)> done) = 0;
  // Empty until a sign-in succeeded.
  virtual std::string PlayerId() const = 0;

  // The social platform's local user.
  virtual void AuthenticateLocalUser(std::function<void(bool)> done) = 0;
  virtual bool LocalUserAuthenticated() const = 0;
  // The profile picture as encoded image bytes (the rendering module decodes it); empty
  // when there is none.
  virtual const std::vector<std::uint8_t>& LocalUserImage() const = 0;

  virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;

  virtual void Update() {}
};

}  // namespace engine
