/*
 * Checks when a toast goes away, using a toast whose text object is attached before Build wakes
 * the manager.
 */
#include "ScreenFixture.h"
#include "core/ui/UIToast.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using Orvane::UIToast;

namespace {

class ToastTest : public ScreenFixture {
 protected:
  void SetUp() override {
    toast = AddScreen<UIToast>("UIToast", [](UIToast& screen) {
      screen.message = engine::UiObject::Create("Message", screen.gameObject())->AddComponent<engine::Text>();
    });
    Build();
  }

  bool Up() const { return toast->gameObject()->activeSelf(); }

  UIToast* toast = nullptr;
};

TEST_F(ToastTest, ANewToastRestartsTheCountdown) {
  toast->Toast("first");
  eng.RunFor(2.0f);
  toast->Toast("second", 3);
  EXPECT_EQ(toast->message->text, "second");
  // The 3 s count from the second toast: 2.5 s in it is still up, and at 3.5 s it is gone.
  eng.RunFor(2.5f);
  EXPECT_TRUE(Up()) << "4.5 s after the first toast, 2.5 s after the second";
  eng.RunFor(1.0f);
  EXPECT_FALSE(Up());
}

TEST_F(ToastTest, AToastGoesAwayWhileTheGameIsFrozen) {
  // At a time scale of 0 scaled time stands still, so the toast can only leave if its countdown
  // uses unscaled time.
  engine::Time::SetTimeScale(0);
  toast->Toast("frozen", 1);
  eng.RunFor(1.5f);
  EXPECT_FALSE(Up());
}

}  // namespace
