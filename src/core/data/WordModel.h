#pragma once
#include <cstdint>
#include <string>

namespace Orvane {

// A word whose letters are collected in endless rides.
struct WordModel {
  int32_t Id = 0;
  std::string Name;
  bool IsClaim = false;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Id", self.Id);
    field("Name", self.Name);
    field("IsClaim", self.IsClaim);
  }
};

}  // namespace Orvane
