/*
 * Builds the options panel from a single table. Each row joins a button and its caption to two
 * members of AI_Options: the text that shows the value and the method that a press runs. Build()
 * creates the component, then the hidden panel, then one button per row, and stores each button's
 * text back in the component.
 */
#include "game/scenes/OptionsPanel.h"

#include <string>

#include "engine/core/BuildInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/AI_Options.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

// The last two fields are pointers to members, so the table can be constexpr and needs an
// AI_Options object only when a row is used.
struct Row {
  const char* button;
  const char* caption;
  engine::Ref<engine::Text> AI_Options::*label;
  void (AI_Options::*press)();
};

// Two columns of six, in the panel's order.
constexpr Row kRows[] = {
    {"Quality", "QUALITY", &AI_Options::QualityText, &AI_Options::SetQuality},
    {"Frames", "FRAME RATE", &AI_Options::framesText, &AI_Options::FramesBtn},
    {"FPS", "FPS COUNTER", &AI_Options::fpsText, &AI_Options::FPSBtn},
    {"Shadows", "SHADOWS", &AI_Options::Shadow_Text, &AI_Options::ShadowBtn},
    {"Crowd", "CROWD", &AI_Options::CrowdText, &AI_Options::CrowdBtn},
    {"Props", "PROPS", &AI_Options::PropsText, &AI_Options::PropsBtn},
    {"Referee", "REFEREE", &AI_Options::RefText, &AI_Options::RefBtn},
    {"PostFX", "POST-PROCESSING", &AI_Options::postProcessingText, &AI_Options::PostFXBtn},
    {"AttackInput", "ATTACKS", &AI_Options::attackInputText, &AI_Options::ButtonLayoutBtn},
    {"Camera", "CAMERA", &AI_Options::postFXText, &AI_Options::CamBtn},
    {"Music", "MUSIC", &AI_Options::Music_Text, &AI_Options::MusicBtn},
    {"Sound", "SOUND", &AI_Options::Sound_Text, &AI_Options::Sound_Btn},
};

// Does nothing for an object without a RectTransform.
void Size(engine::GameObject& object, engine::Vector2 size) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
}

}  // namespace

OptionsPanel::Built OptionsPanel::Build(engine::GameObject* canvas, bool fight) {
  Built built;
  built.options = engine::GameObject::Create("AI_Options")->AddComponent<AI_Options>();
  engine::Ref<AI_Options> options = built.options;
  // Hidden until opened; its background takes the touches meant for what lies below.
  built.panel = SceneUi::Panel("OptionsPanel", canvas, {0, 0}, {900, 600}, false);
  built.panel->AddComponent<engine::Image>();
  built.options->UI_Border = built.panel;

  // Rows 0 to 5 fill the left column and 6 to 11 the right. Row 7 gets x = 200 and y = 150 - 80 =
  // 70, with its caption at x = 90 and its button at x = 310. A thirteenth row would land on row
  // 6.
  constexpr int kPerColumn = 6;
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    const Row& row = kRows[i];
    const float x = i < kPerColumn ? -240.0f : 200.0f;
    const float y = 150.0f - 80.0f * static_cast<float>(i % kPerColumn);
    engine::Text* caption =
        SceneUi::Label(std::string(row.button) + "Caption", built.panel, {x - 110.0f, y}, row.caption);
    Size(caption->GetGameObject(), {200, 40});
    // The method pointer is copied into the callback, so nothing refers to the loop's row later.
    engine::Button* button =
        SceneUi::Button(row.button, built.panel, {x + 110.0f, y}, "-", [options, press = row.press] {
          if (AI_Options* o = options.Get()) (o->*press)();
        });
    // Relies on the button's label being its first child.
    built.options->*row.label =
        button->GetGameObject().GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Text>();
  }

  engine::Button* close = SceneUi::Button("CloseButton", built.panel, {390, 240}, "X", [options] {
    if (AI_Options* o = options.Get()) o->CloseUI();
  });
  Size(close->GetGameObject(), {80, 80});
  // Needs both a fight and a development build; the menus never get this button.
  if (fight && engine::BuildInfo::IsDevelopmentBuild()) {
    SceneUi::Button("EndRound", built.panel, {-330, 240}, "END ROUND", [options] {
      if (AI_Options* o = options.Get()) o->EndRound();
    });
  }
  return built;
}

}  // namespace game
