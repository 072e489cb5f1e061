/*
 * Shows the state of sync runs as a small chip and, for a restore, as a dialog. OnBegin, OnEnd and
 * OnAbandon take operations in, keep active_, failedOp_ and restoreOp_ current, and move the chip
 * through SetChip. Update drives what depends on time: the delay before the chip shows, its
 * shortest and longest stays, the release of a long input block, the fades and the dialog's
 * closing. A retry is a function carried by the operation, run when the player taps the chip or
 * the dialog's button.
 */
#include "game/sync/SyncIndicator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sync/SyncLog.h"

namespace game {

namespace {

// The indicator of one engine (kept across scenes) and whether its template was missing.
struct IndicatorState {
  // Held as a Ref, so that Get makes a new indicator when the old one has been destroyed.
  engine::Ref<SyncIndicator> instance;
  // Remembers a failed load, so that later calls neither repeat it nor log the warning again.
  bool templateMissing = false;
};

IndicatorState& Shared() {
  return engine::Engine::CurrentService<IndicatorState>();
}

// Real time rather than game time, so a paused or slowed game does not hold up the timers. Update
// pairs it with the unscaled frame time for the same reason.
double Now() {
  return engine::Time::RealtimeSinceStartup();
}

// An alpha moved toward shown (1) or hidden (0) by one frame of a FadeTime fade.
float Fade(float alpha, bool shown, float dt) {
  const float target = shown ? 1.0f : 0.0f;
  const float step = dt / SyncIndicator::FadeTime;
  // The min and max stop the last step at the target: 0.95 with a step of 0.1 gives 1, not 1.05.
  return alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
}

// BuildTemplate reads the RectTransform added here back from several children without a null test.
engine::GameObject* Child(engine::GameObject& parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  child->AddComponent<engine::RectTransform>();
  return child;
}

// The template: chip (icon, label, tap target), blocker, dialog (card, icon, texts, bar,
// buttons). Sizes are the look's own; only the references bind.
void BuildTemplate(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  engine::GameObject* chip = Child(root, "Chip");
  chip->GetComponent<engine::RectTransform>()->SetSizeDelta({220, 44});
  chip->AddComponent<engine::CanvasGroup>();
  engine::GameObject* icon = Child(*chip, "Icon");
  icon->AddComponent<engine::Image>();
  engine::GameObject* label = Child(*chip, "Label");
  label->AddComponent<engine::Text>();
  engine::GameObject* tap = Child(*chip, "Tap");
  tap->AddComponent<engine::Image>();
  tap->AddComponent<engine::Button>();
  engine::GameObject* blocker = Child(root, "Blocker");
  blocker->AddComponent<engine::Image>();
  engine::GameObject* dialog = Child(root, "Dialog");
  dialog->AddComponent<engine::CanvasGroup>();
  engine::GameObject* card = Child(*dialog, "Card");
  engine::GameObject* dialogIcon = Child(*card, "Icon");
  dialogIcon->AddComponent<engine::Image>();
  Child(*card, "Title")->AddComponent<engine::Text>();
  Child(*card, "Caption")->AddComponent<engine::Text>();
  engine::GameObject* bar = Child(*card, "Bar");
  // UpdateDialog reads this width and the fill's below: 400 + 120 makes one pass of the fill 520
  // long.
  bar->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 8});
  engine::GameObject* fill = Child(*bar, "Fill");
  fill->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 8});
  engine::GameObject* buttons = Child(*card, "Buttons");
  engine::GameObject* retry = Child(*buttons, "Retry");
  retry->AddComponent<engine::Image>();
  retry->AddComponent<engine::Button>();
  engine::GameObject* close = Child(*buttons, "Close");
  close->AddComponent<engine::Image>();
  close->AddComponent<engine::Button>();

  SyncIndicator* indicator = root.AddComponent<SyncIndicator>();
  indicator->chip = chip->GetComponent<engine::RectTransform>();
  indicator->chipGroup = chip->GetComponent<engine::CanvasGroup>();
  indicator->chipIcon = icon->GetComponent<engine::RectTransform>();
  indicator->chipIconImage = icon->GetComponent<engine::Image>();
  indicator->chipLabel = label->GetComponent<engine::Text>();
  indicator->chipTap = tap->GetComponent<engine::Button>();
  indicator->blocker = blocker;
  indicator->dialog = dialog->GetComponent<engine::CanvasGroup>();
  indicator->dialogCard = card->GetComponent<engine::RectTransform>();
  indicator->dialogIcon = dialogIcon->GetComponent<engine::Image>();
  // Title and Caption were created without keeping a pointer, so they are found by name, and the
  // names have to match those used above.
  indicator->dialogTitle = card->GetTransform().Find("Title")->GetGameObject().GetComponent<engine::Text>();
  indicator->dialogCaption = card->GetTransform().Find("Caption")->GetGameObject().GetComponent<engine::Text>();
  indicator->dialogBar = bar->GetComponent<engine::RectTransform>();
  indicator->dialogBarFill = fill->GetComponent<engine::RectTransform>();
  indicator->dialogButtons = buttons;
  indicator->dialogRetry = retry->GetComponent<engine::Button>();
  indicator->dialogClose = close->GetComponent<engine::Button>();
}

}  // namespace

// Waiting does not count as visible, so a run that ends within the show delay passes without the
// chip flashing up.
bool SyncIndicator::IsVisible(ChipState state) {
  return state == ChipState::Busy || state == ChipState::Done || state == ChipState::Failed;
}

void SyncIndicator::RegisterTemplate() {
  // This flag is shared by the whole process, while IndicatorState belongs to one engine.
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::Resources::RegisterTemplate(TemplatePath, &BuildTemplate);
}

SyncIndicator* SyncIndicator::Get() {
  IndicatorState& state = Shared();
  if (SyncIndicator* existing = state.instance.Get()) return existing;
  if (state.templateMissing) return nullptr;
  RegisterTemplate();
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(TemplatePath);
  SyncIndicator* fromTemplate = original != nullptr ? original->GetComponent<SyncIndicator>() : nullptr;
  if (fromTemplate == nullptr) {
    state.templateMissing = true;
    engine::Log::Warning("SyncIndicator: Resources/UI/SyncIndicator is missing, sync runs have no indicator");
    return nullptr;
  }
  engine::GameObject* copy = engine::Object::Instantiate(original);
  copy->SetName(original->Name());
  // A scene change would otherwise destroy the copy, and with it the record of operations still
  // running.
  engine::SceneManager::DontDestroyOnLoad(copy);
  state.instance = copy->GetComponent<SyncIndicator>();
  return state.instance.Get();
}

// Unlike Get, this creates nothing, so the result is null until Get has made an indicator.
SyncIndicator* SyncIndicator::Current() {
  return Shared().instance.Get();
}

void SyncIndicator::Awake() {
  // The listeners hold a Ref and test it, so a click that arrives after the indicator is destroyed
  // does nothing. The parts are tested one by one because a template may leave some of them out.
  if (chipTap)
    chipTap->OnClick().AddListener([self = engine::Ref<SyncIndicator>(this)] {
      if (self) self->OnChipTapped();
    });
  if (dialogRetry)
    dialogRetry->OnClick().AddListener([self = engine::Ref<SyncIndicator>(this)] {
      if (self) self->OnDialogRetry();
    });
  if (dialogClose)
    dialogClose->OnClick().AddListener([self = engine::Ref<SyncIndicator>(this)] {
      if (self) self->CloseDialog();
    });
  if (chipGroup) chipGroup->SetAlpha(0.0f);
  if (chip) chip->GetGameObject().SetActive(false);
  if (chipTap) chipTap->GetGameObject().SetActive(false);
  if (blocker) blocker->SetActive(false);
  if (dialog) {
    dialog->SetAlpha(0.0f);
    dialog->GetGameObject().SetActive(false);
  }
  // The indicator can be created in the middle of a scene whose load event it has missed, so it
  // takes its place now instead of waiting for the next one.
  Place(engine::SceneManager::ActiveSceneName());
}

void SyncIndicator::OnEnable() {
  engine::Ref<SyncIndicator> self(this);
  sceneListener_ =
      engine::SceneManager::AddSceneLoadedListener([self](const engine::Scene& scene, engine::LoadSceneMode mode) {
        if (self) self->OnSceneLoaded(scene, mode);
      });
}

void SyncIndicator::OnDisable() {
  if (sceneListener_ != 0) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
  // 0 stands for no listener, so disabling twice does not remove one twice.
  sceneListener_ = 0;
}

void SyncIndicator::Place(const std::string& sceneName) {
  if (!chip) return;
  // Anchors at 0,0 pin the chip to the lower left corner, those at 0,1 to the upper left.
  // slideSign_ reverses the slide that Update adds during a fade, so both places can share one
  // SlideDistance.
  if (sceneName == fightScene) {
    chip->SetAnchorMin({0, 0});
    chip->SetAnchorMax({0, 0});
    chip->SetPivot({0, 0});
    basePosition_ = fightPosition;
    slideSign_ = -1.0f;
  } else {
    chip->SetAnchorMin({0, 1});
    chip->SetAnchorMax({0, 1});
    chip->SetPivot({0, 0.5f});
    basePosition_ = topBarPosition;
    slideSign_ = 1.0f;
  }
  chip->SetAnchoredPosition(basePosition_);
}

// An operation may fail without carrying a retry. The chip then reports the failure but offers no
// tap.
bool SyncIndicator::RetryOffered() const {
  return failedOp_ != nullptr && static_cast<bool>(failedOp_->retry);
}

std::string SyncIndicator::Label() const {
  const bool save = chipKind_ == SyncStatus::Kind::Save;
  switch (state_) {
    case ChipState::Busy:
      return save ? SavingText : LoadingText;
    case ChipState::Done:
      return SavedText;
    case ChipState::Failed:
      if (RetryOffered()) return save ? NotSavedText : NotLoadedText;
      return save ? NotSavedNoRetryText : NotLoadedNoRetryText;
    default:
      return "";
  }
}

// Set failedOp_ before moving to Failed, because the tap target and the label both ask
// RetryOffered. Even a call that keeps the state restarts stateTime_ and drops a pending finish,
// so a new operation that sets Busy again cancels the hiding planned for the one before.
void SyncIndicator::SetChip(ChipState next, SyncStatus::Kind kind) {
  const ChipState previous = state_;
  state_ = next;
  chipKind_ = kind;
  stateTime_ = Now();
  finishPending_ = false;
  if (chipTap) chipTap->GetGameObject().SetActive(next == ChipState::Failed && RetryOffered());
  if (IsVisible(next)) {
    // Counts from the moment the chip comes into view. A change between visible states leaves it
    // alone, so MinVisible measures the whole stay and not the last state.
    if (!IsVisible(previous)) shownTime_ = Now();
    if (chip) chip->GetGameObject().SetActive(true);
    const bool save = kind == SyncStatus::Kind::Save;
    if (chipIconImage) {
      switch (next) {
        case ChipState::Busy:
          chipIconImage->SetSprite(syncIcon);
          chipIconImage->SetColor(save ? saveColor : loadColor);
          break;
        case ChipState::Done:
          chipIconImage->SetSprite(doneIcon);
          chipIconImage->SetColor(doneColor);
          break;
        default:
          chipIconImage->SetSprite(warningIcon);
          chipIconImage->SetColor(failColor);
          break;
      }
    }
    if (chipLabel) chipLabel->SetText(Label());
    // Busy leaves the icon at whatever angle it had reached, so the still icons are set upright
    // again.
    if (next != ChipState::Busy && chipIcon) chipIcon->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (next != previous) SyncLog::Ui("chip " + Label());
  } else if (IsVisible(previous)) {
    // The object stays active here, because Update still has to fade it out before switching it
    // off.
    SyncLog::Ui("chip hidden");
  }
}

// A run that has not been shown yet ends unseen, even if Done was asked for. A Busy chip stays for
// at least MinVisible, so an early end is noted here and carried out by Update. Done and Failed
// are left to run out their own hold times.
void SyncIndicator::Finish(bool showDone) {
  switch (state_) {
    case ChipState::Hidden:
    case ChipState::Waiting:
      SetChip(ChipState::Hidden, chipKind_);
      break;
    case ChipState::Busy:
      if (Now() - shownTime_ < MinVisible) {
        finishPending_ = true;
        finishWithDone_ = showDone;
      } else {
        SetChip(showDone ? ChipState::Done : ChipState::Hidden, chipKind_);
      }
      break;
    default:
      break;
  }
}

void SyncIndicator::OnBegin(const SyncStatus::OpHandle& op) {
  if (op == nullptr) return;
  // A new operation ends the grace period that a Retrying result started, since it may be the
  // retry itself.
  retryUntil_ = -1.0;
  if (op->kind == SyncStatus::Kind::Restore) {
    // A restore is shown by the dialog alone, so it stays out of active_ and the chip is put away.
    restoreOp_ = op;
    OpenDialog();
    SetChip(ChipState::Hidden, chipKind_);
    return;
  }
  active_.push_back(op);
  UpdateBlocker();
  // A second operation during Waiting changes nothing, so the delay still counts from the first. A
  // chip already in view goes straight to Busy without a new delay.
  if (state_ == ChipState::Hidden) {
    SetChip(ChipState::Waiting, op->kind);
  } else if (state_ != ChipState::Waiting) {
    SetChip(ChipState::Busy, op->kind);
  }
}

void SyncIndicator::OnEnd(const SyncStatus::OpHandle& op, SyncStatus::Result result) {
  if (op == nullptr) return;
  if (op == restoreOp_) {
    ShowRestoreResult(result);
    return;
  }
  auto it = std::find(active_.begin(), active_.end(), op);
  // An operation that is no longer listed, for example one abandoned earlier, changes nothing when
  // it ends.
  if (it == active_.end()) return;
  active_.erase(it);
  UpdateBlocker();
  // A failure is shown at once, even while other operations are still running.
  if (result == SyncStatus::Result::Failed) {
    failedOp_ = op;
    SetChip(ChipState::Failed, op->kind);
    return;
  }
  const bool success = result == SyncStatus::Result::Ok || result == SyncStatus::Result::Created;
  bool wasFailed = false;
  // An operation can be in failedOp_ and still end well, because ReleaseLongBlock marks a running
  // one as failed. Its late success then replaces the failure with Done.
  if (success && op == failedOp_) {
    failedOp_ = nullptr;
    wasFailed = true;
  }
  // The chip keeps its state until the last running operation has ended.
  if (!active_.empty()) return;
  if (result == SyncStatus::Result::Retrying) {
    // The chip stays up for RetryGrace so that it does not blink between two attempts. If no new
    // operation begins by then, Update finishes the run.
    retryUntil_ = Now() + RetryGrace;
    return;
  }
  if (success && wasFailed) {
    SetChip(ChipState::Done, op->kind);
    return;
  }
  // Done is for a save that went well. A load, or a result such as Rejected, ends without it.
  Finish(success && op->kind == SyncStatus::Kind::Save);
}

void SyncIndicator::OnAbandon(const SyncStatus::OpHandle& op) {
  if (op == nullptr) return;
  if (op == restoreOp_) {
    CloseDialog();
    return;
  }
  Abandon(op);
}

void SyncIndicator::Abandon(const SyncStatus::OpHandle& op) {
  auto it = std::find(active_.begin(), active_.end(), op);
  if (it == active_.end()) return;
  active_.erase(it);
  UpdateBlocker();
  if (failedOp_ == op) failedOp_ = nullptr;
  // Hides a chip that reports progress, without waiting for MinVisible. Done and Failed stay until
  // their hold times are over.
  if (active_.empty() && (state_ == ChipState::Waiting || state_ == ChipState::Busy)) {
    SetChip(ChipState::Hidden, chipKind_);
  }
}

void SyncIndicator::UpdateBlocker() {
  const bool up = std::any_of(active_.begin(), active_.end(), [](const auto& op) { return op->blocksInput; });
  // Set when the block goes up and kept while any blocking operation remains, so overlapping
  // operations share one time limit instead of extending it. A value of -1 means input is not
  // blocked.
  if (up && blockedSince_ < 0.0) blockedSince_ = Now();
  if (!up) blockedSince_ = -1.0;
  if (blocker) blocker->SetActive(up);
}

void SyncIndicator::ReleaseLongBlock() {
  // The flag is cleared in the operations themselves; otherwise the next UpdateBlocker would raise
  // the blocker again for the same ones.
  for (const auto& op : active_) op->blocksInput = false;
  UpdateBlocker();
  SyncLog::Ui("taps released after " + engine::Log::Format("{0}", BlockLimit) + "s");
  if (!active_.empty()) {
    // The oldest operation is shown as failed but stays in active_, so its real end still reaches
    // OnEnd.
    failedOp_ = active_.front();
    SetChip(ChipState::Failed, failedOp_->kind);
  }
}

void SyncIndicator::OnChipTapped() {
  // Taken out and the chip hidden before the retry runs, because the retry may begin a new
  // operation at once, and OnBegin should then find a clean state. In the other order, the hiding
  // here would wipe out the new operation's chip.
  SyncStatus::OpHandle taken = std::move(failedOp_);
  failedOp_ = nullptr;
  SetChip(ChipState::Hidden, chipKind_);
  SyncLog::Ui("chip tapped: retry");
  if (taken != nullptr && taken->retry) Run(taken->retry);
}

// Exceptions from a retry stop here, as they would otherwise travel up into the code that
// delivered the click.
void SyncIndicator::Run(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Warning("SyncIndicator retry failed: {0}", e.what());
  } catch (...) {
    engine::Log::Warning("SyncIndicator retry failed: unknown exception");
  }
}

// Also brings a failed dialog back to its working look, so it has to undo whatever
// ShowRestoreResult changes: icon, texts, bar, buttons, height and closing time.
void SyncIndicator::OpenDialog() {
  dialogOpen_ = true;
  dialogCloseAt_ = -1.0;
  if (dialog) {
    dialog->GetGameObject().SetActive(true);
    dialog->SetBlocksRaycasts(true);
  }
  if (dialogIcon) {
    dialogIcon->SetSprite(downloadIcon);
    dialogIcon->SetColor(loadColor);
  }
  if (dialogTitle) dialogTitle->SetText(RestoringText);
  if (dialogCaption) dialogCaption->SetText(KeepOpenText);
  barShown_ = true;
  if (dialogBar) dialogBar->GetGameObject().SetActive(true);
  if (dialogButtons) dialogButtons->SetActive(false);
  if (dialogCard) dialogCard->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, CardHeight);
  SyncLog::Ui(std::string("dialog ") + RestoringText);
}

void SyncIndicator::ShowRestoreResult(SyncStatus::Result result) {
  auto show = [this](const engine::Color& color, const std::shared_ptr<engine::Sprite>& icon, const char* title,
                     const char* caption) {
    if (dialogIcon) {
      dialogIcon->SetSprite(icon);
      dialogIcon->SetColor(color);
    }
    if (dialogTitle) dialogTitle->SetText(title);
    if (dialogCaption) dialogCaption->SetText(caption);
    barShown_ = false;
    if (dialogBar) dialogBar->GetGameObject().SetActive(false);
    SyncLog::Ui(std::string("dialog ") + title);
  };
  // Ok and Created set a time to close by themselves, while Failed sets none and offers the
  // buttons. Retrying leaves the dialog as it is, with the bar still moving for the next attempt.
  // Other results close it without a message.
  switch (result) {
    case SyncStatus::Result::Ok:
      show(doneColor, doneIcon, RestoredText, "");
      dialogCloseAt_ = Now() + RestoredClose;
      break;
    case SyncStatus::Result::Created:
      show(doneColor, doneIcon, BackedUpText, BackedUpCaption);
      dialogCloseAt_ = Now() + BackedUpClose;
      break;
    case SyncStatus::Result::Failed:
      show(failColor, warningIcon, RestoreFailedText, RestoreFailedCaption);
      if (dialogButtons) dialogButtons->SetActive(true);
      if (dialogCard) dialogCard->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, CardHeightWithButtons);
      break;
    case SyncStatus::Result::Retrying:
      break;
    default:
      CloseDialog();
      break;
  }
}

void SyncIndicator::OnDialogRetry() {
  // Copied rather than moved, because restoreOp_ is compared with it after the retry has run.
  SyncStatus::OpHandle taken = restoreOp_;
  OpenDialog();
  SyncLog::Ui("dialog: try again");
  if (taken != nullptr && taken->retry) {
    Run(taken->retry);
    // A retry that begins a new restore replaces restoreOp_ through OnBegin. If the old one is
    // still there, nothing has started yet, and the dialog closes after RetryWait unless a restore
    // begins first, whose OpenDialog clears this time.
    if (restoreOp_ == taken) dialogCloseAt_ = Now() + RetryWait;
  } else {
    CloseDialog();
  }
}

// Lets taps through at once, while UpdateDialog fades the dialog out and then switches it off.
// With restoreOp_ cleared, a late end of that restore matches nothing in OnEnd and is ignored.
void SyncIndicator::CloseDialog() {
  if (dialogOpen_) SyncLog::Ui("dialog closed");
  dialogOpen_ = false;
  restoreOp_ = nullptr;
  dialogCloseAt_ = -1.0;
  if (dialog) dialog->SetBlocksRaycasts(false);
}

// Skips the fade, so a message from the old scene is not seen fading out in the new one.
void SyncIndicator::RemoveChipAtOnce() {
  failedOp_ = nullptr;
  SetChip(ChipState::Hidden, chipKind_);
  if (chipGroup) chipGroup->SetAlpha(0.0f);
  if (chip) chip->GetGameObject().SetActive(false);
}

void SyncIndicator::OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode) {
  // A scene loaded on top of the current one leaves the chip and dialog alone.
  if (mode != engine::LoadSceneMode::Single) return;
  Place(scene.name);
  const bool topBar = std::find(topBarScenes.begin(), topBarScenes.end(), scene.name) != topBarScenes.end();
  // Failed goes with any such scene change, and Done stays if the new scene is in topBarScenes.
  // Busy carries on, since its operations are still running.
  if (state_ == ChipState::Failed || (state_ == ChipState::Done && !topBar)) RemoveChipAtOnce();
  if (dialogOpen_) CloseDialog();
}

void SyncIndicator::Update() {
  const double now = Now();
  const float dt = engine::Time::UnscaledDeltaTime();
  // Runs backwards because Abandon erases from active_: with three entries, removing index 1
  // shifts just the one that was at 2, which has been checked already.
  for (std::size_t i = active_.size(); i-- > 0;) {
    if (i < active_.size() && active_[i]->OwnerGone()) Abandon(active_[i]);
  }
  if (blockedSince_ >= 0.0 && now - blockedSince_ >= BlockLimit) ReleaseLongBlock();
  if (retryUntil_ >= 0.0 && now >= retryUntil_) {
    retryUntil_ = -1.0;
    if (active_.empty()) Finish(false);
  }
  switch (state_) {
    case ChipState::Waiting:
      if (now - stateTime_ >= ShowDelay) SetChip(ChipState::Busy, chipKind_);
      break;
    case ChipState::Busy:
      spin_ -= dt * SpinSpeed;
      if (chipIcon) chipIcon->GetTransform().SetLocalEulerAngles({0, 0, spin_});
      if (finishPending_ && now - shownTime_ >= MinVisible) {
        SetChip(finishWithDone_ ? ChipState::Done : ChipState::Hidden, chipKind_);
      }
      break;
    case ChipState::Done:
      if (now - stateTime_ >= DoneHold) SetChip(ChipState::Hidden, chipKind_);
      break;
    case ChipState::Failed:
      // An unused retry expires together with the chip.
      if (now - stateTime_ >= FailedHold) {
        failedOp_ = nullptr;
        SetChip(ChipState::Hidden, chipKind_);
      }
      break;
    default:
      break;
  }
  if (chip && chip->GetGameObject().ActiveSelf() && chipGroup) {
    const float alpha = Fade(chipGroup->Alpha(), IsVisible(state_), dt);
    chipGroup->SetAlpha(alpha);
    // The slide follows the fade: at alpha 0.25 the chip is three quarters of SlideDistance away
    // from its place, and at 1 it has arrived.
    chip->SetAnchoredPosition(basePosition_ + engine::Vector2(0, (1.0f - alpha) * SlideDistance * slideSign_));
    if (!IsVisible(state_) && alpha <= 0.0f) chip->GetGameObject().SetActive(false);
  }
  UpdateDialog(now, dt);
}

void SyncIndicator::UpdateDialog(double now, float dt) {
  // A value of -1 means no closing time is set; without the first test such a dialog would close
  // at once.
  if (dialogCloseAt_ >= 0.0 && now >= dialogCloseAt_) CloseDialog();
  if (!dialog || !dialog->GetGameObject().ActiveSelf()) return;
  const float alpha = Fade(dialog->Alpha(), dialogOpen_, dt);
  dialog->SetAlpha(alpha);
  // Switched off after the fade has finished, so that closing stays visible as a fade.
  if (!dialogOpen_ && alpha <= 0.0f) {
    dialog->GetGameObject().SetActive(false);
    return;
  }
  if (barShown_ && dialogBar && dialogBarFill) {
    const float w = dialogBarFill->SizeDelta().x;
    const float t = dialogBar->SizeDelta().x;
    const float span = w + t;
    if (span > 0.0f) {
      barX_ += dt * BarSpeed;
      // Takes off whole passes, so a long frame cannot carry the fill far beyond the bar: with a
      // span of 520, 1100 becomes 60. The clamp below catches what rounding may leave outside.
      barX_ -= std::floor(barX_ / span) * span;
      barX_ = std::clamp(barX_, 0.0f, span);
      // Subtracting the fill's width lets a pass start before the bar: with widths 120 and 400 the
      // position runs from -120 to 400 and then starts over.
      dialogBarFill->SetAnchoredPosition({barX_ - w, 0});
    }
  }
}

}  // namespace game
