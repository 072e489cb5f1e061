#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// The value of one parameter of a running controller (bools and triggers in b).
struct AnimatorValue {
  int i = 0;
  float f = 0.0f;
  bool b = false;
};

// Whether every condition of a transition holds for the values (indexed as the controller's
// parameters).
bool ConditionsHold(const AnimatorTransition& transition, const std::vector<AnimatorParameter>& parameters,
                    const std::vector<AnimatorValue>& values);

// A list of transitions (a state's, or a layer's any-state ones) grouped by a condition each
// must meet: a flag or trigger set, or an int equal to a number. An update then looks only at
// the groups whose parameter has such a value, and at the transitions without such a condition.
class AnimatorTransitionIndex {
 public:
  AnimatorTransitionIndex() = default;
  // Reads the conditions' resolved parameter indices.
  explicit AnimatorTransitionIndex(const std::vector<AnimatorTransition>& transitions);

  // The positions in the list of every transition whose conditions may hold for the values (all
  // of those that hold, and maybe some that do not), in list order.
  void Candidates(const std::vector<AnimatorValue>& values, std::vector<int>& out) const;

 private:
  struct Member {
    int position;
    int key;  // the int the parameter must equal
  };
  struct Group {
    int parameter;
    bool equals;  // the int must equal a member's key; otherwise the flag must be set
    int lowest;   // the least and greatest keys
    int highest;
    std::vector<Member> members;  // in list order
  };
  std::vector<Group> groups_;
  std::vector<int> open_;  // transitions without such a condition, in list order
};

}  // namespace engine
