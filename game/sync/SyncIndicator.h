/*
 * Declares the component that shows the state of sync operations on screen, with its timing
 * constants, texts, template references and runtime state. Operations come in through OnBegin and
 * leave through OnEnd or OnAbandon, and the handles held in active_ are what ActiveCount counts.
 * One set of fields serves the chip, another the blocker and a third the dialog, so the three
 * parts keep separate clocks. The inline accessors just read these fields and can be called at any
 * moment without changing the display.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vector2.h"
#include "game/sync/SyncStatus.h"

namespace engine {
// Forward declarations are enough here, because the header names these types only as arguments of
// Ref and shared_ptr. Code that uses their members has to include their own headers.
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The status chip, the input blocker and the restore dialog of every server operation. Made
// from the template "UI/SyncIndicator" on the first operation and kept across scenes; driven
// only through SyncStatus. Runs on real time.
class SyncIndicator : public engine::Component {
 public:
  enum class ChipState { Hidden = 0, Waiting = 1, Busy = 2, Done = 3, Failed = 4 };

  static constexpr const char* TemplatePath = "UI/SyncIndicator";
  static constexpr float ShowDelay = 0.3f;
  static constexpr float MinVisible = 0.6f;
  static constexpr float DoneHold = 1.0f;
  static constexpr float FailedHold = 6.0f;
  static constexpr float RetryGrace = 3.0f;
  static constexpr float BlockLimit = 20.0f;
  static constexpr float RetryWait = 10.0f;
  static constexpr float FadeTime = 0.2f;
  static constexpr float SpinSpeed = 300.0f;
  static constexpr float SlideDistance = 8.0f;
  static constexpr float BarSpeed = 700.0f;
  static constexpr float CardHeight = 300.0f;
  // The card is 100 units taller with its buttons, 400 against 300, so a change to one height
  // usually needs the same change to the other.
  static constexpr float CardHeightWithButtons = 400.0f;
  static constexpr float RestoredClose = 1.2f;
  static constexpr float BackedUpClose = 2.5f;

  static constexpr const char* SavingText = "SAVING\u2026";
  static constexpr const char* LoadingText = "LOADING\u2026";
  static constexpr const char* SavedText = "SAVED";
  // The failure texts come in pairs for saving and loading, one with the tap hint and one without.
  // The hint promises a retry, so the two must not be swapped.
  static constexpr const char* NotSavedText = "NOT SAVED \u00b7 TAP TO RETRY";
  static constexpr const char* NotLoadedText = "NOT LOADED \u00b7 TAP TO RETRY";
  static constexpr const char* NotSavedNoRetryText = "NOT SAVED";
  static constexpr const char* NotLoadedNoRetryText = "NOT LOADED";
  static constexpr const char* RestoringText = "RESTORING YOUR PROGRESS";
  static constexpr const char* KeepOpenText = "KEEP THE GAME OPEN";
  static constexpr const char* RestoredText = "PROGRESS RESTORED";
  static constexpr const char* BackedUpText = "PROGRESS BACKED UP";
  static constexpr const char* BackedUpCaption =
      "THERE WAS NO SAVE ON THE SERVER YET, SO THIS DEVICE'S PROGRESS IS NOW STORED THERE";
  static constexpr const char* RestoreFailedText = "COULDN'T REACH THE SERVER";
  static constexpr const char* RestoreFailedCaption = "CHECK YOUR CONNECTION AND TRY AGAIN";

  // The indicator, made from the template on first use; nothing when the template is missing.
  static SyncIndicator* Get();
  // The indicator without making one.
  static SyncIndicator* Current();
  // Registers the template built by code under TemplatePath (once per process).
  static void RegisterTemplate();

  void OnBegin(const SyncStatus::OpHandle& op);
  void OnEnd(const SyncStatus::OpHandle& op, SyncStatus::Result result);
  void OnAbandon(const SyncStatus::OpHandle& op);

  void OnChipTapped();
  void OnDialogRetry();
  void CloseDialog();
  // Runs a retry action; a throw becomes a warning.
  static void Run(const std::function<void()>& action);

  // For tests and the frame step.
  ChipState State() const { return state_; }
  SyncStatus::Kind ChipKind() const { return chipKind_; }
  // blockedSince_ serves as both start time and flag. It begins at -1.0, and a start time of
  // exactly 0.0 still counts as up.
  bool BlockerUp() const { return blockedSince_ >= 0.0; }
  bool DialogOpen() const { return dialogOpen_; }
  std::size_t ActiveCount() const { return active_.size(); }
  static bool IsVisible(ChipState state);

  // References, set on the template.
  engine::Ref<engine::RectTransform> chip;
  engine::Ref<engine::CanvasGroup> chipGroup;
  engine::Ref<engine::RectTransform> chipIcon;
  engine::Ref<engine::Image> chipIconImage;
  engine::Ref<engine::Text> chipLabel;
  engine::Ref<engine::Button> chipTap;
  engine::Ref<engine::GameObject> blocker;
  engine::Ref<engine::CanvasGroup> dialog;
  engine::Ref<engine::RectTransform> dialogCard;
  engine::Ref<engine::Image> dialogIcon;
  engine::Ref<engine::Text> dialogTitle;
  engine::Ref<engine::Text> dialogCaption;
  engine::Ref<engine::RectTransform> dialogBar;
  engine::Ref<engine::RectTransform> dialogBarFill;
  engine::Ref<engine::GameObject> dialogButtons;
  engine::Ref<engine::Button> dialogRetry;
  engine::Ref<engine::Button> dialogClose;
  // The sprites are shared, so the indicator keeps them alive for as long as it holds these
  // pointers.
  std::shared_ptr<engine::Sprite> syncIcon;
  std::shared_ptr<engine::Sprite> doneIcon;
  std::shared_ptr<engine::Sprite> downloadIcon;
  std::shared_ptr<engine::Sprite> warningIcon;

  // Settings.
  engine::Color saveColor{0.9137255f, 0.6901961f, 0.0f, 1.0f};
  // The components are fractions of 255 in red, green, blue, alpha order: 0.52156866 is 133/255,
  // 0.7176471 is 183/255 and 0.92156863 is 235/255.
  engine::Color loadColor{0.52156866f, 0.7176471f, 0.92156863f, 1.0f};
  engine::Color doneColor{0.5921569f, 0.76862746f, 0.34901962f, 1.0f};
  engine::Color failColor{0.9372549f, 0.62352943f, 0.15294118f, 1.0f};
  engine::Vector2 topBarPosition{510.0f, -40.0f};
  engine::Vector2 fightPosition{60.0f, 60.0f};
  std::string fightScene = "MMA_GameScene";
  // Scene names are plain strings that the compiler cannot check, so a renamed scene has to be
  // renamed here and in fightScene too.
  std::vector<std::string> topBarScenes{
      "MainMenu", "Career",  "Ch_Tree",          "Club",        "Customization",
      "GoldShop", "Moves",   "MovesMultiplayer", "Multiplayer", "MultiplayerCustomization",
      "Store",    "Training"};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Place(const std::string& sceneName);
  void SetChip(ChipState next, SyncStatus::Kind kind);
  void Finish(bool showDone);
  void UpdateBlocker();
  void ReleaseLongBlock();
  bool RetryOffered() const;
  std::string Label() const;
  void OpenDialog();
  void ShowRestoreResult(SyncStatus::Result result);
  void UpdateDialog(double now, float dt);
  void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
  void RemoveChipAtOnce();
  void Abandon(const SyncStatus::OpHandle& op);

  // A list and not a single handle, because several operations may overlap.
  std::vector<SyncStatus::OpHandle> active_;
  SyncStatus::OpHandle restoreOp_;
  SyncStatus::OpHandle failedOp_;
  ChipState state_ = ChipState::Hidden;
  SyncStatus::Kind chipKind_ = SyncStatus::Kind::Save;
  // Points in time are double while frame steps are float. After about 36 hours of running, a
  // float could tell times apart only in steps of 1/64 second, too coarse for short fades.
  double stateTime_ = 0.0;
  double shownTime_ = 0.0;
  bool finishPending_ = false;
  bool finishWithDone_ = false;
  // Starts at -1.0, which lies before any time counted from startup, so no retry period is running
  // at first.
  double retryUntil_ = -1.0;
  double blockedSince_ = -1.0;
  bool dialogOpen_ = false;
  double dialogCloseAt_ = -1.0;
  bool barShown_ = false;
  engine::Vector2 basePosition_;
  float slideSign_ = 1.0f;
  float spin_ = 0.0f;
  float barX_ = 0.0f;
  int sceneListener_ = 0;
};

}  // namespace game
