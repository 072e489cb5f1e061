/*
 * Multiplies a gradient into the vertex colours of a text mesh. ModifyMesh finds the height range
 * of each group of vertices, and ColorAt turns a relative height into a factor.
 */
#include "game/story/JourneyTextGradient.h"

#include <algorithm>

#include "engine/ui/VertexHelper.h"

namespace game {

namespace {

engine::Color Lerp(engine::Color a, engine::Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// A channel times a factor, kept within 0..255 (a factor above 1 brightens up to white).
std::uint8_t Scale(std::uint8_t channel, float factor) {
  return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * factor, 0.0f, 255.0f));
}

}  // namespace

engine::Color JourneyTextGradient::ColorAt(float t) const {
  if (!useMiddle) return Lerp(bottom, top, std::clamp(t, 0.0f, 1.0f));
  // middlePosition is measured from the top but t from the bottom: 0.45 gives m = 0.55, and t =
  // 0.775 lies halfway between middle and top.
  const float m = 1.0f - middlePosition;
  if (t >= m) return Lerp(middle, top, std::clamp((t - m) / std::max(1.0f - m, 0.0001f), 0.0f, 1.0f));
  return Lerp(bottom, middle, std::clamp(t / std::max(m, 0.0001f), 0.0f, 1.0f));
}

void JourneyTextGradient::ModifyMesh(engine::VertexHelper& mesh) {
  if (!Enabled() || mesh.CurrentVertCount() == 0) return;
  verts_ = mesh.Vertices();
  auto shade = [this](std::size_t from, std::size_t to) {
    float low = verts_[from].position.y;
    float high = low;
    for (std::size_t i = from; i < to; ++i) {
      low = std::min(low, verts_[i].position.y);
      high = std::max(high, verts_[i].position.y);
    }
    for (std::size_t i = from; i < to; ++i) {
      // A group with no height divides by 0.0001 instead of zero and takes the bottom colour.
      const engine::Color c = ColorAt((verts_[i].position.y - low) / std::max(high - low, 0.0001f));
      engine::Color32& v = verts_[i].color;
      v = engine::Color32(Scale(v.r, c.r), Scale(v.g, c.g), Scale(v.b, c.b), Scale(v.a, c.a));
    }
  };
  if (mode == Mode::WholeText) {
    shade(0, verts_.size());
  } else {
    // Four vertices make one glyph; an incomplete group at the end keeps its colours.
    for (std::size_t at = 0; at + 4 <= verts_.size(); at += 4) shade(at, at + 4);
  }
  mesh.Vertices() = verts_;
}

}  // namespace game
