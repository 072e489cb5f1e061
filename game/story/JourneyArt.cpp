/*
 * Paints small gradient sprites in memory and registers a factory for each under its resource
 * path. Register only hands over the factories; the painting in Make happens when a factory is
 * run. Names and Register read the same gradient table, so a new row appears in both without
 * further changes.
 */
#include "game/story/JourneyArt.h"

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace game {

namespace {

struct Gradient {
  const char* name;
  engine::Color bottom;
  engine::Color top;
};

constexpr int kWidth = 16;
constexpr int kHeight = 24;

const std::vector<Gradient>& Gradients() {
  static const std::vector<Gradient> gradients = {
      {"BackstreetCard", {0.18f, 0.08f, 0.05f, 1}, {0.95f, 0.55f, 0.18f, 1}},
      {"MarketCard", {0.05f, 0.10f, 0.16f, 1}, {0.30f, 0.52f, 0.62f, 1}},
      {"MarketDetail", {0.04f, 0.07f, 0.12f, 1}, {0.22f, 0.42f, 0.55f, 1}},
      {"GymCard", {0.12f, 0.10f, 0.08f, 1}, {0.70f, 0.62f, 0.45f, 1}},
      {"IronRoadCard", {0.10f, 0.10f, 0.12f, 1}, {0.55f, 0.58f, 0.62f, 1}},
      {"NightCircuitCard", {0.03f, 0.02f, 0.10f, 1}, {0.38f, 0.20f, 0.62f, 1}},
      {"LegendsCard", {0.14f, 0.03f, 0.03f, 1}, {0.72f, 0.18f, 0.16f, 1}},
      {"RickyPortrait", {0.25f, 0.15f, 0.10f, 1}, {0.85f, 0.66f, 0.50f, 1}},
      {"CoachPortrait", {0.20f, 0.16f, 0.14f, 1}, {0.78f, 0.70f, 0.62f, 1}},
      {"ComingSoon", {0.05f, 0.05f, 0.06f, 1}, {0.25f, 0.24f, 0.22f, 1}},
      {"Missing", {0.30f, 0.30f, 0.30f, 1}, {0.45f, 0.45f, 0.45f, 1}},
      {"Lock", {0.55f, 0.42f, 0.15f, 1}, {1.00f, 0.84f, 0.42f, 1}},
  };
  return gradients;
}

std::unique_ptr<engine::Sprite> Make(const Gradient& g) {
  auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
  std::vector<engine::Color> pixels;
  pixels.reserve(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // Runs from 0 at y = 0 to 1 at y = 23; dividing by kHeight - 1 instead of kHeight is what lets
    // the last row reach the top colour. For BackstreetCard, red climbs from 0.18 to 0.95.
    const float t = static_cast<float>(y) / static_cast<float>(kHeight - 1);
    const engine::Color c{g.bottom.r + (g.top.r - g.bottom.r) * t, g.bottom.g + (g.top.g - g.bottom.g) * t,
                          g.bottom.b + (g.top.b - g.bottom.b) * t, 1};
    // A row has one colour and rows are appended in order of y, which ends in the 16 x 24 = 384
    // entries that the texture size calls for.
    for (int x = 0; x < kWidth; ++x) pixels.push_back(c);
  }
  texture->SetPixels(pixels);
  texture->Apply();
  texture->SetName(g.name);
  std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(std::move(texture));
  sprite->SetName(g.name);
  // Create gives shared ownership, which cannot be turned into a unique_ptr, so the factory
  // returns a copy of the sprite.
  return std::make_unique<engine::Sprite>(*sprite);
}

}  // namespace

const std::vector<std::string>& JourneyArt::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Gradient& g : Gradients()) out.emplace_back(g.name);
    return out;
  }();
  return names;
}

void JourneyArt::Register() {
  // The initialiser of a local static runs once, even when first calls come from several threads,
  // so a repeated Register adds nothing.
  static const bool registered = [] {
    for (const Gradient& g : Gradients()) {
      // The gradient is captured by value, so the factory can run long after this loop has ended.
      engine::Resources::RegisterAsset<engine::Sprite>(std::string(Folder) + "/" + g.name, [g] { return Make(g); });
    }
    return true;
  }();
  (void)registered;
}

}  // namespace game
