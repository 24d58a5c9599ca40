/*
 * Supplies the non-template ends of record JSON: text for single values on the way out, checked
 * conversion on the way in. The templates in the header walk a record's fields and call these for
 * the leaves. A wrong type throws JsonFieldError before the target is changed; Read passes it on
 * with the key added, and ReadEachField turns it into a skipped field.
 */
#include "core/data/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ui/HtmlColor.h"

namespace Orvane::RecordJson {

void TextWriter::AppendNumber(int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters; to_chars adds no terminator,
  // hence the append up to result.ptr.
  char text[24];
  auto result = std::to_chars(text, text + sizeof(text), value);
  out_.append(text, result.ptr);
}

// The shortest decimal that reads back to the same float (0.7f is written 0.7).
void TextWriter::Value(float value) {
  if (!std::isfinite(value)) value = 0;  // JSON has no infinities; a broken figure reads back as 0
  char text[32];
  auto result = std::to_chars(text, text + sizeof(text), value);
  out_.append(text, result.ptr);
}

void TextWriter::Value(const std::string& value) {
  out_ += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ColorForJson(const engine::Color& color) { return "#" + engine::HtmlColor::ToHexRGBA(color); }

void ThrowWrongType(const Json& json, const char* expected) {
  throw JsonFieldError(std::string("expected ") + expected + ", found " + json.type_name());
}

void ReadValue(const Json& json, bool& value) {
  if (!json.is_boolean()) ThrowWrongType(json, "a boolean");
  value = json.get<bool>();
}

void ReadValue(const Json& json, int64_t& value) {
  if (json.is_number_unsigned()) {
    auto number = json.get<uint64_t>();
    // Checked before the cast: 9223372036854775808 is one too large and would turn negative.
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) ThrowWrongType(json, "a 64-bit integer");
    value = static_cast<int64_t>(number);
    return;
  }
  // Refuses fractions, and even 3.0, which the parser stores as floating point.
  if (!json.is_number_integer()) ThrowWrongType(json, "an integer");
  value = json.get<int64_t>();
}

void ReadValue(const Json& json, int32_t& value) {
  int64_t wide = 0;
  ReadValue(json, wide);
  // Going through 64 bits first lets 3000000000 be refused instead of wrapping.
  if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
    throw JsonFieldError("expected a 32-bit integer, found " + std::to_string(wide));
  }
  value = static_cast<int32_t>(wide);
}

void ReadValue(const Json& json, float& value) {
  if (!json.is_number()) ThrowWrongType(json, "a number");
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Narrowing a double outside float's range is undefined, so 1e300 becomes the largest float.
  value = static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
}

void ReadValue(const Json& json, std::string& value) {
  // Null counts as an empty string here, whereas the boolean and number readers refuse it.
  if (json.is_null()) {
    value.clear();
    return;
  }
  if (!json.is_string()) ThrowWrongType(json, "a string");
  value = json.get<std::string>();
}

void ReadValue(const Json& json, engine::Color& value) {
  if (!json.is_string()) ThrowWrongType(json, "a colour string");
  auto parsed = engine::HtmlColor::Parse(json.get<std::string>());
  if (!parsed) throw JsonFieldError("expected a colour such as #RRGGBB, found " + json.get<std::string>());
  value = *parsed;
}

}  // namespace Orvane::RecordJson
