#pragma once

#include <string>

namespace engine {

// A connectivity ping. Headless it answers from the network settings: when the device is
// reachable and pings are answered, it is done once the set round-trip time has passed on
// the network clock, with that time; otherwise it never finishes.
class Ping {
 public:
  explicit Ping(std::string address);

  const std::string& Address() const { return address_; }
  bool IsDone() const;
  // Round trip in milliseconds; -1 until done.
  int Time() const;

 private:
  std::string address_;
  double startedAt_ = 0.0;
  bool answers_ = false;
  int timeMs_ = 0;
};

}  // namespace engine
