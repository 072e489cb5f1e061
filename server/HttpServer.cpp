#include "server/HttpServer.h"

#include "server/FormDecoder.h"
#include "server/RequestArena.h"
#include "server/ServerLog.h"
#include "server/StaticFiles.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

namespace gameserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct HttpServer::Impl {
  HttpOptions options;
  AsyncHandler handler;
  PathFilter isHandlerPath;
  // These outlive the sessions the I/O context may still hold when it goes.
  std::optional<asio::ssl::context> tls;
  std::atomic<int> connections{0};
  std::atomic<std::size_t> bodyBytes{0};
  std::atomic<std::size_t> bodyPeak{0};
  std::atomic<int> handling{0};  // handler calls not yet answered: Stop waits for them
  // One I/O context a thread: a connection lives on one thread, with no strand or lock on its
  // path. The acceptor runs on the first and hands connections to each in turn.
  std::vector<std::unique_ptr<asio::io_context>> contexts;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
  std::size_t nextContext = 0;  // on the acceptor's thread
  std::optional<tcp::acceptor> acceptor;
  std::optional<asio::steady_timer> acceptPause;  // on the acceptor's thread
  bool acceptStarved = false;                     // on the acceptor's thread: logged once a shortage
  std::vector<std::thread> threads;
  std::uint16_t port = 0;

  // Reserves body bytes within the budget; false when they do not fit.
  bool ReserveBody(std::size_t bytes) {
    std::size_t held = bodyBytes.load();
    do {
      if (bytes > options.bodyBudget || held > options.bodyBudget - bytes) return false;
    } while (!bodyBytes.compare_exchange_weak(held, held + bytes));
    std::size_t peak = bodyPeak.load();
    while (held + bytes > peak && !bodyPeak.compare_exchange_weak(peak, held + bytes)) {
    }
    return true;
  }
  void ReleaseBody(std::size_t bytes) { bodyBytes -= bytes; }

  Impl(HttpOptions o, AsyncHandler h, PathFilter f)
      : options(std::move(o)), handler(std::move(h)), isHandlerPath(std::move(f)) {
    for (int i = 0; i < std::max(1, options.threads); ++i) {
      contexts.push_back(std::make_unique<asio::io_context>(1));
      keepRunning.push_back(asio::make_work_guard(*contexts.back()));
    }
  }

  void Accept();
  void AcceptLater(std::chrono::milliseconds pause);
};

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// "… HTTP/d.d" at the end of a request line.
bool HasHttpVersion(std::string_view line) {
  constexpr std::string_view kPrefix = " HTTP/";
  if (line.size() < kPrefix.size() + 3) return false;
  const std::string_view tail = line.substr(line.size() - kPrefix.size() - 3);
  return tail.substr(0, kPrefix.size()) == kPrefix && std::isdigit(static_cast<unsigned char>(tail[6])) &&
         tail[7] == '.' && std::isdigit(static_cast<unsigned char>(tail[8]));
}

// A malformed request (as opposed to a closed connection or a time-out).
bool IsParseError(const beast::error_code& ec) {
  return ec.category() == http::make_error_code(http::error::bad_method).category() &&
         ec != http::error::end_of_stream && ec != http::error::partial_message;
}

template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
 public:
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;
  // The read buffer holds the header, then chunk lines and the trailer, which the parser does
  // not bound itself (a trailer field of 64 KB makes it throw): the same limit, plus room for
  // body bytes in passing.
  static constexpr std::size_t kReadSlack = 8 * 1024;
  // A body this small keeps its memory on the connection from one request to the next.
  static constexpr std::size_t kKeptBodyBytes = 8 * 1024;

  template <typename... Args>
  Session(HttpServer::Impl& server, Args&&... args)
      : server_(server), stream_(std::forward<Args>(args)...), buffer_(server.options.headerLimit + kReadSlack) {
    ++server_.connections;
  }
  ~Session() {
    ReleaseBody();
    --server_.connections;
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Start() {
    if constexpr (kTls) {
      Tcp().expires_after(server_.options.timeout);
      stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        if (!ec) self->AwaitRequest();
      });
    } else {
      AwaitRequest();
    }
  }

 private:
  beast::tcp_stream& Tcp() {
    if constexpr (kTls) {
      return beast::get_lowest_layer(stream_);
    } else {
      return stream_;
    }
  }

  // Reads up to the end of the request line, waiting for its first bytes with the short idle
  // time-out, and refuses a line without a version (the parser would wait for one instead).
  void AwaitRequest() {
    const auto bytes = buffer_.data();
    const std::string_view pending(static_cast<const char*>(bytes.data()), bytes.size());
    std::size_t start = 0;
    while (pending.substr(start, 2) == "\r\n") start += 2;
    const std::size_t end = pending.find("\r\n", start);
    if (end != std::string_view::npos) {
      if (!HasHttpVersion(pending.substr(start, end - start))) return SendText(400, "bad request", true);
      return ReadHeader();
    }
    if (buffer_.size() >= buffer_.max_size()) return ReadHeader();  // the parser refuses it
    Tcp().expires_after(buffer_.size() == 0 ? std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  server_.options.idleTimeout)
                                            : server_.options.timeout);
    stream_.async_read_some(buffer_.prepare(std::min<std::size_t>(4096, buffer_.max_size() - buffer_.size())),
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t count) {
                              if (ec) return;  // closed, or silent until the time-out
                              self->buffer_.commit(count);
                              self->AwaitRequest();
                            });
  }

  void ReadHeader() {
    // The last request's fields go before their memory is used again; its body's room is kept.
    parser_.reset();
    arena_.Reset();
    parser_.emplace(std::piecewise_construct, std::make_tuple(std::move(spareBody_)),
                    std::make_tuple(RequestArenaAllocator<char>(arena_)));
    spareBody_ = std::string();
    ReleaseBody();
    parser_->header_limit(static_cast<std::uint32_t>(server_.options.headerLimit));
    parser_->body_limit(server_.options.uploadBodyLimit);
    // Usually the whole header came with the request line: parsed here, with no read.
    beast::error_code parseError;
    if (ParseBuffered(parseError) || parser_->is_header_done()) return OnHeader(parseError);
    Tcp().expires_after(server_.options.timeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
  }

  // Feeds the bytes already read to the parser: up to the end of the header while it is not
  // done, then of the body. True when it failed (ec set); need_more is no failure.
  bool ParseBuffered(beast::error_code& ec) {
    while (buffer_.size() > 0 && !parser_->is_done()) {
      const bool headerDone = parser_->is_header_done();
      const std::size_t used = parser_->put(buffer_.data(), ec);
      buffer_.consume(used);
      if (ec == http::error::need_more) {
        ec = {};
        return false;
      }
      if (ec) return true;
      if (used == 0 || (!headerDone && parser_->is_header_done())) return false;
    }
    return false;
  }

  void OnHeader(beast::error_code ec) {
    if (ec == http::error::end_of_stream) return Shutdown();
    if (ec == http::error::header_limit) return SendText(431, "header too large", true);
    if (ec == http::error::body_limit) return SendText(413, "body too large", true);
    if (ec) {
      if (IsParseError(ec)) return SendText(400, "bad request", true);
      return;  // time-out or a closed connection
    }
    const auto& request = parser_->get();
    // One Host, and an HTTP/1.1 request must have it.
    const std::size_t hosts = request.count(http::field::host);
    if (hosts > 1 || (hosts == 0 && request.version() >= 11)) return SendText(400, "bad request", true);
    const std::string_view target(request.target().data(), request.target().size());
    const std::string_view path = target.substr(0, target.find('?'));
    const std::size_t limit =
        EndsWith(path, "/varnok/upload.php") ? server_.options.uploadBodyLimit : server_.options.bodyLimit;
    if (parser_->content_length() && *parser_->content_length() > limit) {
      return SendText(413, "body too large", true);
    }
    parser_->body_limit(limit);
    // The body is held whole until it is decoded: it must fit the budget of all bodies.
    const std::size_t reserve =
        parser_->content_length() ? static_cast<std::size_t>(*parser_->content_length()) : limit;
    if (reserve > 0) {
      if (!server_.ReserveBody(reserve)) return SendBusy();
      reservedBody_ = reserve;
    }
    const auto expect = request[http::field::expect];
    if (beast::iequals(expect, "100-continue")) {
      // libcurl asks before sending a larger body; answer at once instead of letting it wait.
      auto interim = std::make_shared<http::response<http::empty_body>>(http::status::continue_, request.version());
      Tcp().expires_after(server_.options.timeout);
      http::async_write(stream_, *interim,
                        [self = this->shared_from_this(), interim](beast::error_code writeError, std::size_t) {
                          if (!writeError) self->ReadBody();
                        });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    // A small body usually came in the same packet as the header.
    beast::error_code ec;
    if (ParseBuffered(ec) || parser_->is_done()) return OnBody(ec);
    Tcp().expires_after(server_.options.timeout);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code readError, std::size_t) { self->OnBody(readError); });
  }

  void OnBody(beast::error_code ec) {
    if (ec) {
      parser_.reset();
      ReleaseBody();
    }
    if (ec == http::error::body_limit) return SendText(413, "body too large", true);
    if (ec) {
      if (IsParseError(ec)) return SendText(400, "bad request", true);
      return;
    }
    Handle();
  }

  void Handle() {
    const auto started = std::chrono::steady_clock::now();
    auto& message = parser_->get();
    const std::string_view target(message.target().data(), message.target().size());
    const std::size_t question = target.find('?');
    // The session's request is reused: its texts and its field list keep their memory.
    Request& request = request_;
    request.method.assign(message.method_string().data(), message.method_string().size());
    request.path.assign(target.data(), std::min(question, target.size()));
    const bool keepAlive = message.keep_alive() && served_ + 1 < server_.options.keepAliveMax;

    if (!server_.isHandlerPath(request.path)) {
      if (!server_.options.staticDir.empty() &&
          (message.method() == http::verb::get || message.method() == http::verb::head)) {
        return SendFile(request.path, message.method() == http::verb::head, keepAlive, message.version());
      }
      return SendText(404, "not found", !keepAlive);
    }

    const std::string& body = message.body();
    if (!body.empty()) {
      const auto type = message[http::field::content_type];
      const std::string_view contentType(type.data(), type.size());
      if (!contentType.empty() && contentType.rfind("application/x-www-form-urlencoded", 0) != 0) {
        return SendText(415, "form posts only (application/x-www-form-urlencoded)", !keepAlive);
      }
    }
    FormFields& fields = request.fields;
    FormError formError = DecodeForm(body, fields, server_.options.formLimits);
    if (formError == FormError::None && question != std::string_view::npos) {
      // The query counts only without a form body, but a malformed one is refused either way.
      const std::string query(target.substr(question + 1));
      if (fields.empty()) {
        formError = DecodeForm(query, fields, server_.options.formLimits);
      } else {
        FormFields unused;
        formError = DecodeForm(query, unused, server_.options.formLimits);
      }
    }
    // The decoded fields are what the handler reads: the raw body goes now, a small one's room
    // is kept for the next request.
    if (message.body().capacity() <= kKeptBodyBytes) {
      spareBody_ = std::move(message.body());
      spareBody_.clear();
    }
    std::string().swap(message.body());
    ReleaseBody();
    if (formError == FormError::FieldTooLarge) return SendText(413, "form field too large", !keepAlive);
    if (formError == FormError::TooManyFields) return SendText(400, "too many form fields", !keepAlive);
    if (formError != FormError::None) return SendText(400, "malformed form", !keepAlive);

    ++server_.handling;
    auto answer = [self = this->shared_from_this(), version = message.version(), keepAlive,
                   started](Reply reply) mutable {
      // On the connection's own thread, whichever thread the reply came from.
      auto& server = self->server_;
      asio::dispatch(self->stream_.get_executor(),
                     [self, reply = std::move(reply), version, keepAlive, started]() mutable {
                       self->Respond(std::move(reply), version, keepAlive, started);
                     });
      --server.handling;
    };
    try {
      server_.handler(request_, std::move(answer));
    } catch (const std::exception& error) {
      ServerLog::Error(std::string("handler failed: ") + error.what());
      Respond(Reply::Text("server error", 500), message.version(), keepAlive, started);
      --server_.handling;
    }
  }

  void Respond(Reply reply, unsigned version, bool keepAlive, std::chrono::steady_clock::time_point started) {
    http::response<http::string_body> response{static_cast<http::status>(reply.status), version};
    response.set(http::field::content_type, reply.contentType);
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char timing[48];
    std::snprintf(timing, sizeof timing, "app;dur=%.2f", elapsed);
    response.set("Server-Timing", timing);
    response.body() = std::move(reply.body);
    response.keep_alive(keepAlive);
    response.prepare_payload();
    if (ServerLog::Enabled(LogLevel::Debug)) {
      ServerLog::Debug(request_.method + " " + request_.path + " " + std::to_string(reply.status) + " " + timing);
    }
    request_.fields.clear();  // the decoded texts go, the list keeps its room
    Send(std::move(response));
  }

  void SendFile(const std::string& path, bool headOnly, bool keepAlive, unsigned version) {
    const std::optional<std::string> requested = ResolveStaticPath(server_.options.staticDir, path);
    const std::optional<std::string> file =
        requested ? ContainedRegularFile(server_.options.staticDir, *requested) : std::nullopt;
    if (!file) return SendText(404, "not found", !keepAlive);
    http::file_body::value_type body;
    beast::error_code ec;
    body.open(file->c_str(), beast::file_mode::scan, ec);
    if (ec) return SendText(404, "not found", !keepAlive);
    const auto size = body.size();
    if (headOnly) {
      http::response<http::empty_body> response{http::status::ok, version};
      response.set(http::field::content_type, ContentTypeFor(*file));
      response.content_length(size);
      response.keep_alive(keepAlive);
      return Send(std::move(response));
    }
    http::response<http::file_body> response{std::piecewise_construct, std::make_tuple(std::move(body)),
                                             std::make_tuple(http::status::ok, version)};
    response.set(http::field::content_type, ContentTypeFor(*file));
    response.content_length(size);
    response.keep_alive(keepAlive);
    Send(std::move(response));
  }

  void ReleaseBody() {
    server_.ReleaseBody(reservedBody_);
    reservedBody_ = 0;
  }

  void SendBusy() {
    http::response<http::string_body> response{http::status::service_unavailable, 11};
    response.set(http::field::content_type, "text/plain; charset=utf-8");
    response.set(http::field::retry_after, "1");
    response.body() = "busy, try again";
    response.keep_alive(false);
    response.prepare_payload();
    Send(std::move(response));
  }

  void SendText(int status, std::string text, bool close) {
    http::response<http::string_body> response{static_cast<http::status>(status), 11};
    response.set(http::field::content_type, "text/plain; charset=utf-8");
    response.body() = std::move(text);
    response.keep_alive(!close);
    response.prepare_payload();
    Send(std::move(response));
  }

  // A text reply goes out of the session's own response, no allocation to hold it.
  void Send(http::response<http::string_body>&& response) {
    textResponse_ = std::move(response);
    Tcp().expires_after(server_.options.timeout);
    http::async_write(stream_, textResponse_,
                      [self = this->shared_from_this(), close = textResponse_.need_eof()](
                          beast::error_code ec, std::size_t) { self->OnWrite(ec, close); });
  }

  template <typename Body>
  void Send(http::response<Body>&& response) {
    auto held = std::make_shared<http::response<Body>>(std::move(response));
    response_ = held;
    Tcp().expires_after(server_.options.timeout);
    http::async_write(stream_, *held,
                      [self = this->shared_from_this(), close = held->need_eof()](beast::error_code ec, std::size_t) {
                        self->OnWrite(ec, close);
                      });
  }

  void OnWrite(beast::error_code ec, bool close) {
    response_.reset();
    textResponse_.body() = std::string();  // an idle connection holds no reply text
    if (ec) return;
    ++served_;
    if (close) return Shutdown();
    AwaitRequest();
  }

  void Shutdown() {
    if constexpr (kTls) {
      Tcp().expires_after(std::chrono::seconds(2));
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
    } else {
      beast::error_code ec;
      stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    }
  }

  HttpServer::Impl& server_;
  Stream stream_;
  beast::flat_buffer buffer_;
  RequestArena arena_;  // the parser's header fields
  std::optional<http::request_parser<http::string_body, RequestArenaAllocator<char>>> parser_;
  std::string spareBody_;                           // a small body's memory, kept for the next request
  Request request_;                                 // the request being handled, kept until it is answered
  std::shared_ptr<void> response_;                  // another reply being written
  http::response<http::string_body> textResponse_;  // a text reply being written
  unsigned served_ = 0;
  std::size_t reservedBody_ = 0;  // of the server's body budget
};

}  // namespace

void HttpServer::Impl::Accept() {
  // At the cap, look again shortly instead of taking a connection that cannot be served.
  if (connections.load() >= options.maxConnections) return AcceptLater(std::chrono::milliseconds(50));
  asio::io_context& target = *contexts[nextContext];
  nextContext = (nextContext + 1) % contexts.size();
  acceptor->async_accept(target, [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (ec == asio::error::no_descriptors || ec.value() == ENFILE || ec == asio::error::no_buffer_space ||
        ec == asio::error::no_memory) {
      // Out of descriptors: accepting again at once would only spin.
      if (!acceptStarved) ServerLog::Warning("accept paused: " + ec.message());
      acceptStarved = true;
      return AcceptLater(std::chrono::milliseconds(100));
    }
    acceptStarved = false;
    if (!ec) {
      if (tls) {
        std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), *tls)->Start();
      } else {
        std::make_shared<Session<beast::tcp_stream>>(*this, std::move(socket))->Start();
      }
    }
    Accept();
  });
}

void HttpServer::Impl::AcceptLater(std::chrono::milliseconds pause) {
  acceptPause->expires_after(pause);
  acceptPause->async_wait([this](beast::error_code ec) {
    if (!ec) Accept();
  });
}

HttpServer::HttpServer(HttpOptions options, AsyncHandler handler, PathFilter isHandlerPath)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(handler), std::move(isHandlerPath))) {}

HttpServer::HttpServer(HttpOptions options, Handler handler, PathFilter isHandlerPath)
    : HttpServer(std::move(options),
                 AsyncHandler([handler = std::move(handler)](const Request& request, std::function<void(Reply)> done) {
                   done(handler(request));
                 }),
                 std::move(isHandlerPath)) {}

HttpServer::~HttpServer() {
  Stop();
}

void HttpServer::Start() {
  Impl& impl = *impl_;
  if (!impl.options.tlsCert.empty() || !impl.options.tlsKey.empty()) {
    if (impl.options.tlsCert.empty() || impl.options.tlsKey.empty()) {
      throw std::runtime_error("TLS needs both a certificate and a key");
    }
    impl.tls.emplace(asio::ssl::context::tls_server);
    impl.tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                          asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                          asio::ssl::context::single_dh_use);
    beast::error_code ec;
    impl.tls->use_certificate_chain_file(impl.options.tlsCert, ec);
    if (ec) throw std::runtime_error("cannot read TLS certificate " + impl.options.tlsCert + ": " + ec.message());
    impl.tls->use_private_key_file(impl.options.tlsKey, asio::ssl::context::pem, ec);
    if (ec) throw std::runtime_error("cannot read TLS key " + impl.options.tlsKey + ": " + ec.message());
  }
  beast::error_code ec;
  const auto address = asio::ip::make_address(impl.options.host, ec);
  if (ec) throw std::runtime_error("bad listen address " + impl.options.host);
  tcp::endpoint endpoint(address, impl.options.port);
  impl.acceptor.emplace(*impl.contexts.front());
  impl.acceptor->open(endpoint.protocol(), ec);
  if (!ec) impl.acceptor->set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) impl.acceptor->bind(endpoint, ec);
  if (!ec) impl.acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    throw std::runtime_error("cannot listen on " + impl.options.host + ":" + std::to_string(impl.options.port) + ": " +
                             ec.message());
  }
  impl.port = impl.acceptor->local_endpoint().port();
  impl.acceptPause.emplace(impl.acceptor->get_executor());
  impl.Accept();
  for (auto& context : impl.contexts) {
    impl.threads.emplace_back([&io = *context] { io.run(); });
  }
}

std::uint16_t HttpServer::Port() const {
  return impl_->port;
}

std::size_t HttpServer::BodyBytesInFlight() const {
  return impl_->bodyBytes.load();
}

int HttpServer::Connections() const {
  return impl_->connections.load();
}

std::size_t HttpServer::BodyBytesPeak() const {
  return impl_->bodyPeak.load();
}

void HttpServer::RunUntilSignal() {
  asio::io_context signals;
  asio::signal_set set(signals, SIGINT, SIGTERM);
  set.async_wait([](beast::error_code, int) {});
  signals.run();
  Stop();
}

void HttpServer::Stop() {
  if (!impl_) return;
  for (auto& context : impl_->contexts) context->stop();
  for (std::thread& thread : impl_->threads) {
    if (thread.joinable()) thread.join();
  }
  // Replies still coming from the store post to these contexts: they must outlive them.
  while (impl_->handling.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  impl_->threads.clear();
}

}  // namespace gameserver
