#pragma once

#include "engine/render/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown, AutoRotation };

// The display: size in pixels, the safe area (the part not covered by notches and rounded
// corners) and density. Headless, tests and the runner set them.
class Screen {
 public:
  static int Width();
  static int Height();
  // Sets the size; the safe area becomes the whole screen. Non-positive sizes are ignored.
  static void SetResolution(int width, int height, bool fullScreen = true);
  static bool FullScreen();
  static Rect SafeArea();
  // Clipped to the screen.
  static void SetSafeArea(const Rect& area);
  static float Dpi();
  static void SetDpi(float dpi);
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  // Back to 1280 x 720, full screen, no insets, 160 dpi.
  static void Reset();
};

}  // namespace engine
