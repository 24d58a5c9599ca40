#pragma once
#include <map>

namespace Orvane {

// A dictionary keyed by two keys: the first picks an inner dictionary (made empty on first use).
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
 public:
  bool ContainsKey(const K1& key1, const K2& key2) const {
    auto inner = this->find(key1);
    return inner != this->end() && inner->second.count(key2) > 0;
  }
};

}  // namespace Orvane
