#pragma once

#include <memory>

#include "engine/services/AdvertisingService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/GameServices.h"
#include "engine/services/MessagingService.h"
#include "engine/services/UrlOpener.h"

namespace engine {

class HeadlessAdvertising;
class HeadlessAnalytics;
class HeadlessMessaging;
class HeadlessGameServices;

// The platform services the game uses. Each starts as its headless stand-in; a platform
// build or a test installs its own. Main thread only; Update runs once per frame and delivers
// the services' pending callbacks.
class Services {
 public:
  static AdvertisingService& Ads();
  static AnalyticsService& Analytics();
  static MessagingService& Messaging();
  static GameServices& Games();
  static UrlOpener& Urls();
  static DeviceInfo& Device();

  static void SetAds(std::unique_ptr<AdvertisingService> service);
  static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
  static void SetMessaging(std::unique_ptr<MessagingService> service);
  static void SetGames(std::unique_ptr<GameServices> service);
  static void SetUrls(std::unique_ptr<UrlOpener> opener);

  // The headless stand-ins while they are installed, else null (tests read what they recorded).
  static HeadlessAdvertising* HeadlessAds();
  static HeadlessAnalytics* HeadlessAnalyticsService();
  static HeadlessMessaging* HeadlessMessagingService();
  static HeadlessGameServices* HeadlessGames();

  // Frame step: service callbacks and tweens. Runs in the network phase of the current
  // engine, hooked up on first use of an accessor (AttachToEngine does it explicitly).
  static void Update(float deltaTime, float unscaledDeltaTime);
  static void AttachToEngine();

  // Fresh headless stand-ins, default device info; also resets the tween facility, the
  // diagnostics console and the screen capture.
  static void Reset();
};

}  // namespace engine
