#pragma once
#include <sys/types.h>

#include <string>

// A virtual X display of our own for window tests, on a display number Xvfb finds free, and
// stopped with the object. DISPLAY points at it while it runs.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool running() const { return pid_ > 0; }
  // Why it is not running.
  const std::string& failure() const { return failure_; }

 private:
  pid_t pid_ = -1;
  std::string failure_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
};
