/*
 * Turns frame times recorded in seconds into millisecond figures, which are 0 when nothing was
 * recorded.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

double FrameStats::MeanMilliseconds() const {
  if (samples_.empty()) return 0;
  double sum = 0;
  for (double s : samples_) sum += s;
  return sum / samples_.size() * 1000.0;
}

double FrameStats::PercentileMilliseconds(double share) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank, counted from 1: 150 samples at 0.99 give 148.5, so rank 149 and sorted[148]. The
  // clamp keeps a share of 0 on the first sample.
  auto rank = static_cast<size_t>(std::ceil(share * sorted.size()));
  rank = std::clamp<size_t>(rank, 1, sorted.size());
  return sorted[rank - 1] * 1000.0;
}

std::string FrameStats::Summary() const {
  char line[128];
  std::snprintf(line, sizeof line, "[Stats] %zu frames: mean %.2f ms, 99th percentile %.2f ms", count(),
                MeanMilliseconds(), PercentileMilliseconds(0.99));
  return line;
}

}  // namespace engine
