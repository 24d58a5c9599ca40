#pragma once
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// While one lives, what the display, sound and font libraries allocate is not reported by the
// leak checker of sanitizer builds: their drivers keep some memory to the end of the process on
// purpose. Our own code is never run inside one.
class ForeignAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  ForeignAllocations() { __lsan_disable(); }
  ~ForeignAllocations() { __lsan_enable(); }
#else
  ForeignAllocations() {}  // not "= default": a scope object nobody reads must draw no warning
#endif
  ForeignAllocations(const ForeignAllocations&) = delete;
  ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

}  // namespace engine
