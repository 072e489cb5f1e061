/*
 * Connects controller files to the resource system: a registered loader reads the text, parses it
 * as JSON and wraps the resulting controller in an asset, logging and yielding null if either step
 * fails.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include <memory>
#include <string>

#include "engine/animation/AnimatorControllerJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

void AnimatorControllerAsset::RegisterLoader() {
  // The static's initializer runs once, even with concurrent callers, so repeated calls register
  // nothing twice.
  static const bool registered = [] {
    Resources::RegisterLoader<AnimatorControllerAsset>(
        {kExtension}, [](const ResourceFile& file) -> std::unique_ptr<AnimatorControllerAsset> {
          std::optional<std::string> text = file.ReadText();
          if (!text) {
            Log::Error("Animator controller \"{0}\" could not be read", file.path);
            return nullptr;
          }
          AnimatorControllerJson::Result result = AnimatorControllerJson::Parse(*text, file.path);
          if (!result) {
            Log::Error("Animator controller \"{0}\" is broken: {1}", file.path, result.error);
            return nullptr;
          }
          auto asset = std::make_unique<AnimatorControllerAsset>();
          asset->controller = std::move(result.controller);
          return asset;
        });
    return true;
  }();
  (void)registered;
}

// Registers before loading, so callers need no setup. The returned shared pointer keeps the
// controller alive independently of the asset; null means the load failed.
AnimatorControllerPtr AnimatorControllerAsset::Load(std::string_view path) {
  RegisterLoader();
  AnimatorControllerAsset* asset = Resources::Load<AnimatorControllerAsset>(path);
  return asset ? asset->controller : nullptr;
}

}  // namespace engine
