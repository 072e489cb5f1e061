#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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
struct JourneyTheme;

// One currency value of the story mode's top bar, with an optional plus button. Not the menus'
// wallet counter: it reads through a currency source and never writes.
class JourneyCurrencyCounter : public engine::Component {
 public:
  JourneyCurrencyType currency = JourneyCurrencyType::Silver;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Button> plusButton;
  engine::Ref<engine::GameObject> previewMarker;  // shown for simulated values
  engine::UiEvent<JourneyCurrencyType> PlusClicked;

  void Awake() override;
  // "—" without a value; else the number in the theme's digit groups.
  void Refresh(const IJourneyCurrencySource* source, const JourneyTheme* theme);
};

}  // namespace game
