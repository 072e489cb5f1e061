#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Base of the joint kinds. Joints tie a body to another (or to the world); the physics step
// does not simulate them: they exist so that ragdoll set-ups and the tools that strip them can
// find and remove them with the bodies and colliders.
class Joint : public Component {
 public:
  Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body) { connectedBody_ = body; }

 protected:
  Joint() = default;
  Joint(const Joint&) = default;

 private:
  Ref<Rigidbody> connectedBody_;
};

}  // namespace engine
