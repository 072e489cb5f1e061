#pragma once
#include "server/FormDecoder.h"
#include "server/Request.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gameserver {

struct HttpOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 8080;  // 0: any free port (see HttpServer::Port)
  int threads = 4;
  std::size_t bodyLimit = 64 * 1024;
  // "…/upload.php" carries the cloud save: three texts of up to 2 MB, percent-encoded.
  std::size_t uploadBodyLimit = 12 * 1024 * 1024;
  // Bytes of request bodies held at once by all connections; past it new bodies get 503.
  std::size_t bodyBudget = 256 * 1024 * 1024;
  std::size_t headerLimit = 8 * 1024;
  FormLimits formLimits;  // fields per form, decoded bytes per field
  std::chrono::seconds timeout{15};
  // A connection that has sent nothing of its next request is closed sooner.
  std::chrono::milliseconds idleTimeout{5000};
  // Connections open at once; at the cap new ones wait in the listen queue.
  int maxConnections = 768;
  unsigned keepAliveMax = 1000;  // requests on one connection before it is closed
  std::string tlsCert;           // both set: HTTPS
  std::string tlsKey;
  std::string staticDir;  // plain GET of files for the local content host
};

// HTTP/1.1 front: url-encoded form posts in, handler replies out, on N I/O threads.
class HttpServer {
 public:
  using Handler = std::function<Reply(const Request&)>;
  // A handler that may answer later, from any thread: the request lives until `done` is called.
  using AsyncHandler = std::function<void(const Request&, std::function<void(Reply)> done)>;
  // Which paths go to the handler; the others are static files when a folder is set.
  using PathFilter = std::function<bool(const std::string& path)>;

  HttpServer(HttpOptions options, Handler handler, PathFilter isHandlerPath);
  HttpServer(HttpOptions options, AsyncHandler handler, PathFilter isHandlerPath);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and starts the I/O threads; throws std::runtime_error when it cannot.
  void Start();
  std::uint16_t Port() const;
  // Body bytes reserved by requests being read or handled now, and the most ever reserved.
  std::size_t BodyBytesInFlight() const;
  std::size_t BodyBytesPeak() const;
  // Connections open now.
  int Connections() const;
  // Blocks until SIGINT or SIGTERM, then stops.
  void RunUntilSignal();
  void Stop();

  struct Impl;  // defined with the sessions in the .cpp

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace gameserver
