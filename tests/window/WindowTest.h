#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "XvfbDisplay.h"

// Tests that open windows: the whole suite shares one virtual display, and every test is
// skipped, saying why, where Xvfb cannot start.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = std::make_unique<XvfbDisplay>(); }
  static void TearDownTestSuite() { display_.reset(); }
  void SetUp() override {
    if (!display_->running()) GTEST_SKIP() << "Xvfb cannot start here (" << display_->failure() << "): window test skipped";
  }

 private:
  static inline std::unique_ptr<XvfbDisplay> display_;
};
