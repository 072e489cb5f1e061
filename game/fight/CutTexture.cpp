/*
 * Composites one image over another, pixel by pixel, in straight (not premultiplied) alpha.
 */
#include "game/fight/CutTexture.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace game {

std::shared_ptr<engine::Texture2D> CutTexture::AlphaBlend(const engine::Texture2D& aBottom,
                                                          const engine::Texture2D& aTop) {
  engine::Log::Info("CREATED CUT");
  // The loop indexes both pixel arrays with one counter, so a smaller bottom image would be read
  // past its end.
  if (aBottom.Width() != aTop.Width() || aBottom.Height() != aTop.Height()) {
    throw std::logic_error("AlphaBlend only works with two equal sized images");
  }
  const std::vector<engine::Color> bottom = aBottom.GetPixels();
  const std::vector<engine::Color> top = aTop.GetPixels();
  std::vector<engine::Color> result(top.size());
  for (std::size_t i = 0; i < top.size(); ++i) {
    const engine::Color& b = bottom[i];
    const engine::Color& t = top[i];
    const float alpha = t.a + b.a * (1.0f - t.a);
    // Both pixels are fully transparent here; leaving early avoids dividing by zero below.
    if (alpha <= 0.0f) {
      result[i] = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
      continue;
    }
    // Dividing by alpha undoes the weighting: with both alphas 0.5, alpha is 0.75 and white over
    // black gives 0.5 / 0.75 = 0.667.
    auto channel = [&](float over, float under) { return (over * t.a + under * b.a * (1.0f - t.a)) / alpha; };
    result[i] = engine::Color(channel(t.r, b.r), channel(t.g, b.g), channel(t.b, b.b), alpha);
  }
  auto blended = std::make_shared<engine::Texture2D>(aTop.Width(), aTop.Height());
  blended->SetPixels(result);
  blended->Apply();
  return blended;
}

}  // namespace game
