// Any reply head, line by line as libcurl hands it over: headers come out trimmed, named by
// what stands before the first colon, and a status line starts the list anew.
#include "engine/net/CurlTransport.h"
#include "engine/net/internal/HttpExchange.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool Trimmed(std::string_view text) {
  return text.empty() || (!std::isspace(static_cast<unsigned char>(text.front())) &&
                          !std::isspace(static_cast<unsigned char>(text.back())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view head(reinterpret_cast<const char*>(data), size);
  engine::HttpExchange exchange;
  while (!head.empty()) {
    const std::size_t end = head.find('\n');
    const std::string_view line = head.substr(0, end == std::string_view::npos ? head.size() : end + 1);
    head.remove_prefix(line.size());
    const std::size_t before = exchange.responseHeaders.size();
    engine::CurlTransport::ReadHeaderLine(line, exchange);
    // One header more, none, or (a status line) a fresh list.
    const std::size_t after = exchange.responseHeaders.size();
    if (after != before && after != before + 1 && after != 0) {
      __builtin_trap();
    }
  }
  for (const auto& header : exchange.responseHeaders) {
    if (!Trimmed(header.first) || !Trimmed(header.second) || header.first.find(':') != std::string::npos) {
      __builtin_trap();
    }
  }
  if (!Trimmed(exchange.statusLine) || exchange.responseCode < -99 || exchange.responseCode > 999) {
    __builtin_trap();
  }
  return 0;
}
