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
class Image;
class Text;
}  // namespace engine

namespace game {

class JourneyArtImage;
class JourneyProgressView;
struct JourneyChapterDefinition;
struct JourneyStoryDefinition;
struct JourneyUIText;

// What one chapter card shows; the chapter screen builds it for each chapter.
struct JourneyChapterCardModel {
  const JourneyStoryDefinition* story = nullptr;
  const JourneyChapterDefinition* chapter = nullptr;  // may be absent
  int number = 0;
  JourneyChapterState state = JourneyChapterState::Locked;
  JourneyProgressCount progress;
  std::string requirementText;  // set for a Locked chapter only; the card does not show it
};

// The card of one chapter: number or label override, title, art, category, lock, progress and
// completion, each by the chapter's state.
class JourneyChapterCard : public JourneyCardBase {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> title;
  engine::Ref<JourneyArtImage> art;
  engine::Ref<engine::Graphic> artShade;  // left to the scene
  engine::Ref<engine::Image> categoryIcon;
  engine::Ref<engine::Text> categoryText;
  engine::Ref<engine::Image> lockIcon;
  engine::Ref<JourneyProgressView> progress;
  engine::Ref<engine::GameObject> completedBadge;
  engine::Ref<engine::GameObject> comingSoonRoot;
  engine::Ref<engine::Text> comingSoonTitle;

  const JourneyChapterCardModel& Model() const { return model_; }
  // `cardTheme` and `texts` may be absent.
  void Bind(const JourneyChapterCardModel& model, std::shared_ptr<const JourneyTheme> cardTheme,
            const JourneyUIText* texts);
  void ApplyTitleColor();

 protected:
  void OnSelectionChanged(bool selected) override;

 private:
  JourneyChapterCardModel model_;
};

}  // namespace game
