/*
 * Times one ICMP echo without blocking: Send opens the socket and stores the start time, and Poll
 * reads until the reply appears, then closes the socket and keeps the result. Both take the time
 * in seconds and must be given the same clock.
 */
#include "engine/net/IcmpEcho.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace engine {

IcmpEcho::~IcmpEcho() {
  if (socket_ >= 0) ::close(socket_);
}

bool IcmpEcho::Send(const std::string& address, double now) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return false;
  socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (socket_ < 0) return false;
  icmphdr request{};
  request.type = ICMP_ECHO;
  request.un.echo.sequence = htons(1);  // the kernel sets the identifier and checksum
  if (::sendto(socket_, &request, sizeof(request), 0, reinterpret_cast<sockaddr*>(&target), sizeof(target)) < 0) {
    ::close(socket_);
    socket_ = -1;
    return false;
  }
  sentAt_ = now;
  return true;
}

bool IcmpEcho::Poll(double now) {
  if (answered_) return true;
  if (socket_ < 0) return false;
  unsigned char buffer[256];
  // Other ICMP messages are skipped. An empty queue makes recv return -1, which ends this call
  // until the next Poll.
  for (;;) {
    const ssize_t received = ::recv(socket_, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (received < static_cast<ssize_t>(sizeof(icmphdr))) return false;
    icmphdr reply;
    std::memcpy(&reply, buffer, sizeof(reply));
    if (reply.type == ICMP_ECHOREPLY) {
      answered_ = true;
      // Measured when Poll sees the reply, so the wait between polls counts too: 2.000 to 2.035
      // gives 35.
      timeMs_ = static_cast<int>(std::lround((now - sentAt_) * 1000.0));
      ::close(socket_);
      socket_ = -1;
      return true;
    }
  }
}

}  // namespace engine
