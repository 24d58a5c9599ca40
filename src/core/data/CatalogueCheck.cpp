/*
 * Builds up the path of the field being checked and records a message for each failed check. A
 * failure doesn't throw or stop the run, so one pass can gather many problems.
 */
#include "core/data/CatalogueCheck.h"

#include <cmath>
#include <sstream>

namespace Orvane {

// length_ is taken before the name is appended, so nested elements unwind in reverse order:
// "Modes[0].campaigns[1]." shrinks to "Modes[0]." and then to nothing.
CatalogueCheck::Element::Element(CatalogueCheck& check, const std::string& list, size_t index)
    : check_(check), length_(check.path_.size()) {
  check_.path_ += list + "[" + std::to_string(index) + "].";
}

CatalogueCheck::Element::~Element() { check_.path_.resize(length_); }

void CatalogueCheck::Range(const std::string& field, int64_t value, int64_t low, int64_t high) {
  if (value >= low && value <= high) return;
  Fail(field, "must be between " + std::to_string(low) + " and " + std::to_string(high) + ", not " +
                  std::to_string(value));
}

void CatalogueCheck::FloatRange(const std::string& field, float value, float low, float high) {
  if (std::isfinite(value) && value >= low && value <= high) return;
  std::ostringstream message;
  message << "must be between " << low << " and " << high << ", not " << value;
  Fail(field, message.str());
}

void CatalogueCheck::NotEmpty(const std::string& field, size_t size) {
  if (size == 0) Fail(field, "must not be empty");
}

void CatalogueCheck::Fail(const std::string& field, const std::string& message) {
  const std::string where = path_ + field;
  // With no path and no field, the message follows the file name directly.
  problems_.push_back(file_ + ": " + (where.empty() ? "" : where + ": ") + message);
}

}  // namespace Orvane
