#pragma once

#include <optional>
#include <string>

namespace engine {

// Facts about a movie file without decoding it.
class VideoFile {
 public:
  // The duration in seconds from an MP4 (ISO media) file's movie header; none when the file
  // is missing or not such a file.
  static std::optional<double> Duration(const std::string& path);
};

}  // namespace engine
