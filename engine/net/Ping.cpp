/*
 * Fixes how the ping will be answered when it is built, then only compares clocks. The start time
 * and settings are taken once, so later changes to the settings do not alter a running ping.
 * IsDone and Time ask the ICMP echo if one went out, else those kept values.
 */
#include "engine/net/Ping.h"

#include "engine/core/Log.h"
#include "engine/net/IcmpEcho.h"
#include "engine/net/Network.h"

namespace engine {

Ping::Ping(std::string address) : address_(std::move(address)), startedAt_(Network::Now()) {
  const NetSettings& settings = Network::Settings();
  answers_ = settings.pingAnswers && Network::InternetReachability() != Reachability::NotReachable && !address_.empty();
  timeMs_ = settings.pingTimeMs;
  if (settings.platformPing) {
    auto echo = std::make_unique<IcmpEcho>();
    if (echo->Send(address_, startedAt_)) {
      echo_ = std::move(echo);
    } else {
      Log::WarningOnce("net.platformPing", "Ping: no ICMP echo possible here; answering from the settings");
    }
  }
}

Ping::~Ping() = default;

// With 50 ms set and a start at 10.0, the settings' answer is done from 10.05 on.
bool Ping::IsDone() const {
  if (echo_) return echo_->Poll(Network::Now());
  // A microsecond of slack keeps clock rounding from delaying the answer by a frame.
  return answers_ && (Network::Now() - startedAt_) * 1000.0 + 1e-3 >= static_cast<double>(timeMs_);
}

int Ping::Time() const {
  if (!IsDone()) return -1;
  return echo_ ? echo_->TimeMs() : timeMs_;
}

}  // namespace engine
