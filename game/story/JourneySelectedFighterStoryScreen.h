#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class JourneyCardStrip;
class JourneyDetailsPanel;
class JourneyScreenController;
class JourneyTitleHeader;
struct JourneyChapterDefinition;
struct JourneyStoryDefinition;

// The chapters of one story. A skeleton for now: it keeps the story it is opened with and raises
// its events only when asked from code.
class JourneySelectedFighterStoryScreen : public engine::Component {
 public:
  engine::Ref<JourneyTitleHeader> header;
  engine::Ref<JourneyCardStrip> strip;
  engine::Ref<JourneyDetailsPanel> details;
  engine::Ref<engine::RectTransform> contentArea;
  engine::Ref<engine::GameObject> emptyState;
  engine::Ref<engine::Text> emptyText;
  engine::Ref<engine::CanvasGroup> group;
  float contentRightWithMentor = 470.0f;
  float contentRightWithoutMentor = 110.0f;
  float hideMentorBelowCanvasWidth = 2100.0f;
  bool showHeroNamePlate = false;
  int maxRewards = 4;
  engine::UiEvent<const JourneyStoryDefinition*, int, int> PlayRequested;
  engine::UiEvent<const JourneyChapterDefinition*> SelectionChanged;

  void Setup(JourneyScreenController* controller);
  void Open(const JourneyStoryDefinition* story, const std::string& chapterId);
  void Refresh(const std::string& preferChapterId);
  void Select(int index, bool animate, bool reveal);
  void Move(int direction);
  const JourneyStoryDefinition* Story() const { return story_; }
  const JourneyChapterDefinition* SelectedChapter() const;
  int SelectedIndex() const { return selected_; }
  float ScrollPosition() const;
  void SetScrollPosition(float value);
  // The main button's press.
  void PressMain();

 private:
  engine::Ref<JourneyScreenController> controller_;
  const JourneyStoryDefinition* story_ = nullptr;
  int selected_ = -1;
};

}  // namespace game
