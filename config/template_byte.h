#pragma once
// The shape every config table class shares: it reads its whole file into a row array, keeps the
// one table object of its kind and serves the lookups of TableCollection.
//
//   class BodyConfigTemplateByte final : public TemplateByte<BodyConfigTemplateByte, BodyConfigTemplate> {
//    public:
//     static constexpr std::string_view kClassName = "BodyConfigTemplateByte";
//   };
//
// Rows stay where they are for the whole run: a reload puts new rows beside the old ones when a
// lookup may still hold an old row, so a row pointer a caller keeps never dangles.

#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_byte_source.h"
#include "config/table_collection.h"
#include "config/table_language.h"
#include "config/table_row.h"
#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"
#include "engine/core/log.h"

template <class Derived, class T>
class TemplateByte : public TableCollection<T>, public IRawData {
 public:
  using Row = T;
  using KeyMap = typename TableCollection<T>::KeyMap;
  using SlotMap = typename TableCollection<T>::SlotMap;
  using RawSlotMap = typename TableCollection<T>::RawSlotMap;

  // The content file the start-up load reads: "ConfigTables/<Class>.bytes".
  static std::string ContentPath() { return "ConfigTables/" + std::string(Derived::kClassName) + ".bytes"; }
  // The packaged resource read when the table is first used unloaded: "Config/<Class>".
  static std::string PackagedPath() { return "Config/" + std::string(Derived::kClassName); }

  // The table object, after trying the packaged resource when nothing was read yet. When no rows
  // could be read at all the answer is an empty table (logged), so that callers never hold none.
  static Derived& Instance() {
    LoadDefault();
    if (_instance) return *_instance;
    engine::Log::Error(
        engine::Tagged(Derived::kClassName, "no table could be read; answering an empty table"));
    static Derived empty;
    return empty;
  }

  // True once a whole table file was read (one of zero rows too).
  static bool IsLoaded() { return _instance != nullptr; }

  static void LoadDefault() {
    if (!_instance) Reload(PackagedPath(), "");
  }

  // Reads the packaged resource of that name.
  static void Reload(std::string_view path, std::string_view key) {
    ENGINE_FAIL_COND_MSG(path.empty(), "Error Empty Path");
    ITableByteSource* source = ITableByteSource::Installed();
    std::optional<std::string> bytes = source ? source->LoadPackaged(path) : std::nullopt;
    ENGINE_FAIL_COND_MSG(!bytes, std::string(path) + " not be FOUND!");
    ReloadByBytes(*bytes, key);
  }

  // Reads a whole table file. The rows replace the table's rows only when the file reads to the
  // end of its last row; an empty or damaged file is logged and the table keeps what it had.
  // With a key, the slot of that name is rebuilt from the new rows as well.
  static bool ReloadByBytes(std::string_view bytes, std::string_view key) {
    ENGINE_FAIL_COND_V_MSG(bytes.empty(), false, "Error bytes data!");
    engine::ByteReader reader(bytes);
    int32_t count = 0;
    if (!reader.ReadLittleEndian(count)) return Damaged(reader.Error());
    if (count < 0) return Damaged("negative row count " + std::to_string(count));
    // Checked before reserving, so that a huge count in a small file costs nothing.
    if (static_cast<size_t>(count) > reader.Remaining() / T::MinRowBytes()) {
      return Damaged(std::to_string(count) + " rows need at least " +
                     std::to_string(static_cast<size_t>(count) * T::MinRowBytes()) + " bytes, " +
                     std::to_string(reader.Remaining()) + " follow the row count");
    }
    if (!_instance) _instance = std::make_unique<Derived>();
    std::unique_ptr<std::vector<T>> rows = _instance->TakeSpareRows();
    rows->reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      if (!T::FromBytes(reader, rows->emplace_back())) {
        _instance->spare_ = std::move(rows);
        if (!_instance->loaded_) _instance.reset();
        return Damaged("row " + std::to_string(i) + ": " + reader.Error());
      }
    }
    _instance->ReplaceRows(std::move(rows), key);
    return true;
  }

  // Removes the slot of that name.
  void Unload(std::string_view key) {
    SlotMap& slots = msData();
    auto it = slots.find(key);
    if (it == slots.end()) return;
    it->second.Clear();
    slots.erase(it);
  }

  // The current rows in file order.
  const std::vector<T>& data() const {
    rowsHandedOut_ = true;
    return *rows_;
  }

  // The writer of the file format: the row count, then every row.
  void WriteToStream(engine::ByteWriter& writer) const override { WriteRows(*rows_, writer); }

  static void WriteRows(std::span<const T> rows, engine::ByteWriter& writer) {
    if (rows.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
      throw std::length_error("a config table holds at most 2^31 - 1 rows");
    }
    writer.WriteInt32(static_cast<int32_t>(rows.size()));
    for (const T& row : rows) row.WriteToStream(writer);
  }

  static std::string ToBytes(std::span<const T> rows) {
    engine::ByteWriter writer;
    WriteRows(rows, writer);
    return writer.TakeBytes();
  }

  // The row of `key`; when there is none, a logged error and a shared row of empty columns, for the
  // readers that use a row without testing it.
  static const T& TemOrDefault(std::string_view key) {
    if (const T* row = Instance().Tem(key)) return *row;
    engine::Log::Error(
        engine::Tagged(Derived::kClassName, "no row \"" + std::string(key) + "\"; answering an empty row"));
    static const T empty;
    return empty;
  }

  RawSlotMap& rawData() override {
    RawSlotMap& slots = TableCollection<T>::rawData();
    if (!rawDefaultBuilt_) {
      rawDefaultBuilt_ = true;
      std::vector<const T*>& slot = slots[std::string(kDefaultTableSlot)];
      slot.clear();
      slot.reserve(rows_->size());
      for (const T& row : *rows_) slot.push_back(&row);
      rowsHandedOut_ = true;
    }
    return slots;
  }

  SlotMap& msData() override {
    SlotMap& slots = TableCollection<T>::msData();
    if (!keyDefaultBuilt_) {
      keyDefaultBuilt_ = true;
      FillSlot(slots[std::string(kDefaultTableSlot)]);
    }
    return slots;
  }

  std::string GetLanguage() const override { return TableLanguage::Slot(); }

  // Forgets the table and all its rows, as if no file had been read; for tests only.
  static void ResetForTesting() { _instance.reset(); }

 private:
  static bool Damaged(const std::string& what) {
    engine::Log::Error(
        engine::Tagged(Derived::kClassName, "damaged table file (" + what + "); the table keeps its rows"));
    return false;
  }

  // Storage for the next read: the rows of an earlier read that no lookup has seen, emptied.
  std::unique_ptr<std::vector<T>> TakeSpareRows() {
    std::unique_ptr<std::vector<T>> rows = spare_ ? std::move(spare_) : std::make_unique<std::vector<T>>();
    rows->clear();
    return rows;
  }

  void ReplaceRows(std::unique_ptr<std::vector<T>> rows, std::string_view key) {
    if (rowsHandedOut_) {
      retired_.push_back(std::move(rows_));
    } else {
      spare_ = std::move(rows_);
    }
    rows_ = std::move(rows);
    loaded_ = true;
    rowsHandedOut_ = false;
    if (key.empty()) {
      // The default slot follows the rows that replaced it; it is rebuilt on its next use.
      rawDefaultBuilt_ = false;
      keyDefaultBuilt_ = false;
    } else {
      SlotMap& slots = msData();
      FillSlot(slots[std::string(key)]);
    }
  }

  void FillSlot(KeyMap& slot) {
    slot.Clear();
    size_t repeated = 0;
    for (const T& row : *rows_) {
      if (!slot.Add(&row)) ++repeated;
    }
    rowsHandedOut_ = true;
    if (repeated > 0) {
      engine::Log::Warning(engine::Tagged(
          Derived::kClassName,
          std::to_string(repeated) + " rows repeat an earlier key; the first row of each key is kept"));
    }
  }

  static inline std::unique_ptr<Derived> _instance;

  std::unique_ptr<std::vector<T>> rows_ = std::make_unique<std::vector<T>>();
  // Earlier rows that a lookup may still hold.
  std::vector<std::unique_ptr<std::vector<T>>> retired_;
  std::unique_ptr<std::vector<T>> spare_;
  bool loaded_ = false;
  bool rawDefaultBuilt_ = false;
  bool keyDefaultBuilt_ = false;
  mutable bool rowsHandedOut_ = false;
};
