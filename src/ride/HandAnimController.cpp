/*
 * Sets a flag on a hand's animator for the press, release and gear methods, skipping a missing
 * hand.
 */
#include "ride/HandAnimController.h"

#include "engine/ui/Animator.h"

void HandAnimController::Refs(engine::RefVisitor& visit) {
  visit(leftHand);
  visit(rightHand);
}

void HandAnimController::Set(const engine::Ref<engine::Animator>& hand, const char* parameter, bool on) {
  if (engine::Animator* animator = hand.Get()) animator->SetBool(parameter, on);
}
