#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/story/IJourneyProgressSource.h"
#include "game/story/JourneyDetailsModel.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class JourneyCardStrip;
class JourneyChapterCard;
class JourneyDetailsPanel;
class JourneyNarrativeCharacterView;
class JourneyScreenController;
class JourneyTitleHeader;
struct JourneyChapterDefinition;
struct JourneyDatabase;
struct JourneyStoryDefinition;
struct JourneyTheme;
struct JourneyUIText;

// The chapters of one story: a card per chapter, the selected chapter's details, its mentor
// beside them on a canvas wide enough, and the main button that asks to play the chapter's next
// event.
class JourneySelectedFighterStoryScreen : public engine::Component {
 public:
  engine::Ref<JourneyTitleHeader> header;
  engine::Ref<JourneyCardStrip> strip;
  engine::Ref<JourneyDetailsPanel> details;
  engine::Ref<JourneyNarrativeCharacterView> narrativeView;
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
  void OnDestroy() override;
  void LateUpdate() override;
  void Open(const JourneyStoryDefinition* story, const std::string& chapterId);
  void Refresh(const std::string& preferChapterId);
  void Select(int index, bool animate, bool reveal);
  void Move(int direction);
  const JourneyStoryDefinition* Story() const { return story_; }
  const JourneyChapterDefinition* SelectedChapter() const;
  int SelectedIndex() const { return selected_; }
  bool MentorWanted() const { return mentorWanted_; }
  const std::vector<engine::Ref<JourneyChapterCard>>& Cards() const { return cards_; }
  float ScrollPosition() const;
  void SetScrollPosition(float value);
  // The main button's press: asks to play the selected chapter's next event.
  void PressMain();
  // The root canvas's width in canvas units; 2400 outside a canvas.
  float CanvasWidth() const;

  // `nextEventIndex` is the chapter's next event on the shown progress, -1 for none.
  static JourneyDetailsModel BuildDetailsModel(const JourneyDatabase* database, const JourneyStoryDefinition* story,
                                               int selected, JourneyChapterState state, JourneyProgressCount progress,
                                               int nextEventIndex, const JourneyUIText& texts,
                                               const JourneyTheme* theme, int maxRewards);

 private:
  int Count() const;
  JourneyChapterState StateAt(int index) const;
  void OnCardClicked(int index);
  void UpdateDetails();
  void ShowMentor(const JourneyChapterDefinition* chapter);
  void ApplyLayout();

  engine::Ref<JourneyScreenController> controller_;
  const JourneyStoryDefinition* story_ = nullptr;
  std::vector<engine::Ref<JourneyChapterCard>> cards_;
  int selected_ = -1;
  bool mentorWanted_ = false;
  float lastCanvasWidth_ = -1.0f;
  int stripListener_ = 0;
  int ctaListener_ = 0;
  int mentorListener_ = 0;
};

}  // namespace game
