/*
 * Decides which animator transitions may start for the current parameter values. The index
 * constructor files each transition either under one condition it must meet or in an open list,
 * and a query with the current values then gathers the positions worth testing. That result is a
 * superset: only the one filed condition has been looked at, so the full condition test still has
 * to confirm a candidate. Both sides turn integer thresholds into keys through the same rounding,
 * which keeps them in agreement.
 */
#include "engine/animation/AnimatorTransitionIndex.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Thresholds are floats while the compared parameter is an int, so the nearest whole number is
// used, with halves going away from zero: 2.6 and 2.5 both give 3.
int EqualsKey(const AnimatorCondition& condition) {
  return static_cast<int>(std::lround(condition.threshold));
}

}  // namespace

// Conditions are joined by AND and the first failure ends the test. A transition without
// conditions passes, so any other limit on its start is up to the caller.
bool ConditionsHold(const AnimatorTransition& transition, const std::vector<AnimatorParameter>& parameters,
                    const std::vector<AnimatorValue>& values) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const AnimatorValue& value = values[static_cast<std::size_t>(condition.parameterIndex)];
    // Read only by the comparisons (most conditions test a flag).
    const auto number = [&] {
      // An int parameter keeps its number in i and a float one in f, so the parameter's type
      // decides which slot is read.
      const bool isInt =
          parameters[static_cast<std::size_t>(condition.parameterIndex)].type == AnimatorParameterType::Int;
      return isInt ? static_cast<float>(value.i) : value.f;
    };
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If:
        holds = value.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !value.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = number() > condition.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number() < condition.threshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = value.i == EqualsKey(condition);
        break;
      case AnimatorConditionMode::NotEqual:
        holds = value.i != EqualsKey(condition);
        break;
    }
    if (!holds) {
      return false;
    }
  }
  return true;
}

AnimatorTransitionIndex::AnimatorTransitionIndex(const std::vector<AnimatorTransition>& transitions) {
  for (std::size_t position = 0; position < transitions.size(); ++position) {
    // The first condition that only some values meet (a set flag, an int equal to a number).
    const AnimatorCondition* gate = nullptr;
    // One necessary condition is enough to file a transition, since if it fails the whole
    // transition fails. Greater, Less, IfNot and NotEqual never serve as the gate; a transition
    // with only those goes to the open list and is a candidate on each query.
    for (const AnimatorCondition& condition : transitions[position].conditions) {
      if (condition.parameterIndex >= 0 &&
          (condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::Equals)) {
        gate = &condition;
        break;
      }
    }
    if (gate == nullptr) {
      open_.push_back(static_cast<int>(position));
      continue;
    }
    const bool equals = gate->mode == AnimatorConditionMode::Equals;
    const int key = equals ? EqualsKey(*gate) : 0;
    // The same parameter can have two groups, one for flag tests and one for equality tests,
    // because the two read different slots of the value.
    auto group = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
      return g.parameter == gate->parameterIndex && g.equals == equals;
    });
    if (group == groups_.end()) {
      groups_.push_back({gate->parameterIndex, equals, key, key, {}});
      // push_back may reallocate the vector and invalidate iterators, so the new group's iterator
      // is taken afterwards.
      group = groups_.end() - 1;
    }
    group->lowest = std::min(group->lowest, key);
    group->highest = std::max(group->highest, key);
    group->members.push_back({static_cast<int>(position), key});
  }
}

void AnimatorTransitionIndex::Candidates(const std::vector<AnimatorValue>& values, std::vector<int>& out) const {
  out.assign(open_.begin(), open_.end());
  // Counts the ascending runs appended to out. Each transition sits in exactly one place, so no
  // position appears twice.
  int sources = out.empty() ? 0 : 1;
  for (const Group& group : groups_) {
    const AnimatorValue& value = values[static_cast<std::size_t>(group.parameter)];
    const std::size_t before = out.size();
    if (group.equals) {
      // A cheap range test before the member scan. With keys 2 and 5, a value of 7 skips the
      // group, while 3 passes here and then matches no member.
      if (value.i < group.lowest || value.i > group.highest) continue;
      for (const Member& member : group.members) {
        if (member.key == value.i) out.push_back(member.position);
      }
    } else {
      if (!value.b) continue;
      for (const Member& member : group.members) out.push_back(member.position);
    }
    if (out.size() != before) ++sources;
  }
  // A single run is already in list order. Open positions {1, 4} followed by a group's {0, 3} must
  // be sorted to {0, 1, 3, 4}, so that the earlier transition in the list keeps its priority.
  if (sources > 1) std::sort(out.begin(), out.end());
}

}  // namespace engine
