#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector3.h"
#include "game/story/JourneyCharacterRef.h"
#include "game/story/JourneyFighterPreviewRig.h"

namespace engine {
class CanvasGroup;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class JourneyArtImage;
struct JourneyUIText;

// Decides for one character whether a live render, a still picture or nothing shows, and shows
// it. A live character is drawn by a preview rig the view owns, sized to its image; the still
// picture stands in while the model loads or when it cannot be built.
class JourneyCharacterViewBase : public engine::Component {
 public:
  engine::Ref<engine::RawImage> liveImage;
  std::shared_ptr<JourneyFighterRenderProfile> renderProfile;
  engine::Vector3 rigOrigin{0, -40, 0};
  float fadeInDuration = 0.25f;
  engine::Ref<JourneyArtImage> image;
  engine::Ref<engine::Text> fallbackLabel;
  engine::Ref<engine::CanvasGroup> group;  // left to the scene
  std::shared_ptr<const JourneyUIText> texts;
  std::optional<JourneyCharacterRef> current;
  bool placeholderShown = false;

  const std::optional<JourneyCharacterRef>& Current() const { return current; }
  JourneyFighterPreviewRig* Rig() const;
  // A rig with a character draws into the enabled live image.
  bool IsLive() const;
  // True when a live render or a picture is being shown, false when nothing is.
  bool Show(const JourneyCharacterRef* character);
  void SetTexts(std::shared_ptr<const JourneyUIText> value) { texts = std::move(value); }
  // Equal in source, fighter, model, controller override and render profile.
  static bool SameCharacter(const JourneyCharacterRef& a, const JourneyCharacterRef& b);

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  virtual void OnPresentationChanged(bool visible) { (void)visible; }
  void ShowImage(const JourneyCharacterRef* character, const std::string& message);
  void ShowPlaceholder(std::shared_ptr<engine::Sprite> sprite, engine::Color tint, const std::string& message);
  void ShowNothing();

 private:
  void EnsureRig();
  void ReleaseRig();
  void UpdateTextureSize(bool force);
  void OnCharacterReady(bool ok);
  void ShowLive(bool fade);

  engine::Ref<JourneyFighterPreviewRig> rig_;
  int textureListener_ = 0;
  int readyListener_ = 0;
  engine::RoutineHandle fade_;
  int lastPixelWidth_ = 0;
  int lastPixelHeight_ = 0;
};

}  // namespace game
