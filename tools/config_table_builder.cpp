/*
 * Compiles JSON arrays of rows into config table files, with the columns taken from the row types
 * and not from the JSON. BuildFolder hands each source to BuildTable, which finds the table type
 * by its class name and lets BuildRows check the rows and encode them. Errors gain detail on the
 * way up: ReadColumn only says yes or no, RowFromJson names the column, and BuildRows adds the row
 * and the source and logs. One bad row fails its whole table, but a failed table does not stop the
 * others.
 */
#include "tools/config_table_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "config/config_tables.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kTag = "ConfigTableBuilder";

// Converts nothing between kinds: "5" and 2.0 are no int32_t, and 1 is no bool. The field is
// assigned only after the checks pass, so a refused value leaves it as it was.
template <class F>
bool ReadColumn(const Json& value, F& field) {
  if constexpr (std::is_same_v<F, std::string>) {
    if (!value.is_string()) return false;
    field = value.get<std::string>();
  } else if constexpr (std::is_same_v<F, int32_t>) {
    // Must come before the signed test, which also accepts unsigned values: 18446744073709551615
    // read as int64_t would become -1 and pass the range check. Here 2147483647 is accepted and
    // 2147483648 refused.
    if (value.is_number_unsigned()) {
      if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    } else if (value.is_number_integer()) {
      const int64_t v = value.get<int64_t>();
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    } else {
      return false;
    }
    field = static_cast<int32_t>(value.get<int64_t>());
  } else if constexpr (std::is_same_v<F, float>) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    // Keeps the cast below in range: 1e39 is a valid double but too large for a float. Whole
    // numbers are accepted too.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    field = static_cast<float>(v);
  } else {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
  }
  return true;
}

// Each text completes the sentence "column ... must be" in RowFromJson.
constexpr const char* TypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Text:
      return "a text";
    case ColumnType::Int32:
      return "a 32-bit whole number";
    case ColumnType::Float32:
      return "a float number";
    case ColumnType::Bool:
      return "true or false";
  }
  return "";
}

// Reads one row object; an error text when it is not a valid row.
template <class Row>
std::string RowFromJson(const Json& object, Row& row) {
  if (!object.is_object()) return "a row must be an object";
  const std::vector<ColumnInfo>& columns = Row::Columns();
  // Unknown members are refused first; otherwise a misspelt column would go unnoticed and its
  // field would just stay empty.
  for (const auto& member : object.items()) {
    auto named = [&](const ColumnInfo& c) { return c.name == member.key(); };
    if (std::none_of(columns.begin(), columns.end(), named))
      return "no column is named \"" + member.key() + "\"";
  }
  if (!object.contains("key")) return "the row has no \"key\"";
  std::string error;
  auto read = [&]<class F>(const char* name, F& field) {
    auto it = object.find(name);
    // A missing column keeps the value the row was constructed with. Once an error is set the
    // remaining fields are skipped, so the first error is the one reported.
    if (!error.empty() || it == object.end()) return;
    if (!ReadColumn(*it, field)) {
      error = std::string("column \"") + name + "\" must be " + TypeName(ColumnTypeOf<F>());
    }
  };
  row.VisitFields(read);
  return error;
}

template <class Table>
std::optional<std::string> BuildRows(const Json& document, std::string_view sourceName) {
  using Row = typename Table::Row;
  auto fail = [&](const std::string& what) {
    engine::Log::Error(engine::Tagged(kTag, std::string(sourceName) + ": " + what));
    return std::nullopt;
  };
  if (!document.is_array()) return fail("the source must be a JSON array of rows");
  // Sized up front and value-initialised, so columns left out of the source hold their empty
  // values.
  std::vector<Row> rows(document.size());
  std::set<std::string, std::less<>> keys;
  for (size_t i = 0; i < document.size(); ++i) {
    const std::string error = RowFromJson(document[i], rows[i]);
    if (!error.empty()) return fail("row " + std::to_string(i) + ": " + error);
    // insert reports false for a key already present. The comparison is exact, so "A" and "a" are
    // two keys, and rows count from 0 in the message: the third is "row 2".
    if (!keys.insert(rows[i].key).second)
      return fail("row " + std::to_string(i) + ": the key \"" + rows[i].key + "\" is used twice");
  }
  return Table::ToBytes(rows);
}

}  // namespace

std::string ConfigTableBuilder::ClassOfSource(std::string_view fileStem) {
  // Without a "_", find gives npos and the whole stem is the class; "A_B_C" gives "A".
  return std::string(fileStem.substr(0, fileStem.find('_')));
}

std::optional<std::string> ConfigTableBuilder::BuildTable(std::string_view className,
                                                          std::string_view jsonText,
                                                          std::string_view sourceName) {
  const Json document = Json::parse(jsonText, nullptr, false);
  if (document.is_discarded()) {
    engine::Log::Error(engine::Tagged(kTag, std::string(sourceName) + ": not a valid JSON document"));
    return std::nullopt;
  }
  std::optional<std::string> bytes;
  // Kept apart from bytes, which is also empty when the class was found but its rows were refused;
  // that case has already been logged by BuildRows.
  bool known = false;
  // The tables are types, not objects, so type_identity carries each one into the lambda, and the
  // name test picks the one to build.
  AllConfigTables::ForEach([&]<class Table>(std::type_identity<Table>) {
    if (Table::kClassName != className) return;
    known = true;
    bytes = BuildRows<Table>(document, sourceName);
  });
  if (!known)
    engine::Log::Error(engine::Tagged(
        kTag, std::string(sourceName) + ": \"" + std::string(className) + "\" is not a config table"));
  return bytes;
}

bool ConfigTableBuilder::BuildFolder(const fs::path& sourceFolder, const fs::path& outputFolder) {
  std::error_code ec;
  std::vector<fs::path> sources;
  for (const fs::directory_entry& entry : fs::directory_iterator(sourceFolder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") sources.push_back(entry.path());
  }
  // A folder that cannot be opened yields an empty loop with ec set, which would otherwise look
  // like a folder without sources.
  if (ec) {
    engine::Log::Error(
        engine::Tagged(kTag, "cannot read the folder " + sourceFolder.string() + ": " + ec.message()));
    return false;
  }
  // Directory order is unspecified; sorting gives the same build and log order on every run.
  std::sort(sources.begin(), sources.end());
  bool allBuilt = true;
  for (size_t i = 0; i < sources.size(); ++i) {
    const fs::path& source = sources[i];
    const std::string name = source.filename().string();
    std::optional<std::string> text = engine::ReadFile(source);
    std::optional<std::string> bytes;
    if (!text) {
      engine::Log::Error(engine::Tagged(kTag, name + ": cannot be read"));
    } else {
      bytes = BuildTable(ClassOfSource(source.stem().string()), *text, name);
    }
    // Keeps the full stem, not just the class, so variants of one table get files of their own.
    const fs::path output = outputFolder / (source.stem().string() + ".bytes");
    // A failed build skips the write, so an earlier output file stays as it was.
    if (!bytes || !engine::WriteFileAtomic(output, *bytes)) {
      allBuilt = false;
      continue;
    }
    // The number is the source's position, not a count of successes: if the second of three fails,
    // the log shows (1/3) and (3/3).
    engine::Log::Message(engine::Tagged(kTag, "(" + std::to_string(i + 1) + "/" +
                                                  std::to_string(sources.size()) + ") built " +
                                                  output.filename().string()));
  }
  return allBuilt;
}
