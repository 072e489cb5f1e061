#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/story/JourneyCharacterRef.h"

namespace engine {
class CanvasGroup;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class JourneyArtImage;
struct JourneyUIText;

// Shows one character as a live render, a still picture or nothing. A skeleton for now: the
// live preview comes with the fighter preview rig; nothing is shown yet.
class JourneyCharacterViewBase : public engine::Component {
 public:
  engine::Ref<engine::RawImage> liveImage;
  std::shared_ptr<JourneyFighterRenderProfile> renderProfile;
  engine::Vector3 rigOrigin{0, -40, 0};
  float fadeInDuration = 0.25f;
  engine::Ref<JourneyArtImage> image;
  engine::Ref<engine::Text> fallbackLabel;
  engine::Ref<engine::CanvasGroup> group;
  std::shared_ptr<const JourneyUIText> texts;
  std::optional<JourneyCharacterRef> current;
  bool placeholderShown = false;

  // True when a live render or a picture is shown.
  bool Show(const JourneyCharacterRef* character);
  void SetTexts(std::shared_ptr<const JourneyUIText> value) { texts = std::move(value); }

 protected:
  virtual void OnPresentationChanged(bool visible) { (void)visible; }
};

}  // namespace game
