/*
 * Runs a modal notice and a toast that are independent of each other, each with its own root and
 * fade. Show stores the two optional actions and reveals the buttons for them; a press goes
 * through Run, which closes the notice before calling the action. The toast is one routine that
 * fades in, waits and fades out, and a new message restarts it. Disabling the component stops all
 * routines and sets the alphas to their resting values.
 */
#include "game/story/JourneyNoticePopup.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyNoticePopup::Awake() {
  // Listeners capture a Ref and check it on each press, so they do nothing once it yields no
  // popup.
  engine::Ref<JourneyNoticePopup> self = this;
  auto bind = [&self](engine::Button* button, void (JourneyNoticePopup::*handler)()) {
    if (button == nullptr) return;
    button->OnClick().AddListener([self, handler] {
      if (JourneyNoticePopup* p = self.Get()) (p->*handler)();
    });
  };
  bind(closeButton.Get(), &JourneyNoticePopup::Close);
  bind(backdrop.Get(), &JourneyNoticePopup::Close);
  if (engine::Button* win = simulateWinButton.Get()) {
    win->OnClick().AddListener([self] {
      if (JourneyNoticePopup* p = self.Get()) p->Run(p->onWin);
    });
  }
  if (engine::Button* loss = simulateLossButton.Get()) {
    loss->OnClick().AddListener([self] {
      if (JourneyNoticePopup* p = self.Get()) p->Run(p->onLoss);
    });
  }
  JourneyUIUtil::SetActive(root.Get(), false);
  JourneyUIUtil::SetActive(toastRoot.Get(), false);
}

void JourneyNoticePopup::Run(std::function<void()>& action) {
  // Moved out first, because Close empties both actions. Calling it after Close also lets the
  // action open a new notice without that one being closed again.
  std::function<void()> taken = std::move(action);
  Close();
  if (taken) taken();
}

void JourneyNoticePopup::Show(const std::string& titleText, const std::string& bodyText, const std::string& detailText,
                              const JourneyUIText* texts, std::function<void()> simulateWin,
                              std::function<void()> simulateLoss) {
  onWin = std::move(simulateWin);
  onLoss = std::move(simulateLoss);
  JourneyUIUtil::SetText(title.Get(), titleText);
  JourneyUIUtil::SetText(body.Get(), bodyText);
  JourneyUIUtil::SetText(detail.Get(), detailText);
  JourneyUIUtil::SetActive(detail.Get(), !detailText.empty());
  if (texts != nullptr) {
    JourneyUIUtil::SetText(closeLabel.Get(), texts->close);
    JourneyUIUtil::SetText(simulateWinLabel.Get(), texts->simulateWin);
    JourneyUIUtil::SetText(simulateLossLabel.Get(), texts->simulateLoss);
  }
  // Visibility follows the stored actions, so a button from an earlier notice disappears when the
  // new one gives no action for it.
  JourneyUIUtil::SetActive(simulateWinButton.Get(), static_cast<bool>(onWin));
  JourneyUIUtil::SetActive(simulateLossButton.Get(), static_cast<bool>(onLoss));
  JourneyUIUtil::SetActive(root.Get(), true);
  if (engine::CanvasGroup* g = group.Get()) {
    g->SetAlpha(0.0f);
    JourneyUIUtil::Restart(this, fade_, JourneyUIUtil::TweenAlpha(g, 1.0f, fadeDuration));
  }
}

void JourneyNoticePopup::Close() {
  onWin = nullptr;
  onLoss = nullptr;
  JourneyUIUtil::SetActive(root.Get(), false);
}

void JourneyNoticePopup::ShowToast(const std::string& message) {
  if (!toastRoot || !toastText) return;
  toastText->SetText(message);
  JourneyUIUtil::SetActive(toastRoot.Get(), true);
  // The fade and wait need a routine, which is started only on an enabled component in an active
  // hierarchy.
  if (!Enabled() || !GetGameObject().ActiveInHierarchy()) return;
  // The fade has a handle of its own, so stopping the toast routine is not relied on to stop it; a
  // leftover fade would compete with the new one for the alpha.
  JourneyUIUtil::Stop(this, toastFade_);
  JourneyUIUtil::Stop(this, toast_);
  toast_ = StartRoutine(ToastRoutine());
}

engine::Routine JourneyNoticePopup::ToastRoutine() {
  if (toastGroup) {
    toastGroup->SetAlpha(0.0f);
    JourneyUIUtil::Restart(this, toastFade_, JourneyUIUtil::TweenAlpha(toastGroup.Get(), 1.0f, fadeDuration));
    co_await toastFade_;
  }
  // Counts unscaled frame time, so the hold doesn't depend on the game's time scale. With the
  // defaults it is 2.4, between fades of 0.15 in and 0.3 out.
  for (float waited = 0.0f; waited < toastSeconds;) {
    co_await engine::NextFrame();
    waited += engine::Time::UnscaledDeltaTime();
  }
  if (toastGroup) {
    JourneyUIUtil::Restart(this, toastFade_, JourneyUIUtil::TweenAlpha(toastGroup.Get(), 0.0f, 2.0f * fadeDuration));
    co_await toastFade_;
  }
  JourneyUIUtil::SetActive(toastRoot.Get(), false);
  toast_ = {};
}

void JourneyNoticePopup::OnDisable() {
  JourneyUIUtil::Stop(this, fade_);
  JourneyUIUtil::Stop(this, toastFade_);
  JourneyUIUtil::Stop(this, toast_);
  // An interrupted fade would otherwise leave the notice partly transparent; the toast rests at 0.
  if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(1.0f);
  if (engine::CanvasGroup* g = toastGroup.Get()) g->SetAlpha(0.0f);
}

}  // namespace game
