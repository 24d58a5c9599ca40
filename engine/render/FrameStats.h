#pragma once
#include <string>
#include <vector>

namespace engine {

// Frame times of a run, for the figure logged at exit with --stats.
class FrameStats {
 public:
  void Add(double seconds) { samples_.push_back(seconds); }
  size_t count() const { return samples_.size(); }
  double MeanMilliseconds() const;
  // The time that the given share of frames (0.99: 99 %) stay within.
  double PercentileMilliseconds(double share) const;
  // "[Stats] 1234 frames: mean 4.10 ms, 99th percentile 7.95 ms"
  std::string Summary() const;

 private:
  std::vector<double> samples_;
};

}  // namespace engine
