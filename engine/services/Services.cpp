/*
 * Owns one replaceable implementation of each platform service and hands out references to them.
 * The accessors, except the one for device info, first attach a hook to the engine, which then
 * calls Update in the network phase. Update polls advertising, analytics, messaging and game
 * services, then steps the tweens. Installing a service destroys the one before it, so a reference
 * taken earlier must not be kept across a Set call or Reset.
 */
#include "engine/services/Services.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/DiagnosticsConsole.h"
#include "engine/services/HeadlessAdvertising.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/HeadlessGameServices.h"
#include "engine/services/HeadlessMessaging.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/Tweening.h"

namespace engine {

namespace {

struct ServicesState {
  std::unique_ptr<AdvertisingService> ads = std::make_unique<HeadlessAdvertising>();
  std::unique_ptr<AnalyticsService> analytics = std::make_unique<HeadlessAnalytics>();
  std::unique_ptr<MessagingService> messaging = std::make_unique<HeadlessMessaging>();
  std::unique_ptr<GameServices> games = std::make_unique<HeadlessGameServices>();
  std::unique_ptr<UrlOpener> urls = std::make_unique<UrlOpener>();
  DeviceInfo device;
};

// The current engine's services.
ServicesState& State() {
  return Engine::CurrentService<ServicesState>();
}

// Per-engine: delivers the services' callbacks in the network phase of its engine.
struct ServicesFrameHook {
  // Each construction registers one hook, so a second instance in the same engine would step
  // services and tweens twice a frame. The lambda captures nothing: the services are looked up on
  // each call, and replaced ones are picked up.
  ServicesFrameHook() {
    Engine::AddPhaseHook(FramePhase::Network, [] { Services::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  }
};

ServicesState& Attached() {
  Services::AttachToEngine();
  return State();
}

}  // namespace

void Services::AttachToEngine() {
  // Without a current engine no hook is registered.
  if (Engine::HasCurrent()) Engine::Current().Service<ServicesFrameHook>();
}

AdvertisingService& Services::Ads() {
  return *Attached().ads;
}
AnalyticsService& Services::Analytics() {
  return *Attached().analytics;
}
MessagingService& Services::Messaging() {
  return *Attached().messaging;
}
GameServices& Services::Games() {
  return *Attached().games;
}
UrlOpener& Services::Urls() {
  return *Attached().urls;
}
DeviceInfo& Services::Device() {
  // Uses State directly, because Update does nothing with the device info.
  return State().device;
}

void Services::SetAds(std::unique_ptr<AdvertisingService> service) {
  // A null argument leaves the installed service in place, so the accessors can dereference
  // without a check; the other setters do the same.
  if (service) State().ads = std::move(service);
}
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
  if (service) State().analytics = std::move(service);
}
void Services::SetMessaging(std::unique_ptr<MessagingService> service) {
  if (service) State().messaging = std::move(service);
}
void Services::SetGames(std::unique_ptr<GameServices> service) {
  if (service) State().games = std::move(service);
}
void Services::SetUrls(std::unique_ptr<UrlOpener> opener) {
  if (opener) State().urls = std::move(opener);
}

HeadlessAdvertising* Services::HeadlessAds() {
  return dynamic_cast<HeadlessAdvertising*>(State().ads.get());
}
HeadlessAnalytics* Services::HeadlessAnalyticsService() {
  return dynamic_cast<HeadlessAnalytics*>(State().analytics.get());
}
HeadlessMessaging* Services::HeadlessMessagingService() {
  return dynamic_cast<HeadlessMessaging*>(State().messaging.get());
}
HeadlessGameServices* Services::HeadlessGames() {
  return dynamic_cast<HeadlessGameServices*>(State().games.get());
}

void Services::Update(float deltaTime, float unscaledDeltaTime) {
  ServicesState& state = State();
  state.ads->Update();
  state.analytics->Update();
  state.messaging->Update();
  state.games->Update();
  // Tweens come last, so one made during the service updates above already advances in this frame.
  Tweening::Update(deltaTime, unscaledDeltaTime);
}

void Services::Reset() {
  // Assigns into the existing state object and destroys the services it held, including installed
  // ones; the frame hook is a separate object and stays registered.
  State() = ServicesState{};
  Tweening::Reset();
  DiagnosticsConsole::Reset();
  ScreenCapture::Reset();
}

}  // namespace engine
