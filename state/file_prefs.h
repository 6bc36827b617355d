#pragma once
// File-based preferences: integer, float and text values by name, each kind kept in its own
// record file ("filePrefs_int.dat", "filePrefs_float.dat", "filePrefs_string.dat") in the path
// provider's folder. A file is a plain run of records (key, value) with no header: texts are
// 7-bit length-prefixed UTF-8, numbers 32-bit little-endian.

#include <memory>

#include "state/i_prefs.h"
#include "state/i_prefs_raw.h"
#include "state/i_prefs_value.h"

class FilePrefs : public IPrefs, public IPrefsRaw, public IPrefsValue {
 public:
  static constexpr const char* kIntFileName = "filePrefs_int";
  static constexpr const char* kFloatFileName = "filePrefs_float";
  static constexpr const char* kStringFileName = "filePrefs_string";
  static constexpr const char* kFileExtension = ".dat";

  // Loads the integer, text and float files from the provider's folder, in that order.
  explicit FilePrefs(std::shared_ptr<IPathProvider> provider);

  bool ReadIntValues(std::optional<std::string_view> bytes = std::nullopt) override;
  bool ReadStringValues(std::optional<std::string_view> bytes = std::nullopt) override;
  bool ReadFloatValues(std::optional<std::string_view> bytes = std::nullopt) override;
  std::string SaveIntValue(bool writeFile) override;
  std::string SaveFloatValue(bool writeFile) override;
  std::string SaveStringValue(bool writeFile) override;

  OrderedDictionary<int32_t>& intValues() override { return _intValues; }
  void intValues(OrderedDictionary<int32_t> values) override { _intValues = std::move(values); }
  OrderedDictionary<float>& floatValues() override { return _floatValues; }
  void floatValues(OrderedDictionary<float> values) override { _floatValues = std::move(values); }
  OrderedDictionary<std::string>& stringValues() override { return _stringValues; }
  void stringValues(OrderedDictionary<std::string> values) override { _stringValues = std::move(values); }

  // Writes the integer, float and text files, in that order.
  void Save() override;
  void DeleteAll() override;
  void SetPathProvider(std::shared_ptr<IPathProvider> provider) override;
  // Loads the integer, text and float files again, in that order.
  void Reload();

 private:
  template <class T>
  bool Read(OrderedDictionary<T>& values, const char* name, std::optional<std::string_view> bytes);
  template <class T>
  std::string Write(const OrderedDictionary<T>& values, const char* name, bool writeFile);

  OrderedDictionary<int32_t> _intValues;
  OrderedDictionary<float> _floatValues;
  OrderedDictionary<std::string> _stringValues;
  std::shared_ptr<IPathProvider> pathProvider;
};
