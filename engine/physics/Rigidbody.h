#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body moved by the physics world at each fixed step: gravity, forces and torques change its
// velocity and spin, which move and turn its object. A kinematic body is left where it is put.
class Rigidbody : public ComponentOf<Rigidbody> {
 public:
  float mass = 1;
  bool useGravity = true;
  Vec3 velocity;
  Vec3 angularVelocity;  // radians per second about each world axis

  bool isKinematic() const { return isKinematic_; }
  // Turning kinematic stops the body: its velocity and spin are cleared.
  void SetKinematic(bool kinematic);

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Advances the body by one step (called by the physics world).
  void Integrate(float dt, const Vec3& gravity);

 private:
  bool isKinematic_ = false;
  Vec3 force_;
  Vec3 torque_;
};

}  // namespace engine
