/*
 * Turns a URL path into a file under a root directory and picks a content type from the file's
 * ending. ResolveStaticPath works on the text alone, while ContainedRegularFile asks the file
 * system and so also sees where symbolic links lead.
 */
#include "server/StaticFiles.h"

#include <filesystem>

namespace gameserver {

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::string> ResolveStaticPath(const std::string& root, std::string_view urlPath) {
  if (root.empty() || urlPath.empty() || urlPath[0] != '/') return std::nullopt;
  std::string decoded;
  for (std::size_t i = 0; i < urlPath.size(); ++i) {
    char c = urlPath[i];
    if (c == '%') {
      // Both hex digits must be present: "/a%41" gives "/aA", while "/a%4" is refused.
      if (i + 2 >= urlPath.size()) return std::nullopt;
      const int high = HexValue(urlPath[i + 1]);
      const int low = HexValue(urlPath[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      c = static_cast<char>(high * 16 + low);
      i += 2;
    }
    // Tested after decoding, so "%00" and "%5C" are refused like the plain characters.
    if (c == '\0' || c == '\\') return std::nullopt;
    decoded += c;
  }
  // Every segment must be a plain name.
  std::size_t begin = 1;
  // The split runs on decoded text, so "%2e%2e" counts as ".." and "%2F" as a separator.
  while (begin <= decoded.size()) {
    std::size_t end = decoded.find('/', begin);
    if (end == std::string::npos) end = decoded.size();
    const std::string_view segment = std::string_view(decoded).substr(begin, end - begin);
    if (segment == ".." || segment == ".") return std::nullopt;
    // Refuses "//" inside a path; an empty last segment, as in "/" or "/a/", is left to the
    // trailing slash test below.
    if (segment.empty() && end != decoded.size()) return std::nullopt;
    begin = end + 1;
  }
  if (decoded.back() == '/') return std::nullopt;
  std::string path = root;
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path + decoded;
}

std::optional<std::string> ContainedRegularFile(const std::string& root, const std::string& file) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::canonical(root, error);
  if (error) return std::nullopt;
  const std::filesystem::path resolved = std::filesystem::canonical(file, error);
  if (error || !std::filesystem::is_regular_file(resolved, error) || error) return std::nullopt;
  const std::string baseText = base.string();
  const std::string resolvedText = resolved.string();
  // The closing slash keeps a sibling out: with base "/srv/www", "/srv/www2/a.txt" does not match
  // "/srv/www/".
  const std::string prefix = baseText.back() == '/' ? baseText : baseText + "/";
  if (resolvedText.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return resolvedText;
}

std::string_view ContentTypeFor(std::string_view path) {
  // Endings are compared case-sensitively, so "A.PNG" gets the general binary type.
  auto endsWith = [&](std::string_view suffix) {
    return path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix;
  };
  if (endsWith(".zip")) return "application/zip";
  if (endsWith(".jpg") || endsWith(".jpeg")) return "image/jpeg";
  if (endsWith(".png")) return "image/png";
  if (endsWith(".mp4")) return "video/mp4";
  if (endsWith(".json")) return "application/json";
  if (endsWith(".txt")) return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace gameserver
