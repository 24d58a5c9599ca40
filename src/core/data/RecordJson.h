#pragma once
#include <cstdint>
#include <limits>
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

// A record names its saved fields once, in save order, and the same list drives the writer and
// the reader:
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

template <JsonRecord T>
Json Write(const T& record);
// Fills the record from the keys the object holds; keys it lacks keep the record's values and
// keys the record does not know are ignored. Throws JsonFieldError on a value of the wrong type.
template <JsonRecord T>
void Read(const Json& json, T& record);

// A float as the shortest decimal that reads back to the same float (0.7f is written 0.7).
double FloatForJson(float value);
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

inline Json WriteValue(bool value) { return value; }
inline Json WriteValue(int32_t value) { return value; }
inline Json WriteValue(int64_t value) { return value; }
inline Json WriteValue(float value) { return FloatForJson(value); }
inline Json WriteValue(const std::string& value) { return value; }
inline Json WriteValue(const engine::Color& value) { return ColorForJson(value); }

template <class E>
  requires NamedEnum<E>
Json WriteValue(E value) {
  return static_cast<int32_t>(value);
}

template <JsonRecord T>
Json WriteValue(const T& value) {
  return Write(value);
}

template <class T>
Json WriteValue(const std::vector<T>& list) {
  Json array = Json::array();
  for (const T& item : list) array.push_back(WriteValue(item));
  return array;
}

// An absent list is written as an empty array.
template <class T>
Json WriteValue(const std::optional<std::vector<T>>& list) {
  return list ? WriteValue(*list) : Json::array();
}

template <JsonRecord T>
Json Write(const T& record) {
  Json object = Json::object();
  T::Fields(record, [&object](const char* key, const auto& value) { object[key] = WriteValue(value); });
  return object;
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

}  // namespace RecordJson
}  // namespace Orvane
