/*
 * Keeps one HTTP client, its settings, a clock and an image decoder for the current engine, and
 * drives the client from the engine's network phase. The client is made on first use, and both
 * Http and SetHttpClient attach the frame hook first, so requests advance without the caller
 * polling.
 */
#include "engine/net/Network.h"

#include <chrono>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/CurlTransport.h"

namespace engine {

namespace {

struct NetworkState {
  std::unique_ptr<HttpClient> client;
  NetSettings settings;
  std::function<double()> clock;
  HttpClient::ImageDecoder imageDecoder;
};

// The current engine's client and settings.
NetworkState& State() {
  return Engine::CurrentService<NetworkState>();
}

// Counts from the first call, which fixes start, so only differences between readings carry
// meaning.
double SteadySeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Per-engine: polls the network in the network phase of the engine it belongs to.
struct NetworkFrameHook {
  NetworkFrameHook() {
    Engine::AddPhaseHook(FramePhase::Network, [] { Network::Poll(); });
  }
};

}  // namespace

void Network::AttachToEngine() {
  if (Engine::HasCurrent()) Engine::Current().Service<NetworkFrameHook>();
}

HttpClient& Network::Http() {
  AttachToEngine();
  auto& state = State();
  if (!state.client) {
    state.client = std::make_unique<HttpClient>(std::make_unique<CurlTransport>());
    // Hands over a decoder that was registered before any client existed.
    state.client->SetImageDecoder(state.imageDecoder);
  }
  return *state.client;
}

void Network::SetHttpClient(std::unique_ptr<HttpClient> client) {
  AttachToEngine();
  auto& state = State();
  state.client = std::move(client);
  // A client arriving with its own decoder keeps it when none is registered here. Passing null
  // drops the current client, and the next Http call makes a default one.
  if (state.client && state.imageDecoder) state.client->SetImageDecoder(state.imageDecoder);
}

void Network::SetImageDecoder(HttpClient::ImageDecoder decoder) {
  auto& state = State();
  state.imageDecoder = std::move(decoder);
  if (state.client) state.client->SetImageDecoder(state.imageDecoder);
}

NetSettings& Network::Settings() {
  return State().settings;
}

void Network::Configure(NetSettings settings) {
  State().settings = std::move(settings);
}

Reachability Network::InternetReachability() {
  return State().settings.reachability;
}

// A clock that was set wins, then engine time, then the steady clock when no engine exists.
double Network::Now() {
  const auto& clock = State().clock;
  if (clock) return clock();
  return Engine::HasCurrent() ? Time::RealtimeSinceStartup() : SteadySeconds();
}

void Network::SetClock(std::function<double()> clock) {
  State().clock = std::move(clock);
}

void Network::Poll() {
  auto& state = State();
  // Polling does not create a client, so an engine that sends nothing makes no transport.
  if (state.client) state.client->Poll();
}

// The image decoder survives a reset and is given to the next client. Destroying the client ends
// its running requests without calling their handlers.
void Network::Reset() {
  auto& state = State();
  state.client.reset();
  state.settings = NetSettings();
  state.clock = nullptr;
}

}  // namespace engine
