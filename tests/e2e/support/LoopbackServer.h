#pragma once

#include <string>
#include <vector>

namespace e2e {

// The game server binary on a loopback port of its own, with a SQLite store in the given
// folder: started with "--listen 127.0.0.1:0 --db sqlite:PATH", its port read from the
// "listening on" line it prints; stopped (SIGTERM, then waited for) when destroyed.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::string& folder);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool Running() const { return port_ > 0; }
  int Port() const { return port_; }
  // "http://127.0.0.1:PORT/varnok/".
  std::string BaseUrl() const;
  // Runs an operator command of the binary on the same store (e.g. {"set-version", "9.9.9"});
  // true when it exited with 0.
  bool Admin(const std::vector<std::string>& command) const;
  const std::string& Output() const { return output_; }

  static std::string Binary();

 private:
  std::string db_;
  int pid_ = -1;
  int port_ = 0;
  int out_ = -1;
  std::string output_;
};

// A loopback port that accepts connections and then never answers (a held answer), or that
// answers every request with a fixed raw reply (garbage). Serves on a thread of its own.
class RawServer {
 public:
  // An empty reply holds every connection open without a byte.
  explicit RawServer(std::string reply);
  ~RawServer();
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  std::string BaseUrl() const;
  int Accepted() const;

 private:
  struct Impl;
  Impl* impl_;
};

// A loopback port nothing listens on.
int ClosedPort();

}  // namespace e2e
