#pragma once
// One language slot of a table: its rows by key, in the order they were added.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

template <class T>
class TableKeyMap {
 public:
  // False when the key is already there; the row first added under a key keeps it.
  bool Add(const T* row) {
    const std::string_view key = row->GetKey();
    if (!index_.emplace(key, row).second) return false;
    order_.push_back(row);
    return true;
  }

  const T* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
  }

  const std::vector<const T*>& Rows() const { return order_; }
  size_t Size() const { return order_.size(); }

  void Clear() {
    index_.clear();
    order_.clear();
  }

 private:
  // The keys view the rows' own `key` texts; rows never move while a slot holds them.
  std::unordered_map<std::string_view, const T*> index_;
  std::vector<const T*> order_;
};
