#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class JourneyArtImage;
class JourneyLockOverlay;
class JourneyPrimaryCTA;
class JourneyProgressView;
class JourneyRewardRow;
struct JourneyDetailsModel;
struct JourneyTheme;

// The details of the selected story or chapter: picture, header, title, texts, progress,
// rewards, lock and the main button. Switching to another title blinks the content in.
class JourneyDetailsPanel : public engine::Component {
 public:
  engine::Ref<JourneyArtImage> art;
  engine::Ref<engine::Text> headerLabel;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::GameObject> infoDivider;
  engine::Ref<engine::Text> infoLine;
  engine::Ref<JourneyProgressView> progress;
  engine::Ref<JourneyRewardRow> rewards;
  engine::Ref<JourneyPrimaryCTA> cta;
  engine::Ref<JourneyLockOverlay> lockInfo;
  engine::Ref<engine::CanvasGroup> contentGroup;
  float changeFade = 0.16f;
  std::optional<std::string> lastTitle;

  void Show(const JourneyDetailsModel* m, const JourneyTheme* theme);
  void OnDisable() override;

 private:
  engine::RoutineHandle fade_;
};

}  // namespace game
