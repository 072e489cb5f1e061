/*
 * Declares the screen that lists stories and shows details for the selected one. Its owner calls
 * Setup to connect the controller and the listeners, then Refresh whenever the list or progress
 * should be read again. Selection lives in a single index into the listed stories, and the two
 * events report a new selection and a request to enter.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/story/JourneyDetailsModel.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class JourneyCardStrip;
class JourneyDetailsPanel;
class JourneyScreenController;
class JourneyStoryCard;
class JourneyTitleHeader;
struct JourneyDatabase;
struct JourneyStoryDefinition;
struct JourneyTheme;
struct JourneyUIText;

// The story list: one card per listed story, the selected story's details and the header; an
// enterable story opens on the chapter screen through the controller.
class JourneyStoryChaptersScreen : public engine::Component {
 public:
  engine::Ref<JourneyTitleHeader> header;
  engine::Ref<JourneyCardStrip> strip;
  engine::Ref<JourneyDetailsPanel> details;
  engine::Ref<engine::GameObject> emptyState;
  engine::Ref<engine::Text> emptyText;
  engine::Ref<engine::CanvasGroup> group;
  bool showHeroNamePlate = true;
  // Most rewards shown in the details; values below 1 act as 1.
  int maxRewards = 4;
  // Carries the newly selected story; Refresh also raises it when it restores the same selection.
  engine::UiEvent<const JourneyStoryDefinition*> SelectionChanged;
  // Raised by PressMain, and only for a story whose state allows entry.
  engine::UiEvent<const JourneyStoryDefinition*> EnterRequested;

  void Setup(JourneyScreenController* controller);
  void OnDestroy() override;
  void Refresh();
  void Select(int index, bool animate, bool reveal);
  void Move(int direction);
  int IndexOf(const JourneyStoryDefinition* story) const;
  int FirstEnterableIndex() const;
  // Null while nothing is selected or the index lies outside the list.
  const JourneyStoryDefinition* SelectedStory() const;
  int SelectedIndex() const { return selected_; }
  int Count() const { return static_cast<int>(listed_.size()); }
  float ScrollPosition() const;
  void SetScrollPosition(float value);
  // The main button's press: enters the selected story when its state allows.
  void PressMain();

  static JourneyDetailsModel BuildDetailsModel(const JourneyDatabase* database, const JourneyStoryDefinition* story,
                                               JourneyStoryState state, const JourneyUIText& texts,
                                               const JourneyTheme* theme, int maxRewards);

 private:
  JourneyStoryState StateOf(const JourneyStoryDefinition* story) const;
  void OnCardClicked(int index);
  void UpdateDetails();

  // Tested for null before each use, since the screen can exist before Setup has run.
  engine::Ref<JourneyScreenController> controller_;
  // Pointers to stories owned elsewhere, replaced on each Refresh; indices kept by callers may
  // then mean other stories.
  std::vector<const JourneyStoryDefinition*> listed_;
  std::vector<engine::Ref<JourneyStoryCard>> cards_;
  // -1 means no selection.
  int selected_ = -1;
  int stripListener_ = 0;
  int ctaListener_ = 0;
};

}  // namespace game
