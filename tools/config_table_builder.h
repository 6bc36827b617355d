#pragma once
// Builds config table files from their readable sources. A source is a JSON array of row objects,
// one member per column by the column's name; a column left out takes its empty value (empty
// text, 0, false), a member that names no column or has the wrong type is an error. The source
// "<Class>.json" builds "<Class>.bytes"; a variant such as "StringsTemplateByte_Chinese.json"
// names its table class before the first "_".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class ConfigTableBuilder {
 public:
  // The table file of the rows in the JSON text, or none (logged, naming `sourceName`) when the
  // class is not a config table or the text does not hold valid rows with unique keys.
  static std::optional<std::string> BuildTable(std::string_view className, std::string_view jsonText,
                                               std::string_view sourceName);
  // Builds every "*.json" of the source folder into "<stem>.bytes" in the output folder, in name
  // order, logging each table built. False when any source failed; its file is not written.
  static bool BuildFolder(const std::filesystem::path& sourceFolder,
                          const std::filesystem::path& outputFolder);
  // The table class a source file stem names: the text before the first "_".
  static std::string ClassOfSource(std::string_view fileStem);
};
