#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/GameEnums.h"

namespace Orvane {

// Enumeration values by position, for enumerations with an EnumNames table.
class EnumHelper {
 public:
  // The index-th value of T in declaration order.
  template <class T>
  static T GetEnumByIndex(int index) {
    const auto& table = EnumNames<T>::table;
    if (index < 0 || index >= static_cast<int>(table.size())) {
      throw std::out_of_range("Index " + std::to_string(index) + " no " + std::string(TypeName<T>()) + ".");
    }
    return table[static_cast<size_t>(index)].first;
  }

 private:
  // The unqualified name of T, read from this function's own signature.
  template <class T>
  static constexpr std::string_view TypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = MODE_TYPE; ...]"
    size_t start = signature.find("T = ") + 4;
    std::string_view name = signature.substr(start, signature.find_first_of(";]", start) - start);
    size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
  }
};

}  // namespace Orvane
