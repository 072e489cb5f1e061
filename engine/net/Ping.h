#pragma once

#include <memory>
#include <string>

namespace engine {

class IcmpEcho;

// A connectivity ping. Headless it answers from the network settings: when the device is
// reachable and pings are answered, it is done once the set round-trip time has passed on
// the network clock, with that time; otherwise it never finishes. With the setting
// `platformPing` a real ICMP echo goes to a numeric IPv4 address where the platform allows
// unprivileged ICMP sockets; elsewhere the headless answer stands.
class Ping {
 public:
  explicit Ping(std::string address);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  // Whether this ping went out as a real ICMP echo.
  bool UsesPlatformPing() const { return echo_ != nullptr; }

  const std::string& Address() const { return address_; }
  bool IsDone() const;
  // Round trip in milliseconds; -1 until done.
  int Time() const;

 private:
  std::string address_;
  double startedAt_ = 0.0;
  bool answers_ = false;
  int timeMs_ = 0;
  std::unique_ptr<IcmpEcho> echo_;
};

}  // namespace engine
