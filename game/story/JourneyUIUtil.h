#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct JourneyRequirement;
struct JourneyRewardDefinition;
struct JourneyTheme;
struct JourneyUIText;

// Shared helpers of the story screens: null-safe setters, strict formatting, lock and reward
// texts, and four small tweens on unscaled time with their ease-out.
class JourneyUIUtil {
 public:
  static void SetText(engine::Text* text, const std::string& value);
  static void SetActive(engine::Component* component, bool active);
  static void SetActive(engine::GameObject* object, bool active);

  // "" for an empty pattern; the pattern itself when it is malformed.
  static std::string Format(const std::string& pattern, const std::string& a);
  static std::string Format(const std::string& pattern, const std::string& a, const std::string& b);
  static std::string Format(const std::string& pattern, long long a);

  static std::string FormatRequirement(const JourneyRequirement& requirement, const JourneyUIText* texts);
  static std::string RewardAmountText(const JourneyRewardDefinition* reward, const JourneyTheme* theme);
  // Currencies merged by type, other rewards once per type and item, in first-seen order.
  static std::vector<std::shared_ptr<JourneyRewardDefinition>> AggregateForPreview(
      const std::vector<std::shared_ptr<JourneyRewardDefinition>>& rewards);

  static engine::Routine TweenScale(engine::Ref<engine::Transform> transform, engine::Vector3 to, float duration);
  static engine::Routine TweenAlpha(engine::Ref<engine::CanvasGroup> group, float to, float duration);
  static engine::Routine TweenColor(engine::Ref<engine::Graphic> graphic, engine::Color to, float duration);
  static engine::Routine TweenAnchoredPosition(engine::Ref<engine::RectTransform> rt, engine::Vector2 to,
                                               float duration);
  static float EaseOut(float x);

  // Runs `routine` on the host in place of the one held in `handle`; on a host that is not
  // active and enabled it runs at once to its end (at most 65 steps), tweens snapping.
  static void Restart(engine::Component* host, engine::RoutineHandle& handle, engine::Routine routine);
  static void Stop(engine::Component* host, engine::RoutineHandle& handle);
  // On only while Restart steps a routine at once.
  static bool Snapping();
  // The eased run of one tween: `begin` reads the start value when the routine starts and gives
  // the setter of the eased fraction (1 at the end); `alive` tells whether the target is there.
  static engine::Routine Ease(std::function<bool()> alive, std::function<std::function<void(float)>()> begin,
                              float duration);
};

}  // namespace game
