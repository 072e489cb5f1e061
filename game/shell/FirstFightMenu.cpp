/*
 * Decides on waking which first-launch panels are due, opens them, and hooks their buttons so that
 * a press stores the answer. The hold flag lives in a per-engine service rather than in the menu,
 * so other code can ask for it without a menu reference. Once neither panel is open, the answer
 * path offers the sync prompt.
 */
#include "game/shell/FirstFightMenu.h"

#include "engine/core/Engine.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/common/FirstFight.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/shell/SyncPanel.h"

namespace game {

namespace {

struct PopupState {
  bool holdPopups = false;
};

bool Open(const engine::Ref<engine::GameObject>& panel) {
  const engine::GameObject* go = panel.Get();
  return go && go->ActiveSelf();
}

}  // namespace

bool FirstFightMenu::HoldPopups() {
  return engine::Engine::CurrentService<PopupState>().holdPopups;
}

void FirstFightMenu::SetHoldPopups(bool hold) {
  engine::Engine::CurrentService<PopupState>().holdPopups = hold;
}

void FirstFightMenu::Awake() {
  auto& prefs = Stores::Prefs();
  // The two keys run opposite ways: the tutorial is due only at 1 and its answer writes 0, while
  // the multiplayer question is due at anything but 1 and its answer writes 1.
  const bool tutorialDue = tutorialPanel && prefs.GetInt(FirstFight::TutorialPanelKey) == 1;
  const bool multiplayerDue = multiplayerPanel && prefs.GetInt(FirstFight::MultiplayerPanelAnsweredKey) != 1;
  SetHoldPopups(tutorialDue || multiplayerDue);
  if (tutorialDue) OpenPanel(*tutorialPanel.Get(), FirstFight::TutorialPanelKey, 0);
  if (multiplayerDue) OpenPanel(*multiplayerPanel.Get(), FirstFight::MultiplayerPanelAnsweredKey, 1);
}

void FirstFightMenu::OnDestroy() {
  SetHoldPopups(false);
}

void FirstFightMenu::OpenPanel(engine::GameObject& panel, const std::string& key, int answeredValue) {
  panel.SetActive(true);
  Transcript::Current().Add("Pop-up: " + panel.Name());
  engine::Ref<FirstFightMenu> self = this;
  for (engine::Button* button : panel.GetComponentsInChildren<engine::Button>(true)) {
    button->OnClick().AddListener([self, key, answeredValue] {
      if (FirstFightMenu* menu = self.Get()) menu->Answered(key, answeredValue);
    });
  }
}

void FirstFightMenu::Answered(const std::string& key, int answeredValue) {
  auto& prefs = Stores::Prefs();
  prefs.SetInt(key, answeredValue);
  prefs.Save();
  // With both panels open, the first answer is saved but stops here; the answer that leaves both
  // closed reaches the prompt.
  if (Open(tutorialPanel) || Open(multiplayerPanel)) return;
  if (SyncPanel* prompt = syncPrompt.Get()) prompt->ShowOnce();
}

}  // namespace game
