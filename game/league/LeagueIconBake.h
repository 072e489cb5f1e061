#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace game {

// The fixed names and the pieces of the league's player icon bake that need no scene
// (League::BakePlayerIcon runs it): the studio template and the transparency recovery.
class LeagueIconBake {
 public:
  static constexpr const char* StudioLayerName = "NoLighting";
  static constexpr std::int32_t StudioLayerFallback = 8;  // when no layer has the name
  static constexpr const char* IconObject = "PlayerIcon";
  static constexpr const char* StudioTemplate = "PlayerIconStudio";
  static constexpr const char* RigName = "PlayerIconCaptureRig";
  static constexpr const char* AnchorName = "FighterAnchor";
  static constexpr const char* CopyName = "IconFighter";
  static constexpr const char* CameraName = "IconCamera";
  static constexpr const char* PoseController = "Animators/PoseAnimator Freeze";
  static constexpr const char* PoseState = "KB_Idle_1";
  static constexpr const char* BodyChild = "Mesh";
  static constexpr const char* EyesClosedShape = "Eyes Closed";
  static constexpr std::int32_t IconSize = 512;
  static constexpr float RigHeight = -5000.0f;
  static constexpr float PixelsPerUnit = 100.0f;

  // One pixel per pair of a render on black and a render on white: a = black.r + 1 - white.r
  // (red stands for all three); a <= 0.001 is clear (0, 0, 0, 0), else the black render's colour
  // divided by a, and a, each clamped to 0..1. The two lists are the same length (the shorter
  // one's length otherwise).
  static std::vector<engine::Color> RecoverAlpha(std::span<const engine::Color> onBlack,
                                                 std::span<const engine::Color> onWhite);

  // The studio template "PlayerIconStudio": the camera "IconCamera" looking at the anchor, a key
  // and a fill light, and the empty "FighterAnchor" the copied fighter stands on.
  static void RegisterStudio();
};

}  // namespace game
