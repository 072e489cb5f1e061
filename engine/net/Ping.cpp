#include "engine/net/Ping.h"

#include "engine/net/Network.h"

namespace engine {

Ping::Ping(std::string address) : address_(std::move(address)), startedAt_(Network::Now()) {
  const NetSettings& settings = Network::Settings();
  answers_ = settings.pingAnswers &&
             Network::InternetReachability() != Reachability::NotReachable &&
             !address_.empty();
  timeMs_ = settings.pingTimeMs;
}

bool Ping::IsDone() const {
  return answers_ && (Network::Now() - startedAt_) * 1000.0 >= static_cast<double>(timeMs_);
}

int Ping::Time() const { return IsDone() ? timeMs_ : -1; }

}  // namespace engine
