#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

// An engine and its tween manager, moved on by hand so each test picks its own time steps.
class TweenFixture : public ::testing::Test {
 protected:
  // The same seconds of game and real time.
  void Advance(float seconds) { tweens.Advance(seconds, seconds); }

  engine::Engine eng;
  engine::TweenManager& tweens = eng.Get<engine::TweenManager>();
  std::vector<std::string> calls;
};
