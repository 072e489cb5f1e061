#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

struct JourneyUIText;

// The story mode's one modal notice and its short toast. It shows the texts and runs the
// actions it is given; it knows nothing of stories.
class JourneyNoticePopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::Text> detail;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> closeLabel;
  engine::Ref<engine::Button> simulateWinButton;
  engine::Ref<engine::Button> simulateLossButton;
  engine::Ref<engine::Text> simulateWinLabel;
  engine::Ref<engine::Text> simulateLossLabel;
  engine::Ref<engine::Button> backdrop;
  engine::Ref<engine::GameObject> toastRoot;
  engine::Ref<engine::CanvasGroup> toastGroup;
  engine::Ref<engine::Text> toastText;
  float toastSeconds = 2.4f;
  float fadeDuration = 0.15f;
  std::function<void()> onWin;
  std::function<void()> onLoss;

  bool IsOpen() const { return root && root->ActiveSelf(); }
  void Awake() override;
  void OnDisable() override;
  // Either action may be empty; a simulate button shows only for a given action.
  void Show(const std::string& titleText, const std::string& bodyText, const std::string& detailText,
            const JourneyUIText* texts, std::function<void()> simulateWin, std::function<void()> simulateLoss);
  void Close();
  void ShowToast(const std::string& message);

 private:
  void Run(std::function<void()>& action);
  engine::Routine ToastRoutine();

  engine::RoutineHandle fade_;
  engine::RoutineHandle toast_;
  engine::RoutineHandle toastFade_;
};

}  // namespace game
