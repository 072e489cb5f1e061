/*
 * Reports the menu scene to analytics, shows the device identifier and adds the rating button.
 * Build reads the button's address through Link once, while the menu is built, and the click
 * handler keeps its own copy.
 */
#include "game/scenes/MenuLinks.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/AnalyticsEventSceneLogger.h"
#include "game/shell/FindDeviceID.h"
#include "game/shell/OpenUrl.h"

namespace game {

// Looks the key up in the JSON file, which is read anew on each call. A missing file, a parse
// error, an absent key and a value that is no string each log an error and give an empty string.
std::string MenuLinks::Link(const std::string& key) {
  constexpr const char* kPath = "Scenes/MenuLinks.json";
  const auto text = engine::Resources::ReadText(kPath);
  if (!text) {
    engine::Log::Error("{0}: missing; the link \"{1}\" opens nothing", kPath, key);
    return {};
  }
  auto parsed = engine::Json::ParseObject(*text);
  if (!parsed) {
    engine::Log::Error("{0}: {1}", kPath, parsed.Error().message);
    return {};
  }
  auto it = parsed.Value().find(key);
  if (it == parsed.Value().end() || !it->is_string()) {
    engine::Log::Error("{0}: \"{1}\" is missing or not a text", kPath, key);
    return {};
  }
  return it->get<std::string>();
}

void MenuLinks::Build(engine::GameObject* canvas, engine::GameObject* menu) {
  auto* logger = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsEventSceneLogger>();
  logger->SendSceneEvent(MainMenuScene::Name);

  engine::Text* id = SceneUi::Label("Device ID", canvas, {-440, -295}, "");
  id->GetGameObject().AddComponent<FindDeviceID>();

  const std::string link = Link("rateLink");
  engine::GameObject* rate = &SceneUi::Button("Rate", menu, {560, 110}, "RATE US")->GetGameObject();
  auto* opener = rate->AddComponent<OpenUrl>();
  opener->RateBannerBool = true;
  engine::Ref<OpenUrl> openerRef = opener;
  // Added after the button exists, because the opener it calls lives on the button's own object.
  rate->GetComponent<engine::Button>()->OnClick().AddListener([openerRef, link] {
    if (OpenUrl* o = openerRef.Get()) o->OpenURL_Func(link);
  });
}

}  // namespace game
