/*
 * Checks that the worker runs tasks on its own thread by due time, driven by AdvanceTo, with
 * Settle as the point after which the test may compare results.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/TimedWorker.h"

namespace {

TEST(TimedWorkerTest, TasksRunOnTheWorkerInTheOrderOfTheirTimeOnlyOnceTheClockReachesThem) {
  platform::TimedWorker worker;
  std::mutex mutex;
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  auto task = [&](int id) {
    return [&, id] {
      std::lock_guard lock(mutex);
      ran.push_back(id);
      threads.push_back(std::this_thread::get_id());
    };
  };
  worker.After(2, task(2));
  worker.After(0.5, task(1));
  worker.After(0, task(0));
  worker.After(platform::TimedWorker::kNever, task(9));
  worker.Settle();
  EXPECT_TRUE(ran.empty()) << "nothing runs before a step of the clock";

  worker.AdvanceTo(1);
  worker.Settle();
  EXPECT_EQ(ran, (std::vector<int>{0, 1}));
  // Even at 100 the task due at kNever stays out.
  worker.AdvanceTo(100);
  worker.Settle();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(TimedWorkerTest, ATaskGivenByATaskRunsInTheSameStep) {
  platform::TimedWorker worker;
  int runs = 0;
  worker.After(0, [&] {
    ++runs;
    worker.After(0, [&] { ++runs; });
  });
  worker.AdvanceTo(0);
  // Settle also covers the task added during the step, so both runs are counted when it returns.
  worker.Settle();
  EXPECT_EQ(runs, 2);
}

}  // namespace
