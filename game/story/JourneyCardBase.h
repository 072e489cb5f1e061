#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class JourneyArtImage;
struct JourneyCardStyle;
struct JourneyTheme;

// The base of every story-mode card: the selection look (scale, glow, frame, art tint), the
// content card style (frame variant, tint, badge) and the click event.
class JourneyCardBase : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> glow;
  engine::Ref<engine::RectTransform> scaleTarget;  // the card itself when unset
  std::shared_ptr<engine::Sprite> steelFrame;
  engine::Ref<engine::GameObject> badge;
  engine::Ref<engine::Image> badgePlate;
  engine::Ref<engine::Text> badgeText;
  engine::UiEvent<JourneyCardBase*> Clicked;
  std::shared_ptr<const JourneyTheme> theme;  // set by the derived card's bind
  engine::Ref<JourneyArtImage> tintedArt;
  float tintBrightness = 1.0f;
  bool tintLocked = false;
  std::shared_ptr<engine::Sprite> normalFrame;
  bool normalFrameKnown = false;
  engine::Color frameTint{1, 1, 1, 1};
  engine::Color badgeTextColor{1, 1, 1, 1};
  bool badgeTextColorKnown = false;

  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  bool Selected() const { return selected_; }

  void SetSelected(bool selected, bool animate);
  void TintArt(JourneyArtImage* art, float brightness, bool locked);
  void ApplyCardStyle(const JourneyCardStyle* style, bool dim);
  engine::Color FrameColor() const;
  engine::Color ArtColor() const;
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnDisable() override;

 protected:
  virtual void OnSelectionChanged(bool selected) { (void)selected; }

 private:
  engine::Color GlowColor() const;
  float SelectedScale() const;

  int index_ = 0;
  bool selected_ = false;
  engine::RoutineHandle scaleTween_;
  engine::RoutineHandle glowTween_;
  engine::RoutineHandle frameTween_;
  engine::RoutineHandle artTween_;
};

}  // namespace game
