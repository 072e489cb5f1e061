#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class IJourneyCurrencySource;
class IJourneyProgressSource;
class JourneyHeroFighterView;
class JourneyMemoryProgress;
class JourneyNoticePopup;
class JourneySelectedFighterStoryScreen;
class JourneyStoryChaptersScreen;
class JourneyTopBar;
struct JourneyDatabase;
struct JourneyEventDefinition;
struct JourneyStoryDefinition;
struct JourneyTheme;
struct JourneyUIText;

// The story mode's entry: it builds the progress and currency sources for one visit, wires the
// two screens, the top bar, the hero view and the notice together, switches screens with a
// slide and fade, turns play requests into a launch or the integration notice, and handles back,
// exit and the keys. Progress lives in memory for the visit; nothing is saved.
class JourneyScreenController : public engine::Component {
 public:
  enum class DataMode { Preview = 0, Session = 1 };
  enum class CurrencyMode { Auto = 0, GameReadOnly = 1, Preview = 2 };
  enum class StartScreen { StoryChapters = 0, SelectedFighterStory = 1 };

  std::shared_ptr<const JourneyDatabase> database;
  std::shared_ptr<const JourneyTheme> theme;
  std::shared_ptr<const JourneyUIText> texts;
  DataMode dataMode = DataMode::Preview;
  int previewPlayerLevel = 5;
  CurrencyMode currencyMode = CurrencyMode::Auto;
  std::int64_t previewSilver = 125430;
  std::int64_t previewGold = 2680;
  std::int64_t previewAbilityPoints = 100;
  StartScreen startScreen = StartScreen::StoryChapters;
  std::string startStoryId;
  engine::Ref<JourneyTopBar> topBar;
  engine::Ref<JourneyHeroFighterView> hero;
  engine::Ref<JourneyStoryChaptersScreen> storyScreen;
  engine::Ref<JourneySelectedFighterStoryScreen> chapterScreen;
  engine::Ref<JourneyNoticePopup> notice;
  engine::Ref<engine::GameObject> dataBadge;
  engine::Ref<engine::Text> dataBadgeText;
  std::string exitSceneName = "MainMenu";
  bool allowSceneLoads = false;
  engine::Ref<engine::Component> launchHandler;  // used when it implements IJourneyLaunchHandler
  bool keyboardShortcuts = true;

  JourneyScreenController();
  ~JourneyScreenController() override;

  const IJourneyProgressSource* Progress() const;
  JourneyMemoryProgress* Memory() const { return memory_.get(); }
  const IJourneyCurrencySource* Currency() const { return currency_.get(); }
  StartScreen ActiveScreen() const { return active_; }
  const JourneyDatabase* Database() const { return database.get(); }
  const JourneyTheme* Theme() const { return theme.get(); }
  const std::shared_ptr<const JourneyTheme>& ThemeShared() const { return theme; }
  const JourneyUIText* Texts() const { return texts.get(); }
  // The text asset, or the default texts where the screens need one.
  const JourneyUIText& TextsOrDefault() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Back();
  void OpenStory(const JourneyStoryDefinition* story);
  void RefreshTopBar();
  void Reload();
  void PlayRequested(const JourneyStoryDefinition* story, int chapterIndex, int eventIndex);

 private:
  void BuildSources();
  void ReleaseProgress();
  void OnProgressChanged();
  void ShowScreen(StartScreen screen, bool animate);
  engine::Routine Transition(engine::Ref<engine::CanvasGroup> group, float direction);
  void Exit();
  void ShowNavigationNotice(const std::string& what);
  void Simulate(const std::string& storyId, const JourneyEventDefinition* ev, bool win);
  void RefreshBadge();

  std::unique_ptr<JourneyMemoryProgress> memory_;
  std::unique_ptr<IJourneyCurrencySource> currency_;
  int progressListener_ = 0;
  StartScreen active_ = StartScreen::StoryChapters;
  engine::RoutineHandle transition_;
  float storyScroll_ = 0.0f;
  std::map<std::string, std::string> lastChapterByStory_;
  std::map<std::string, float> chapterScrollByStory_;
};

}  // namespace game
