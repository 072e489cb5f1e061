#pragma once

#include <string>

namespace engine {

// One ICMP echo to an IPv4 address over an unprivileged ICMP datagram socket, checked
// without blocking. Open fails where the platform does not allow such sockets.
class IcmpEcho {
 public:
  IcmpEcho() = default;
  IcmpEcho(const IcmpEcho&) = delete;
  IcmpEcho& operator=(const IcmpEcho&) = delete;
  ~IcmpEcho();

  // Sends the echo request; false when the address is not a numeric IPv4 address or the
  // platform refuses the socket.
  bool Send(const std::string& address, double now);
  // True once the reply has arrived (reads the socket without blocking).
  bool Poll(double now);
  // Round trip in milliseconds once answered.
  int TimeMs() const { return timeMs_; }

 private:
  int socket_ = -1;
  double sentAt_ = 0.0;
  int timeMs_ = -1;
  bool answered_ = false;
};

}  // namespace engine
