#pragma once

#include <string>
#include <utility>

namespace engine {

// Outcome of an HTTP request. A reply with a status code of 400 or more is a protocol error.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// "InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError".
const char* HttpResultName(HttpResult result);

// One header line, name and value as received.
using HttpHeader = std::pair<std::string, std::string>;

}  // namespace engine
