/*
 * Gives the story screens their lock and reward texts, null-tolerant setters and eased tweens. A
 * tween method wraps a getter and a setter in Tween, which goes through Ease to the TweenRunner
 * service. That service also holds the snapping flag, raised by Restart while it steps a routine
 * on a host that cannot run it, so that the tweens inside jump to their end. Callers keep one
 * RoutineHandle per animation and hand it to Restart or Stop, so a new run replaces the old one.
 */
#include "game/story/JourneyUIUtil.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/data/CompositeFormat.h"
#include "engine/data/Utf8Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyProgressRules.h"
#include "game/story/JourneyRewardDefinition.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIText.h"

namespace game {

namespace {

// Per-engine: whether a routine is being stepped at once, and the runner of every tween (the
// tweens are member routines of it).
struct TweenRunner {
  // Run reads this once, at the start of a tween, so raising it does not cut short a tween that is
  // already waiting for frames.
  bool snapping = false;

  engine::Routine Run(std::function<bool()> alive, std::function<std::function<void(float)>()> begin, float duration);
};

// One value is applied per waited frame. With a duration of 1 and frames of 0.25 seconds, the
// first applies EaseOut(0.25), about 0.578, and the fourth ends the loop and applies exactly 1.
engine::Routine TweenRunner::Run(std::function<bool()> alive, std::function<std::function<void(float)>()> begin,
                                 float duration) {
  // Checked before begin, which reads the start value through the target.
  if (!alive()) co_return;
  const std::function<void(float)> apply = begin();
  // No frame is awaited on this path, so a snapped tween or one without a positive duration
  // finishes in the step that starts it.
  if (duration <= 0.0f || snapping) {
    apply(1.0f);
    co_return;
  }
  float elapsed = 0.0f;
  while (true) {
    co_await engine::NextFrame();
    // The target may have gone during the wait, so it is checked again before the setter touches
    // it.
    if (!alive()) co_return;
    elapsed += engine::Time::UnscaledDeltaTime();
    if (elapsed >= duration) break;
    apply(JourneyUIUtil::EaseOut(elapsed / duration));
  }
  apply(1.0f);
}

float Lerp(float a, float b, float k) {
  return a + (b - a) * k;
}
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float k) {
  return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k)};
}
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float k) {
  return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k)};
}
engine::Color Lerp(engine::Color a, engine::Color b, float k) {
  return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}

// A tween of one value from its current one to `to`.
template <class V>
engine::Routine Tween(std::function<bool()> alive, std::function<V()> get, std::function<void(V)> set, V to,
                      float duration) {
  return JourneyUIUtil::Ease(
      alive,
      [get, set, to]() -> std::function<void(float)> {
        // Read when the routine starts, so a tween that replaces a half-finished one goes on from
        // the value now shown.
        const V from = get();
        // At the end `to` itself is written, since the interpolated sum could miss it by a
        // rounding error.
        return [from, set, to](float k) { set(k >= 1.0f ? to : Lerp(from, to, k)); };
      },
      duration);
}

}  // namespace

engine::Routine JourneyUIUtil::Ease(std::function<bool()> alive, std::function<std::function<void(float)>()> begin,
                                    float duration) {
  return engine::Engine::CurrentService<TweenRunner>().Run(std::move(alive), std::move(begin), duration);
}

void JourneyUIUtil::SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void JourneyUIUtil::SetActive(engine::Component* component, bool active) {
  if (component != nullptr) SetActive(&component->GetGameObject(), active);
}

void JourneyUIUtil::SetActive(engine::GameObject* object, bool active) {
  // An object already in the wanted state is left alone, so repeated refreshes do not switch it
  // again.
  if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

std::string JourneyUIUtil::Format(const std::string& pattern, const std::string& a) {
  if (pattern.empty()) return "";
  return engine::CompositeFormat::Format(pattern, {a}).value_or(pattern);
}

std::string JourneyUIUtil::Format(const std::string& pattern, const std::string& a, const std::string& b) {
  if (pattern.empty()) return "";
  return engine::CompositeFormat::Format(pattern, {a, b}).value_or(pattern);
}

std::string JourneyUIUtil::Format(const std::string& pattern, long long a) {
  // The number goes in as plain digits without grouping: 1500 fills the placeholder as "1500".
  return Format(pattern, std::to_string(a));
}

std::string JourneyUIUtil::FormatRequirement(const JourneyRequirement& r, const JourneyUIText* texts) {
  // The override is tried first, so it is returned even when there are no texts.
  if (!r.overrideText.empty()) return r.overrideText;
  if (texts == nullptr) return "";
  switch (r.type) {
    case JourneyUnlockType::AfterStory:
      return r.number > 0 ? Format(texts->requireStory, r.number)
                          : Format(texts->requireStory, engine::Utf8Text::ToUpperInvariant(r.title));
    case JourneyUnlockType::AfterChapter:
      // A chapter of another story needs that story's title as well, because the number alone
      // would read as a chapter of the current one.
      return r.otherStory ? Format(texts->requireOtherStoryChapter, engine::Utf8Text::ToUpperInvariant(r.title),
                                   std::to_string(r.number))
                          : Format(texts->requireChapter, r.number);
    case JourneyUnlockType::PlayerLevel:
      return Format(texts->requireLevel, r.playerLevel);
    case JourneyUnlockType::LockedManually:
      return texts->requireManual;
    default:
      return texts->locked;
  }
}

// A label wins over the amount. A currency shows its amount even when it is 0, while another
// reward shows one only above 1: 3 gives "x3" and 1 gives "".
std::string JourneyUIUtil::RewardAmountText(const JourneyRewardDefinition* reward, const JourneyTheme* theme) {
  if (reward == nullptr) return "";
  if (!reward->label.empty()) return reward->label;
  if (reward->IsCurrency()) {
    return theme != nullptr ? theme->FormatNumber(reward->amount) : std::to_string(reward->amount);
  }
  return reward->amount > 1 ? "x" + std::to_string(reward->amount) : "";
}

// Silver 100, item A, Silver 50 and item A again come out as Silver 150 and item A. Currency sums
// go into new objects, so the definitions passed in keep their amounts; other rewards are shared
// with the input.
std::vector<std::shared_ptr<JourneyRewardDefinition>> JourneyUIUtil::AggregateForPreview(
    const std::vector<std::shared_ptr<JourneyRewardDefinition>>& rewards) {
  std::vector<std::shared_ptr<JourneyRewardDefinition>> out;
  // These raw pointers stay valid while `out` grows, because it moves the shared pointers and not
  // the objects they own.
  std::map<JourneyRewardType, JourneyRewardDefinition*> currencies;
  std::map<std::string, bool> seen;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    if (reward->IsCurrency()) {
      JourneyRewardDefinition*& merged = currencies[reward->type];
      if (merged == nullptr) {
        auto made = std::make_shared<JourneyRewardDefinition>();
        // The merged entry takes its id, icon and claim rule from the first reward of the type;
        // later ones add only their amount.
        made->id = reward->id;
        made->type = reward->type;
        made->iconOverride = reward->iconOverride;
        made->claimRule = reward->claimRule;
        made->amount = 0;
        merged = made.get();
        out.push_back(std::move(made));
      }
      // A negative amount counts as 0, so it cannot lower the sum.
      merged->amount += std::max(reward->amount, 0);
      continue;
    }
    // The type is part of the key, so the same item id under two types is kept twice.
    const std::string key = JourneyEnumText(reward->type) + ":" + reward->itemId;
    if (seen.emplace(key, true).second) out.push_back(reward);
  }
  return out;
}

// Cubic ease-out that starts fast and slows down: 0.5 gives 1 - 0.125 = 0.875. Input outside 0 to
// 1 is clamped.
float JourneyUIUtil::EaseOut(float x) {
  const float t = 1.0f - std::clamp(x, 0.0f, 1.0f);
  return 1.0f - t * t * t;
}

// The getter and setter use the Ref unchecked; they rely on Run asking the first lambda just
// before it calls them.
engine::Routine JourneyUIUtil::TweenScale(engine::Ref<engine::Transform> transform, engine::Vector3 to,
                                          float duration) {
  return Tween<engine::Vector3>([transform] { return transform.Get() != nullptr; },
                                [transform] { return transform->LocalScale(); },
                                [transform](engine::Vector3 v) { transform->SetLocalScale(v); }, to, duration);
}

engine::Routine JourneyUIUtil::TweenAlpha(engine::Ref<engine::CanvasGroup> group, float to, float duration) {
  return Tween<float>([group] { return group.Get() != nullptr; }, [group] { return group->Alpha(); },
                      [group](float v) { group->SetAlpha(v); }, to, duration);
}

engine::Routine JourneyUIUtil::TweenColor(engine::Ref<engine::Graphic> graphic, engine::Color to, float duration) {
  return Tween<engine::Color>([graphic] { return graphic.Get() != nullptr; }, [graphic] { return graphic->GetColor(); },
                              [graphic](engine::Color v) { graphic->SetColor(v); }, to, duration);
}

engine::Routine JourneyUIUtil::TweenAnchoredPosition(engine::Ref<engine::RectTransform> rt, engine::Vector2 to,
                                                     float duration) {
  return Tween<engine::Vector2>([rt] { return rt.Get() != nullptr; }, [rt] { return rt->AnchoredPosition(); },
                                [rt](engine::Vector2 v) { rt->SetAnchoredPosition(v); }, to, duration);
}

bool JourneyUIUtil::Snapping() {
  return engine::Engine::CurrentService<TweenRunner>().snapping;
}

// The handle is cleared even without a host, and an id of 0 means that it holds no routine.
void JourneyUIUtil::Stop(engine::Component* host, engine::RoutineHandle& handle) {
  if (host != nullptr && handle.Id() != 0) host->StopRoutine(handle);
  handle = {};
}

void JourneyUIUtil::Restart(engine::Component* host, engine::RoutineHandle& handle, engine::Routine routine) {
  // Without a host the routine is dropped unrun and the handle keeps what it held.
  if (host == nullptr) return;
  Stop(host, handle);
  if (host->Enabled() && host->GetGameObject().ActiveInHierarchy()) {
    handle = host->StartRoutine(std::move(routine));
    return;
  }
  // A guard object lowers the flag on leaving the scope, also when a step throws; a flag left up
  // would make later tweens snap on active hosts.
  struct Snap {
    TweenRunner& state = engine::Engine::CurrentService<TweenRunner>();
    Snap() { state.snapping = true; }
    ~Snap() { state.snapping = false; }
  } snap;
  host->RunRoutineToEnd(std::move(routine), 65);
}

}  // namespace game
