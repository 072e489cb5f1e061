#include "tests/e2e/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <regex>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

// Returns the child's pid, or -1 when the pipe or the start fails. On success the caller owns
// *out, the read end of a pipe that carries both stdout and stderr. args[0] must be the binary's
// path, since posix_spawn does not search PATH.
int Spawn(const std::vector<std::string>& args, int* out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its copy of the write end; otherwise reading the pipe would not reach
  // end of file once the child exits.
  close(pipeFds[1]);
  if (failed != 0) {
    close(pipeFds[0]);
    return -1;
  }
  *out = pipeFds[0];
  return pid;
}

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int Listen(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0) {
    close(fd);
    return -1;
  }
  // After binding port 0 the system has picked a port, and getsockname is how that number is
  // learned.
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  *port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

std::string LoopbackServer::Binary() {
  return GAME_SERVER_BINARY;
}

// Blocks until the port is known, the output ends or 20 seconds pass. In the last two cases port_
// stays 0 and Running() answers false.
LoopbackServer::LoopbackServer(const std::string& folder) : db_("sqlite:" + folder + "/game-server.sqlite") {
  pid_ = Spawn({Binary(), "--listen", "127.0.0.1:0", "--db", db_, "--threads", "2"}, &out_);
  if (pid_ <= 0) return;
  const std::regex listening("listening on http://127\\.0\\.0\\.1:([0-9]+)");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::string pending;
  while (port_ == 0 && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{out_, POLLIN, 0};
    // The 200 ms limit brings the loop back to its deadline even when the child prints nothing.
    if (poll(&ready, 1, 200) <= 0) continue;
    char buffer[512];
    const ssize_t got = read(out_, buffer, sizeof buffer);
    if (got <= 0) break;
    output_.append(buffer, static_cast<std::size_t>(got));
    std::smatch match;
    if (std::regex_search(output_, match, listening)) port_ = std::atoi(match[1].str().c_str());
  }
}

// waitpid reaps the child, so no zombie process remains and the server has ended before the
// destructor returns.
LoopbackServer::~LoopbackServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (out_ >= 0) close(out_);
}

std::string LoopbackServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/varnok/";
}

bool LoopbackServer::Admin(const std::vector<std::string>& command) const {
  std::vector<std::string> args = {Binary(), "--db", db_};
  args.insert(args.end(), command.begin(), command.end());
  int out = -1;
  const int pid = Spawn(args, &out);
  if (pid <= 0) return false;
  char buffer[256];
  // Drains the output before waiting: a child blocked on a full pipe could not exit, and waitpid
  // would hang.
  while (read(out, buffer, sizeof buffer) > 0) {
  }
  close(out);
  int status = 0;
  waitpid(pid, &status, 0);
  // A command ended by a signal counts as failed, like one with a nonzero exit code.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// stop and accepted are atomic because both threads use them; held belongs to the serving thread
// until it is joined.
struct RawServer::Impl {
  std::string reply;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  std::atomic<int> accepted{0};
  std::vector<int> held;
  std::thread thread;
};

RawServer::RawServer(std::string reply) : impl_(new Impl) {
  impl_->reply = std::move(reply);
  impl_->listener = Listen(&impl_->port);
  Impl* impl = impl_;
  impl_->thread = std::thread([impl] {
    while (!impl->stop) {
      pollfd ready{impl->listener, POLLIN, 0};
      // The 50 ms limit bounds how long an idle thread takes to notice stop.
      if (poll(&ready, 1, 50) <= 0) continue;
      const int client = accept(impl->listener, nullptr, nullptr);
      if (client < 0) continue;
      ++impl->accepted;
      if (impl->reply.empty()) {
        impl->held.push_back(client);  // never answered
        continue;
      }
      char buffer[65536];
      // Read the request head and whatever body came with it, then answer and close.
      pollfd in{client, POLLIN, 0};
      // Ends when the client is quiet for 100 ms or closes. Closing with unread input could reset
      // the connection and lose the reply.
      while (poll(&in, 1, 100) > 0 && read(client, buffer, sizeof buffer) > 0) {
      }
      const ssize_t sent = write(client, impl->reply.data(), impl->reply.size());
      (void)sent;
      close(client);
    }
  });
}

// The join comes first because the thread still uses the listener and the held list.
RawServer::~RawServer() {
  impl_->stop = true;
  impl_->thread.join();
  for (int fd : impl_->held) close(fd);
  close(impl_->listener);
  delete impl_;
}

std::string RawServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + "/varnok/";
}

int RawServer::Accepted() const {
  return impl_->accepted;
}

// Binds a real port and releases it again, which yields a valid number with no listener behind it.
int ClosedPort() {
  int port = 0;
  const int fd = Listen(&port);
  close(fd);
  return port;
}

}  // namespace e2e
