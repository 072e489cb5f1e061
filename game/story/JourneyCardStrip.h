#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/UiEvent.h"
#include "game/story/JourneyCardBase.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

// A horizontal strip of cards cloned from a template into a scroll view, paged or stepped by two
// arrows; a selected card is scrolled just far enough to be seen. The strip reports clicks as
// indices; the owning screen decides the selection.
class JourneyCardStrip : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<JourneyCardBase> cardTemplate;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Button> nextButton;
  float scrollDuration = 0.28f;
  float revealMargin = 24.0f;
  bool arrowsMoveSelection = false;
  std::vector<engine::Ref<JourneyCardBase>> cards;  // the pool; it never shrinks
  engine::UiEvent<int> CardClicked;

  const std::vector<engine::Ref<JourneyCardBase>>& Cards() const { return cards; }
  int SelectedIndex() const { return selected_; }
  int Count() const { return static_cast<int>(cards.size()); }
  float ScrollPosition() const;
  void SetScrollPosition(float value);

  // The first `count` pooled cards (made as needed), each as a T (none when it is not one).
  template <class T>
  std::vector<T*> Build(int count) {
    std::vector<T*> out;
    for (JourneyCardBase* card : BuildCards(count)) out.push_back(dynamic_cast<T*>(card));
    return out;
  }
  void SetSelected(int index, bool animate, bool reveal);
  void Step(int direction);
  void UpdateArrows();

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::vector<JourneyCardBase*> BuildCards(int count);
  void OnCardClicked(JourneyCardBase* card);
  void Reveal(int index, bool animate);
  bool Overflows(float& overflow) const;
  float ViewportWidth() const;
  int ActiveCount() const;
  void ScrollBy(int pages);
  void ScrollToNormalized(float p, bool animate);
  engine::Routine ScrollRoutine(float to);

  int selected_ = -1;
  engine::RoutineHandle scrollTween_;
};

}  // namespace game
