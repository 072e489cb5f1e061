// Any request path through the content host's resolver: nothing, or a path below the folder
// made of plain names.
#include "server/StaticFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const std::string root = "/srv/content";
  const auto resolved = gameserver::ResolveStaticPath(root, path);
  if (!resolved) return 0;
  // The slash is part of the comparison: "/srv/content-old/a" starts with the root's text but
  // differs at the thirteenth character, so it traps.
  if (resolved->compare(0, root.size() + 1, root + "/") != 0) __builtin_trap();
  const std::string rest = resolved->substr(root.size() + 1);
  if (rest.empty() || rest.find('\0') != std::string::npos || rest.find('\\') != std::string::npos) __builtin_trap();
  std::size_t begin = 0;
  // Walks the segments between slashes. "a//b" gives an empty middle segment and "a/" an empty
  // last one, and both trap. The exit comes after the check so that the last segment is tested
  // too.
  for (;;) {
    const std::size_t end = rest.find('/', begin);
    const std::string segment = rest.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (segment.empty() || segment == "." || segment == "..") __builtin_trap();
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return 0;
}
