/*
 * Takes an RGBA image from the installed frame source, or makes an all-zero one of the headless
 * size, and writes it out as a PNG. The source, the headless size and the list of written paths
 * share one state object, fetched through the engine. Reset puts that whole object back to its
 * defaults, which also drops the frame source.
 */
#include "engine/services/ScreenCapture.h"
#include "engine/core/Engine.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wshadow"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {

struct CaptureState {
  ScreenCapture::FrameSource source;
  int width = 1280;
  int height = 720;
  std::vector<std::string> paths;
};

CaptureState& State() {
  return Engine::CurrentService<CaptureState>();
}

}  // namespace

void ScreenCapture::SetFrameSource(FrameSource source) {
  State().source = std::move(source);
}

void ScreenCapture::SetHeadlessScreenSize(int width, int height) {
  State().width = width;
  State().height = height;
}

bool ScreenCapture::CaptureScreenshotWithTransparency(const std::string& path) {
  CaptureState& state = State();
  CapturedImage image;
  if (state.source) {
    image = state.source();
  } else {
    image.width = state.width;
    image.height = state.height;
    // Tested before the casts, since a negative int would turn into a huge size_t.
    if (image.width > 0 && image.height > 0) {
      image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    }
  }
  // Four bytes a pixel, widened before multiplying so that the product is not computed in int:
  // 1280 x 720 gives 3686400.
  const std::size_t expected = image.width > 0 && image.height > 0
                                   ? static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4
                                   : 0;
  // The PNG writer reads height rows of width * 4 bytes from the raw pointer, so a shorter buffer
  // would be read past its end.
  if (expected == 0 || image.rgba.size() != expected) {
    Log::Error("Screen capture: no image to write to {0}", path);
    return false;
  }
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    Log::Error("Screen capture: cannot write {0}", path);
    return false;
  }
  state.paths.push_back(path);
  return true;
}

const std::vector<std::string>& ScreenCapture::CapturedPaths() {
  return State().paths;
}

void ScreenCapture::Reset() {
  State() = CaptureState{};
}

}  // namespace engine
