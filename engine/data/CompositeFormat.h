#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Strict composite formatting of "{0}", "{1}", ...: "{{" and "}}" are literal braces, an item
// may carry an alignment ("{0,5}", "{0,-5}") and a format after ":" (ignored: the arguments are
// texts already). Unlike Log::Format, a malformed pattern (an unmatched brace, a bad item, an
// index without an argument) is reported: the result is empty then.
class CompositeFormat {
 public:
  static std::optional<std::string> Format(std::string_view pattern, const std::vector<std::string>& args);
};

}  // namespace engine
