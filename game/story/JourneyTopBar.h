#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class IJourneyCurrencySource;
class JourneyCurrencyCounter;
struct JourneyTheme;

// The bar across the top of the story scene: back, the currency counters and settings. It only
// turns clicks into events; the story screen controller answers them.
class JourneyTopBar : public engine::Component {
 public:
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Text> backLabel;
  engine::Ref<engine::Image> logo;
  std::vector<engine::Ref<JourneyCurrencyCounter>> counters;
  engine::Ref<engine::Button> settingsButton;
  engine::UiEvent<> BackClicked;
  engine::UiEvent<> SettingsClicked;
  engine::UiEvent<JourneyCurrencyType> PlusClicked;

  void Awake() override;
  void OnDestroy() override;
  void SetBackLabel(const std::string& text);
  void RefreshCounters(const IJourneyCurrencySource* source, const JourneyTheme* theme);

 private:
  std::vector<int> plusListeners_;
};

}  // namespace game
