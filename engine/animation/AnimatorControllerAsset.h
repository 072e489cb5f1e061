#pragma once

#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

// A controller file as a resource: "Animators/Fighter" names content/Animators/Fighter.controller
// (the JSON format of docs/animator-format.md). Loaded once per engine and shared by every
// animator that plays it.
struct AnimatorControllerAsset {
  static constexpr const char* kExtension = ".controller";

  AnimatorControllerPtr controller;

  // The controller at a resource path, or null (logged) when it is missing or broken.
  static AnimatorControllerPtr Load(std::string_view path);
  // Adds the loader to Resources; Load calls it, so only code loading the asset type directly
  // needs it.
  static void RegisterLoader();
};

}  // namespace engine
