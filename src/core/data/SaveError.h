#pragma once
#include <string>
#include <system_error>

namespace Orvane {

// Why a save failed: the message, and the errno of the failing file call when there was one.
struct SaveError {
  std::string message;
  std::error_code code;
};

}  // namespace Orvane
