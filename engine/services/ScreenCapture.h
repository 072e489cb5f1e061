#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// An RGBA image, 8 bits a channel, rows from the top.
struct CapturedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Captures the current screen image, with transparency where no object was drawn, into a
// PNG file. The rendering module installs the frame source; without one the capture is a
// fully transparent image of the headless screen size.
class ScreenCapture {
 public:
  using FrameSource = std::function<CapturedImage()>;

  static void SetFrameSource(FrameSource source);
  static void SetHeadlessScreenSize(int width, int height);

  // Writes the PNG to `path` (a full file path; the folder must exist). False, with an error
  // log line, when the image is malformed or the file cannot be written.
  static bool CaptureScreenshotWithTransparency(const std::string& path);

  // Paths captured successfully, in order (tests).
  static const std::vector<std::string>& CapturedPaths();
  static void Reset();
};

}  // namespace engine
