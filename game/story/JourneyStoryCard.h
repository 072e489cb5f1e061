/*
 * Declares the story card and the model it is bound to. The screen fills a JourneyStoryCardModel
 * and passes it to Bind, which keeps a copy, so selection changes can recolour the title without
 * the screen's help.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/IJourneyProgressSource.h"
#include "game/story/JourneyCardBase.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace game {

class JourneyArtImage;
class JourneyLockOverlay;
class JourneyProgressView;
struct JourneyStoryDefinition;
struct JourneyUIText;

// What one story card shows.
struct JourneyStoryCardModel {
  // Not owned. The card keeps this pointer after Bind and reads it on selection changes, so the
  // story must outlive that use.
  const JourneyStoryDefinition* story = nullptr;
  // Goes into the label unless the story has a cardLabelOverride.
  int number = 0;
  JourneyStoryState state = JourneyStoryState::Hidden;
  // Ignored for Locked and ComingSoon, whose progress view is switched off.
  JourneyProgressCount progress;
  std::string requirementText;  // set for a Locked story only
};

// The card of one story in the story list.
class JourneyStoryCard : public JourneyCardBase {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> title;
  engine::Ref<JourneyArtImage> art;
  engine::Ref<engine::Graphic> artShade;
  engine::Ref<JourneyProgressView> progress;
  engine::Ref<JourneyLockOverlay> lockOverlay;
  engine::Ref<engine::GameObject> comingSoonRoot;
  engine::Ref<engine::Text> comingSoonTitle;
  engine::Ref<engine::Text> comingSoonLines;
  engine::Ref<engine::GameObject> completedBadge;

  const JourneyStoryCardModel& Model() const { return model_; }
  void Bind(const JourneyStoryCardModel& model, std::shared_ptr<const JourneyTheme> cardTheme,
            const JourneyUIText* texts);

 protected:
  void OnSelectionChanged(bool selected) override;

 private:
  void ApplyTitleColor();
  // Replaced as a whole by each Bind, so a reference from Model() then shows the new values.
  JourneyStoryCardModel model_;
};

}  // namespace game
