#pragma once
#include <stdexcept>
#include <string>

namespace Orvane {

// Describes an enumeration to EnumHelper: specialise with
//   static constexpr const char* name = "Sound";
//   static constexpr std::array values = {Sound::CLick, ...};   // in declaration order
template <class T>
struct EnumTraits;

class EnumHelper {
 public:
  // The index-th value of T in declaration order.
  template <class T>
  static T GetEnumByIndex(int index) {
    const auto& values = EnumTraits<T>::values;
    if (index < 0 || index >= static_cast<int>(values.size())) {
      throw std::out_of_range("Index " + std::to_string(index) + " no " + EnumTraits<T>::name + ".");
    }
    return values[static_cast<size_t>(index)];
  }
};

}  // namespace Orvane
