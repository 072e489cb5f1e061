#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace gameserver {

// Maps a request path to a file below root, for the local content host. Nothing for a path
// that is not percent-decodable or that would leave the folder ("..", NUL, a back-slash).
std::optional<std::string> ResolveStaticPath(const std::string& root, std::string_view urlPath);
// The file as a canonical path when it is a regular file whose resolved path lies inside the
// root folder: a symbolic link that leads out of the folder gets nothing.
std::optional<std::string> ContainedRegularFile(const std::string& root, const std::string& file);
// A content type by file extension.
std::string_view ContentTypeFor(std::string_view path);

}  // namespace gameserver
