#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Orvane {

// Collects what is wrong with one catalogue file, each problem naming the file and the field, as in
// "bikes.json: listBike[2].maxEngineGear: must be between 1 and 12, not 0".
class CatalogueCheck {
 public:
  explicit CatalogueCheck(std::string file) : file_(std::move(file)) {}

  // Checks each element of a list, its fields named as those of that element.
  template <class T, class CheckItem>
  void Each(const std::string& list, const std::vector<T>& items, CheckItem&& checkItem) {
    for (size_t i = 0; i < items.size(); ++i) {
      Element element(*this, list, i);
      checkItem(items[i]);
    }
  }

  void Range(const std::string& field, int64_t value, int64_t low, int64_t high);
  void FloatRange(const std::string& field, float value, float low, float high);
  void NotEmpty(const std::string& field, size_t size);
  // Every id of the list differs from the others.
  template <class T, class Owner, class Id>
  void UniqueIds(const std::string& list, const std::vector<T>& items, Id Owner::*id, const char* idName) {
    std::set<Id> seen;
    for (size_t i = 0; i < items.size(); ++i) {
      if (!seen.insert(items[i].*id).second) {
        Fail(list + "[" + std::to_string(i) + "]." + idName,
             "the id " + std::to_string(static_cast<int64_t>(items[i].*id)) + " is used twice");
      }
    }
  }
  void Fail(const std::string& field, const std::string& message);

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  // Names the fields checked while it lives as those of an element of a list: "listBike[2].".
  class Element {
   public:
    Element(CatalogueCheck& check, const std::string& list, size_t index);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

   private:
    CatalogueCheck& check_;
    size_t length_;
  };

  std::string file_;
  std::string path_;
  std::vector<std::string> problems_;
};

}  // namespace Orvane
