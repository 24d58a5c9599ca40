/*
 * Checks the order in which engine::Event calls its handlers and what happens when handlers change
 * the list during a raise.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

TEST(EventTest, RaisesEverySubscriberInOrder) {
  engine::Event<int> event;
  std::vector<int> seen;
  event.Subscribe([&](int v) { seen.push_back(v); });
  event.Subscribe([&](int v) { seen.push_back(v * 10); });
  event.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(EventTest, UnsubscribingDuringARaiseSkipsTheRemovedHandler) {
  engine::Event<> event;
  std::vector<std::string> seen;
  // Captured by reference, so the first handler sees the id assigned further down, before the
  // raise.
  engine::Event<>::Id second = 0;
  event.Subscribe([&] {
    seen.push_back("first");
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&] { seen.push_back("second"); });
  event.Raise();
  // Here the first handler unsubscribes an id that is already gone, which must do no harm.
  event.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "first"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, HandlersAddedDuringARaiseWaitForTheNextOne) {
  engine::Event<> event;
  int late = 0;
  event.Subscribe([&] { event.Subscribe([&] { ++late; }); });
  event.Raise();
  EXPECT_EQ(late, 0);
  // This raise adds another handler, but just the one from the first raise runs.
  event.Raise();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, AHandlerMayUnsubscribeItselfAndClearAll) {
  engine::Event<> event;
  int calls = 0;
  engine::Event<>::Id self = 0;
  self = event.Subscribe([&] {
    ++calls;
    event.Unsubscribe(self);
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
  // Clearing ends the raise under way too, so the handler added below is not called.
  event.Subscribe([&] { event.Clear(); });
  event.Subscribe([&] { ++calls; });
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.Empty());
}
