#pragma once
// A fixture for config table tests: a fresh set of tables that never loaded, an in-memory byte
// source, the English language and a log capture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_constants.h"
#include "config/init_config_tables.h"
#include "config/memory_table_byte_source.h"
#include "config/strings_template.h"
#include "config/table_language.h"
#include "engine/core/log.h"

class ConfigTablesTest : public ::testing::Test {
 public:
  static StringsTemplate Text(std::string key, std::string text) {
    StringsTemplate row;
    row.key = std::move(key);
    row.text = std::move(text);
    return row;
  }

 protected:
  void SetUp() override {
    InitConfigTables::ResetForTesting();
    ITableByteSource::Install(&source);
    TableLanguage::SetSource({});
    ConfigConstants::customKey.clear();
  }
  void TearDown() override {
    ITableByteSource::Install(nullptr);
    InitConfigTables::ResetForTesting();
    TableLanguage::SetSource({});
    ConfigConstants::customKey.clear();
  }

  static void SetLanguage(std::string name) {
    TableLanguage::SetSource([name] { return name; });
  }

  // A strings table file of rows whose text is "<key>-<tag>".
  static std::string StringsFile(const std::vector<std::string>& keys, const std::string& tag = "v") {
    std::vector<StringsTemplate> rows;
    for (const std::string& key : keys) rows.push_back(Text(key, key + "-" + tag));
    return StringsTemplateByte::ToBytes(rows);
  }

  static std::vector<std::string> Keys(const std::vector<const StringsTemplate*>& rows) {
    std::vector<std::string> keys;
    for (const StringsTemplate* row : rows) keys.push_back(row->key);
    return keys;
  }

  engine::LogCapture log;
  MemoryTableByteSource source;
};
