#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/math/Color.h"

namespace Orvane {

// Keys keep the order they were written in.
using Json = nlohmann::ordered_json;

// A record names its saved fields once, in save order, and the same list drives the writer
// (TextWriter) and the reader (Read):
//   template <class Self, class Field> static void Fields(Self& self, Field&& field) {
//     field("ID", self.ID);
//     field("Unlock", self.Unlock);
//   }
template <class T>
concept JsonRecord = requires(T& record) { T::Fields(record, [](const char*, auto&) {}); };

// A value in a record's JSON that has the wrong type or range.
class JsonFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace RecordJson {

// Fills the record from the keys the object holds; keys it lacks keep the record's values and
// keys the record does not know are ignored. Throws JsonFieldError on a value of the wrong type.
template <JsonRecord T>
void Read(const Json& json, T& record);

// Like Read, except that a value of the wrong type leaves its field as it was and is reported as
// onSkipped(key, reason). Throws JsonFieldError only when the JSON is not an object.
template <JsonRecord T, class OnSkipped>
void ReadEachField(const Json& json, T& record, OnSkipped&& onSkipped);

std::string ColorForJson(const engine::Color& color);

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int32_t& value);
void ReadValue(const Json& json, int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, engine::Color& value);
[[noreturn]] void ThrowWrongType(const Json& json, const char* expected);

template <class E>
  requires NamedEnum<E>
void ReadValue(const Json& json, E& value) {
  if (json.is_string()) {
    auto named = EnumFromName<E>(json.get<std::string>());
    if (!named) ThrowWrongType(json, "an enumerator name");
    value = *named;
    return;
  }
  int32_t number = 0;
  ReadValue(json, number);
  value = static_cast<E>(number);
}

template <JsonRecord T>
void ReadValue(const Json& json, T& value) {
  if (!json.is_object()) ThrowWrongType(json, "an object");
  Read(json, value);
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& list) {
  list.clear();
  if (json.is_null()) return;
  if (!json.is_array()) ThrowWrongType(json, "an array");
  list.reserve(json.size());
  for (const Json& element : json) {
    T item{};
    ReadValue(element, item);
    list.push_back(std::move(item));
  }
}

template <class T>
void ReadValue(const Json& json, std::optional<std::vector<T>>& list) {
  if (json.is_null()) {
    list.reset();
    return;
  }
  list.emplace();
  ReadValue(json, *list);
}

// Appends the compact JSON text of values to a string.
class TextWriter {
 public:
  explicit TextWriter(std::string& out) : out_(out) {}

  void Value(bool value) { out_ += value ? "true" : "false"; }
  void Value(int32_t value) { AppendNumber(value); }
  void Value(int64_t value) { AppendNumber(value); }
  void Value(float value);
  // Invalid UTF-8 is replaced, never thrown on.
  void Value(const std::string& value);
  void Value(const engine::Color& value) { Value(ColorForJson(value)); }

  template <class E>
    requires NamedEnum<E>
  void Value(E value) {
    AppendNumber(static_cast<int32_t>(value));
  }

  template <JsonRecord T>
  void Value(const T& record) {
    out_ += '{';
    bool first = true;
    T::Fields(record, [this, &first](const char* key, const auto& value) {
      if (!first) out_ += ',';
      first = false;
      out_ += '"';
      out_ += key;
      out_ += "\":";
      Value(value);
    });
    out_ += '}';
  }

  template <class T>
  void Value(const std::vector<T>& list) {
    out_ += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ',';
      Value(list[i]);
    }
    out_ += ']';
  }

  // An absent list is written as an empty array.
  template <class T>
  void Value(const std::optional<std::vector<T>>& list) {
    if (list) {
      Value(*list);
    } else {
      out_ += "[]";
    }
  }

 private:
  void AppendNumber(int64_t value);

  std::string& out_;
};

// The compact JSON text of a record: keys in field order, no spaces or line breaks.
template <JsonRecord T>
std::string WriteText(const T& record) {
  std::string text;
  text.reserve(4096);
  TextWriter(text).Value(record);
  return text;
}

// The object holds at least one of the record's keys.
template <JsonRecord T>
bool HoldsAnyKey(const Json& json, T& record) {
  bool any = false;
  T::Fields(record, [&json, &any](const char* key, auto&) { any = any || json.contains(key); });
  return any;
}

template <JsonRecord T>
void Read(const Json& json, T& record) {
  if (!json.is_object()) ThrowWrongType(json, "an object");
  T::Fields(record, [&json](const char* key, auto& value) {
    auto it = json.find(key);
    if (it == json.end()) return;
    try {
      ReadValue(*it, value);
    } catch (const JsonFieldError& error) {
      throw JsonFieldError(std::string(key) + ": " + error.what());
    }
  });
}

template <JsonRecord T, class OnSkipped>
void ReadEachField(const Json& json, T& record, OnSkipped&& onSkipped) {
  if (!json.is_object()) ThrowWrongType(json, "an object");
  T::Fields(record, [&json, &onSkipped](const char* key, auto& value) {
    auto it = json.find(key);
    if (it == json.end()) return;
    auto read = value;
    try {
      ReadValue(*it, read);
      value = std::move(read);
    } catch (const JsonFieldError& error) {
      onSkipped(key, error.what());
    }
  });
}

}  // namespace RecordJson
}  // namespace Orvane
