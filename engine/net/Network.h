#pragma once

#include <functional>
#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/net/NetSettings.h"

namespace engine {

// The process-wide network: the HTTP client the game uses, the network settings, the
// reachability answer and the clock pings measure by. Main thread only.
class Network {
 public:
  // The shared client; made with the libcurl transport on first use.
  static HttpClient& Http();
  // Replaces the shared client (tests install one over a ScriptedTransport).
  static void SetHttpClient(std::unique_ptr<HttpClient> client);
  // Installs a fresh client over `transport` and returns the transport for scripting.
  template <class T>
  static T& UseTransport(std::unique_ptr<T> transport) {
    T& ref = *transport;
    SetHttpClient(std::make_unique<HttpClient>(std::move(transport)));
    return ref;
  }

  // The network settings of the current engine: the headless defaults until a program hands
  // over its own with Configure, once at start (tests may also change single fields).
  static NetSettings& Settings();
  static void Configure(NetSettings settings);

  // The decoder every client uses for image requests (the rendering module's texture
  // decoding), kept across client replacements.
  static void SetImageDecoder(HttpClient::ImageDecoder decoder);
  static Reachability InternetReachability();

  // Seconds on the clock pings measure by: the engine's real time since start-up while an
  // engine exists, else a steady clock; tests may set their own.
  static double Now();
  static void SetClock(std::function<double()> clock);

  // Once per frame; runs in the frame loop's network phase of the current engine, which
  // Http() hooks up on first use (AttachToEngine does it explicitly).
  static void Poll();
  static void AttachToEngine();

  // Back to defaults: the headless settings, no client, the steady clock (the image decoder
  // stays).
  static void Reset();
};

}  // namespace engine
