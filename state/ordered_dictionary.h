#pragma once
// A dictionary from text keys to values that enumerates its entries in the order their keys were
// first added; setting an existing key replaces its value in place.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class TValue>
class OrderedDictionary {
 public:
  using Entry = std::pair<std::string, TValue>;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
  }

  void Set(std::string_view key, TValue value) {
    auto it = index_.find(std::string(key));
    if (it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(value));
  }

  // The value under the key, or nullptr.
  const TValue* Find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Removes the key; the others keep their order.
  bool Remove(std::string_view key) {
    auto it = index_.find(std::string(key));
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    index_.erase(it);
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedDictionary& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};
