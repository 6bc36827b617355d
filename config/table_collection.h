#pragma once
// The base of every config table: rows by language slot, and the lookups by composite key
// (`Tem` one row, `Arr` and `Lis` every row under a key prefix, `Dic` the slots themselves).
// A lookup with the language's slot missing answers from the default slot "english".

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_constants.h"
#include "config/table_key.h"
#include "config/table_key_map.h"

inline constexpr std::string_view kDefaultTableSlot = "english";

template <class T>
class TableCollection {
 public:
  using KeyMap = TableKeyMap<T>;
  using SlotMap = std::map<std::string, KeyMap, std::less<>>;
  using RawSlotMap = std::map<std::string, std::vector<const T*>, std::less<>>;

  TableCollection() = default;
  TableCollection(const TableCollection&) = delete;
  TableCollection& operator=(const TableCollection&) = delete;
  virtual ~TableCollection() = default;

  // Slot name to the slot's rows in file order; created on first use.
  virtual RawSlotMap& rawData() {
    if (!_dataRawDic) _dataRawDic = std::make_unique<RawSlotMap>();
    return *_dataRawDic;
  }
  // Slot name to the slot's rows by key; created on first use.
  virtual SlotMap& msData() {
    if (!_dataDic) _dataDic = std::make_unique<SlotMap>();
    return *_dataDic;
  }
  // The slot of the current language; the base has none.
  virtual std::string GetLanguage() const { return std::string(); }

  // The row of the joined key parts, or none. At least one part.
  template <class... Parts>
  const T* Tem(const Parts&... parts) {
    static_assert(sizeof...(Parts) >= 1, "Tem needs a key part");
    const std::array<std::string_view, sizeof...(Parts)> list{std::string_view(parts)...};
    return TemParts(list);
  }
  // Every row under the key prefix, in file order; with no parts the slot's whole array.
  template <class... Parts>
  std::vector<const T*> Arr(const Parts&... parts) {
    const std::array<std::string_view, sizeof...(Parts)> list{std::string_view(parts)...};
    return ArrParts(list);
  }
  // Every row under the key prefix, in the order they were added to the slot (file order).
  template <class... Parts>
  std::vector<const T*> Lis(const Parts&... parts) {
    const std::array<std::string_view, sizeof...(Parts)> list{std::string_view(parts)...};
    return LisParts(list);
  }
  SlotMap& Dic() { return msData(); }

  const T* TemParts(std::span<const std::string_view> parts) {
    const std::string joined = TableKey::Join(parts);
    const std::string language = GetLanguage();
    SlotMap& slots = msData();
    if (!ConfigConstants::customKey.empty()) {
      if (const T* row = FindIn(slots, ConfigConstants::customKey, joined)) return row;
    }
    if (const T* row = FindIn(slots, language, joined)) return row;
    return FindIn(slots, kDefaultTableSlot, joined);
  }

  std::vector<const T*> ArrParts(std::span<const std::string_view> parts) {
    const std::string prefix = TableKey::Prefix(parts);
    RawSlotMap& slots = rawData();
    auto it = slots.find(GetLanguage());
    if (it == slots.end()) it = slots.find(kDefaultTableSlot);
    if (it == slots.end()) return {};
    if (prefix.empty()) return it->second;
    std::vector<const T*> rows;
    for (const T* row : it->second) {
      if (TableKey::MatchesPrefix(row->GetKey(), prefix)) rows.push_back(row);
    }
    return rows;
  }

  std::vector<const T*> LisParts(std::span<const std::string_view> parts) {
    const std::string prefix = TableKey::Prefix(parts);
    SlotMap& slots = msData();
    auto it = slots.find(GetLanguage());
    if (it == slots.end()) it = slots.find(kDefaultTableSlot);
    if (it == slots.end()) return {};
    if (prefix.empty()) return it->second.Rows();
    std::vector<const T*> rows;
    for (const T* row : it->second.Rows()) {
      if (TableKey::MatchesPrefix(row->GetKey(), prefix)) rows.push_back(row);
    }
    return rows;
  }

 protected:
  static const T* FindIn(const SlotMap& slots, std::string_view slot, std::string_view key) {
    auto it = slots.find(slot);
    return it == slots.end() ? nullptr : it->second.Find(key);
  }

  std::unique_ptr<SlotMap> _dataDic;
  std::unique_ptr<RawSlotMap> _dataRawDic;
};
