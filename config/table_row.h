#pragma once
// The shape every config table row shares: one column list that declares the fields and drives
// reading, writing and every tool or test that walks the columns. A row class names its columns
// once, in file order, as X(type, name) entries of a list macro and expands it with
// CONFIG_COLUMNS(list) inside the class (see body_config_template.h). The first column is the
// text `key`; the only types are std::string, int32_t, float and bool.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

#define CONFIG_COLUMN_FIELD(type, name) type name{};
#define CONFIG_COLUMN_VISIT(type, name) v(#name, name);
#define CONFIG_COLUMNS(LIST)  \
  LIST(CONFIG_COLUMN_FIELD)   \
  template <class V>          \
  void VisitFields(V& v) {    \
    LIST(CONFIG_COLUMN_VISIT) \
  }

enum class ColumnType { Text, Int32, Float32, Bool };

struct ColumnInfo {
  std::string_view name;
  ColumnType type;
};

template <class F>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<F, std::string>) {
    return ColumnType::Text;
  } else if constexpr (std::is_same_v<F, int32_t>) {
    return ColumnType::Int32;
  } else if constexpr (std::is_same_v<F, float>) {
    return ColumnType::Float32;
  } else {
    static_assert(std::is_same_v<F, bool>, "a config column is a text, an int32, a float32 or a bool");
    return ColumnType::Bool;
  }
}

// The smallest encoding of a column: an empty text is one byte.
constexpr size_t MinColumnBytes(ColumnType type) {
  return type == ColumnType::Int32 || type == ColumnType::Float32 ? 4 : 1;
}

// A row that has a key.
class IKey {
 public:
  virtual ~IKey() = default;
  virtual const std::string& GetKey() const = 0;
};

// Something that writes itself in the table file format.
class IRawData {
 public:
  virtual ~IRawData() = default;
  virtual void WriteToStream(engine::ByteWriter& writer) const = 0;
};

template <class Derived>
class TemplateRow : public IKey, public IRawData {
 public:
  const std::string& GetKey() const override { return static_cast<const Derived&>(*this).key; }

  void WriteToStream(engine::ByteWriter& writer) const override {
    auto write = [&writer](const char*, const auto& field) { writer.Write(field); };
    const_cast<Derived&>(static_cast<const Derived&>(*this)).VisitFields(write);
  }

  // Reads the columns of one row in file order into `row`; false (and the reader failed) when the
  // bytes end early or hold a bad text length.
  static bool FromBytes(engine::ByteReader& reader, Derived& row) {
    auto read = [&reader](const char*, auto& field) { reader.Read(field); };
    row.VisitFields(read);
    return !reader.Failed();
  }

  static const std::vector<ColumnInfo>& Columns() {
    static const std::vector<ColumnInfo> columns = [] {
      std::vector<ColumnInfo> list;
      Derived probe;
      auto collect = [&list]<class F>(const char* name, F&) { list.push_back({name, ColumnTypeOf<F>()}); };
      probe.VisitFields(collect);
      return list;
    }();
    return columns;
  }

  // The fewest bytes one row can take; a file shorter than its row count times this is damaged.
  static size_t MinRowBytes() {
    static const size_t bytes = [] {
      size_t sum = 0;
      for (const ColumnInfo& c : Columns()) sum += MinColumnBytes(c.type);
      return sum;
    }();
    return bytes;
  }
};
