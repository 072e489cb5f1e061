/*
 * Simulates a display whose size, safe area, density and orientation live in a State held by the
 * current engine. The setters change only that state. Size and safe area are linked: the safe area
 * is limited to the current size, and a new resolution resets it, so set the resolution first.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct State {
  int width = 1280;
  int height = 720;
  bool fullScreen = true;
  // Matches the default width and height above; change them together.
  Rect safeArea{0.0f, 0.0f, 1280.0f, 720.0f};
  float dpi = 160.0f;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

State& S() {
  return Engine::CurrentService<State>();
}  // per engine: each run starts from the defaults

}  // namespace

int Screen::Width() {
  return S().width;
}
int Screen::Height() {
  return S().height;
}
bool Screen::FullScreen() {
  return S().fullScreen;
}
Rect Screen::SafeArea() {
  return S().safeArea;
}
float Screen::Dpi() {
  return S().dpi;
}
ScreenOrientation Screen::Orientation() {
  return S().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
  S().orientation = orientation;
}
void Screen::SetDpi(float dpi) {
  // Zero, negative and NaN values all fail the comparison and keep the current density.
  S().dpi = dpi > 0.0f ? dpi : S().dpi;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // A bad size changes nothing, not even the full-screen flag.
  if (width <= 0 || height <= 0) {
    return;
  }
  S().width = width;
  S().height = height;
  S().fullScreen = fullScreen;
  S().safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetSafeArea(const Rect& area) {
  const float w = static_cast<float>(S().width);
  const float h = static_cast<float>(S().height);
  const float x0 = std::clamp(area.XMin(), 0.0f, w);
  const float y0 = std::clamp(area.YMin(), 0.0f, h);
  // Using x0 and y0 as lower limits keeps the size from going negative. On a 1280-wide screen, an
  // area from -50 to 1350 becomes 0 to 1280, and one from 1300 to 1400 shrinks to zero width at
  // 1280.
  S().safeArea = Rect::MinMax(x0, y0, std::clamp(area.XMax(), x0, w), std::clamp(area.YMax(), y0, h));
}

void Screen::Reset() {
  S() = State{};
}

}  // namespace engine
