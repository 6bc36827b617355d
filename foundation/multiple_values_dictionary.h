#pragma once
// A two-way multimap: every key has the list of its values and every value the list of the keys
// it was added under, so the map can be read and cleaned from either side.

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

template <class TKey, class TValue>
class MultipleValuesDictionary {
  static_assert(!std::is_same_v<TKey, TValue>, "MultipleValuesDictionary不支持泛型相同");

 public:
  MultipleValuesDictionary() : MultipleValuesDictionary(64) {}
  explicit MultipleValuesDictionary(int capacity) {
    _entry.reserve(static_cast<size_t>(std::max(capacity, 0)));
    _values.reserve(static_cast<size_t>(std::max(capacity, 0)));
    keyOrder_.reserve(static_cast<size_t>(std::max(capacity, 0)));
  }

  int Count() const { return static_cast<int>(_entry.size()); }

  // The keys in the order they were first added (while no key has been removed, that order is
  // also the order of the maps they came from).
  const std::vector<TKey>& Keys() const { return keyOrder_; }

  // Adds one pair. Adding a value that is already known under an existing key, or a known pair
  // again, is a caller error ("Already Exists", std::logic_error) and changes nothing.
  void Add(const TKey& k, const TValue& v) {
    RequireSome(k);
    RequireSome(v);
    auto entry = _entry.find(k);
    if (entry != _entry.end()) {
      if (_values.contains(v)) throw std::logic_error("Already Exists");
      entry->second.push_back(v);
      _values[v] = std::vector<TKey>{k};
      return;
    }
    _entry.emplace(k, std::vector<TValue>{v});
    keyOrder_.push_back(k);
    _values[v].push_back(k);
  }

  // The stored list of the key's values (or the value's keys); null when there is none.
  const std::vector<TValue>* Get(const TKey& k) const {
    const std::vector<TValue>* list = nullptr;
    TryGetValue(k, list);
    return list;
  }
  const std::vector<TKey>* Get(const TValue& v) const {
    const std::vector<TKey>* list = nullptr;
    TryGetValue(v, list);
    return list;
  }

  // Replaces everything the key (or value) holds with the pairs of the list, in order. A failing
  // Add part-way keeps the removal and the pairs added before it.
  void Set(const TKey& k, const std::vector<TValue>& list) {
    Remove(k);
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) Add(k, list[i]);
  }
  void Set(const TValue& v, const std::vector<TKey>& list) {
    Remove(v);
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) Add(list[i], v);
  }

  bool TryGetValue(const TKey& key, const std::vector<TValue>*& list) const {
    return Find(_entry, key, list);
  }
  bool TryGetValue(const TValue& key, const std::vector<TKey>*& list) const {
    return Find(_values, key, list);
  }

  void Remove(const TKey& k) {
    RequireSome(k);
    if (Unlink(_entry, _values, k)) std::erase(keyOrder_, k);
  }
  void Remove(const TValue& v) {
    RequireSome(v);
    auto it = _values.find(v);
    if (it == _values.end()) return;
    for (const TKey& k : it->second) {
      auto entry = _entry.find(k);
      if (entry == _entry.end()) continue;
      EraseFirst(entry->second, v);
      if (entry->second.empty()) {
        _entry.erase(entry);
        std::erase(keyOrder_, k);
      }
    }
    _values.erase(it);
  }

  void Clear() {
    _entry.clear();
    keyOrder_.clear();
    _values.clear();
  }

 private:
  template <class T>
  static bool IsNone(const T& x) {
    if constexpr (requires { x == nullptr; }) {
      return x == nullptr;
    } else {
      return false;
    }
  }
  template <class T>
  static void RequireSome(const T& x) {
    if (IsNone(x)) throw std::invalid_argument("Value cannot be null.");
  }

  template <class Map, class K, class List>
  static bool Find(const Map& map, const K& key, const List*& list) {
    list = nullptr;
    if (IsNone(key)) return false;
    auto it = map.find(key);
    if (it == map.end()) return false;
    list = &it->second;
    return true;
  }

  template <class T>
  static void EraseFirst(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }

  // Removes `k` from the reverse lists of its values, deleting lists that become empty, then
  // deletes k's own entry. False when k had none.
  template <class Forward, class Reverse, class K>
  static bool Unlink(Forward& forward, Reverse& reverse, const K& k) {
    auto it = forward.find(k);
    if (it == forward.end()) return false;
    for (const auto& v : it->second) {
      auto back = reverse.find(v);
      if (back == reverse.end()) continue;
      EraseFirst(back->second, k);
      if (back->second.empty()) reverse.erase(back);
    }
    forward.erase(it);
    return true;
  }

  std::unordered_map<TKey, std::vector<TValue>> _entry;
  std::unordered_map<TValue, std::vector<TKey>> _values;
  std::vector<TKey> keyOrder_;
};
