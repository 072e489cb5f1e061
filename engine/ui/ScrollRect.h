#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

// Moves its content inside the viewport by dragging, with inertia on unscaled time. The
// normalized position is 0 at the left (bottom) end and 1 at the right (top) end.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The viewport, or this object's rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float value) { decelerationRate_ = value; }
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2(); }
  bool IsDragging() const { return dragging_; }

  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  Vector2 NormalizedPosition() const { return Vector2(HorizontalNormalizedPosition(), VerticalNormalizedPosition()); }
  void SetNormalizedPosition(Vector2 value);
  UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

  // Content and viewport in viewport units, the viewport's lower-left corner at the origin.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void SetNormalized(int axis, float value);
  // Moves the content by an offset in viewport units.
  void MoveContent(Vector2 offset);
  // How far the content lies outside the allowed range (zero when inside), viewport units.
  Vector2 OutOfBounds(Vector2 extraOffset) const;
  void SyncScrollbars();
  Vector2 ViewScale() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Ref<Scrollbar> horizontalBar_;
  Ref<Scrollbar> verticalBar_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 lastPosition_;
  bool hasLastPosition_ = false;
  Vector2 springVelocity_;
  UiEvent<Vector2> onValueChanged_;
};

}  // namespace engine
