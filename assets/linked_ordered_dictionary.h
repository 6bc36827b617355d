#pragma once
// The disk cache's index: a dictionary that also keeps its entries in a doubly linked list (the
// game state's OrderedDictionary is another class), in insertion order, or with AccessOrder in
// access order (a successful lookup moves the entry to the tail). The key table
// enumerates in slot order: a new key takes the most recently freed slot, else a new one at the
// end, so a key stored again through Set keeps its slot. A removed node keeps its own links, so
// an enumerator standing on it can still step on.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QVLibraryLRUCache {

template <class TKey, class TValue>
class LinkedOrderedDictionary {
 public:
  struct LinkedKeyValuePair {
    LinkedKeyValuePair(TKey key, TValue value) : Kvp(std::move(key), std::move(value)) {}
    const TKey& Key() const { return Kvp.first; }
    const TValue& Value() const { return Kvp.second; }

    std::pair<TKey, TValue> Kvp;
    LinkedKeyValuePair* Before = nullptr;
    std::shared_ptr<LinkedKeyValuePair> After;
  };
  using Node = std::shared_ptr<LinkedKeyValuePair>;

  // A forward walk from the head captured when it was made.
  class LKVPEnumerator {
   public:
    explicit LKVPEnumerator(Node start) : _start(std::move(start)) {}
    bool MoveNext() {
      _current = _current ? _current->After : (_started ? nullptr : _start);
      _started = true;
      return _current != nullptr;
    }
    // A copy of the current pair.
    std::pair<TKey, TValue> Current() const { return _current->Kvp; }
    void Reset() {
      _current.reset();
      _started = false;
    }

   private:
    Node _start;
    Node _current;
    bool _started = false;
  };

  LinkedOrderedDictionary() = default;
  ~LinkedOrderedDictionary() { ReleaseList(); }
  LinkedOrderedDictionary(const LinkedOrderedDictionary&) = delete;
  LinkedOrderedDictionary& operator=(const LinkedOrderedDictionary&) = delete;

  bool AccessOrder = false;

  size_t Count() const { return _index.size(); }
  bool IsReadOnly() const { return false; }

  bool TryGetValue(const TKey& key, TValue& value) {
    auto it = _index.find(key);
    if (it == _index.end()) {
      value = TValue{};
      return false;
    }
    Node node = _slots[it->second]->second;
    AfterNodeAccess(node);
    value = node->Kvp.second;
    return true;
  }

  // Counts as an access; a missing key is a broken caller contract.
  TValue Get(const TKey& key) {
    TValue value;
    if (!TryGetValue(key, value)) throw std::out_of_range("the key is not in the dictionary");
    return value;
  }

  // Stores the value at the tail, replacing the key's entry (which keeps its slot).
  void Set(const TKey& key, TValue value) {
    Remove(key);
    Append(key, std::move(value));
  }

  // For a key that is absent; a present key is left as it is.
  void Add(const TKey& key, TValue value) {
    if (_index.contains(key)) return;
    Append(key, std::move(value));
  }

  bool Remove(const TKey& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    size_t slot = it->second;
    RemoveKVP(_slots[slot]->second);
    _slots[slot].reset();
    _freeSlots.push_back(slot);
    _index.erase(it);
    return true;
  }

  // Walks the list from the head.
  bool ContainsKey(const TKey& key) const {
    for (LinkedKeyValuePair* n = _head.get(); n; n = n->After.get())
      if (n->Key() == key) return true;
    return false;
  }

  void Clear() {
    _index.clear();
    _slots.clear();
    _freeSlots.clear();
    ReleaseList();
    _tail = nullptr;
  }

  // The keys and the values in slot order.
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& slot : _slots)
      if (slot) keys.push_back(slot->first);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& slot : _slots)
      if (slot) values.push_back(slot->second->Kvp.second);
    return values;
  }

  LKVPEnumerator GetEnumerator() const { return LKVPEnumerator(_head); }

 private:
  // Node by node: a long chain released from its head would recurse once per node.
  void ReleaseList() {
    while (_head) _head = std::move(_head->After);
  }

  void Append(const TKey& key, TValue value) {
    Node node = std::make_shared<LinkedKeyValuePair>(key, std::move(value));
    InsertLast(node);
    size_t slot;
    if (!_freeSlots.empty()) {
      slot = _freeSlots.back();
      _freeSlots.pop_back();
      _slots[slot].emplace(key, node);
    } else {
      slot = _slots.size();
      _slots.emplace_back(std::in_place, key, node);
    }
    _index.emplace(key, slot);
  }

  void InsertLast(const Node& node) {
    if (!_head) {
      _head = node;
    } else {
      _tail->After = node;
      node->Before = _tail;
    }
    _tail = node.get();
  }

  // The node keeps its own neighbours.
  void RemoveKVP(const Node& node) {
    LinkedKeyValuePair* before = node->Before;
    Node after = node->After;
    if (before) {
      before->After = after;
    } else {
      _head = after;
    }
    if (after) {
      after->Before = before;
    } else {
      _tail = before;
    }
  }

  void AfterNodeAccess(const Node& node) {
    if (!AccessOrder || node.get() == _tail) return;
    Node keep = node;
    RemoveKVP(keep);
    keep->After.reset();
    keep->Before = nullptr;
    InsertLast(keep);
  }

  Node _head;
  LinkedKeyValuePair* _tail = nullptr;
  std::unordered_map<TKey, size_t> _index;
  std::vector<std::optional<std::pair<TKey, Node>>> _slots;
  std::vector<size_t> _freeSlots;
};

}  // namespace QVLibraryLRUCache
