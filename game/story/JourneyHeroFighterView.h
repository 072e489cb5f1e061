#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "game/story/JourneyCharacterViewBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

struct JourneyStoryDefinition;
struct JourneyTheme;

// The selected story's fighter beside both story screens, with its name plate (role, name and
// nickname); a protagonist with nothing to show gets the tinted placeholder and no plate.
class JourneyHeroFighterView : public JourneyCharacterViewBase {
 public:
  engine::Ref<engine::GameObject> namePlate;
  engine::Ref<engine::Image> crown;  // left to the scene
  engine::Ref<engine::Text> roleLabel;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> nicknameText;
  engine::Ref<engine::CanvasGroup> namePlateGroup;
  float namePlateFade = 0.18f;
  engine::Color placeholderTint{0.36f, 0.36f, 0.38f, 0.85f};
  bool plateWanted = true;
  bool hasName = true;

  void ShowStoryFighter(const JourneyStoryDefinition* story, std::shared_ptr<const JourneyUIText> storyTexts,
                        const JourneyTheme* theme);
  void SetNamePlateVisible(bool visible, bool animate);
  void ApplyPlate(bool animate);
  void OnDisable() override;

  const JourneyStoryDefinition* ShownStory() const { return shownStory_; }

 private:
  engine::Routine FadePlate(bool visible);

  const JourneyStoryDefinition* shownStory_ = nullptr;
  engine::RoutineHandle plateFade_;
};

}  // namespace game
