#pragma once
// The base of a model that keeps items of one type T under file names, in a folder of its own
// below the archive root ("<archive root><type name>s/<file name>.dat"). A subclass may replace
// the folder, the path, the byte form of an item and the saves; the default byte form is the
// binary object stream of a type with a stream mapping (engine/nrbf/field_mapping.h).
//
// The simple type name comes from T::kSerializeTypeName, or from a specialisation of
// SerializeTypeNameOf<T> for a type that cannot carry the constant.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/arch/abstract_model.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/nrbf/deserializer.h"
#include "engine/nrbf/field_mapping.h"
#include "engine/nrbf/serializer.h"
#include "state/archive_manager.h"
#include "state/i_managed_collection_data_model.h"
#include "state/ordered_dictionary.h"
#include "state/save_failures.h"

template <class T>
struct SerializeTypeNameOf {
  static constexpr std::string_view value = T::kSerializeTypeName;
};

template <class T>
class ManagedCollectionDataModel : public engine::arch::AbstractModel, public IManagedCollectionDataModel {
 public:
  static constexpr const char* kFileExtension = ".dat";

  virtual ~ManagedCollectionDataModel() = default;

  // The container's initialisation hook: starts with an empty collection.
  void OnInit() override { collectionSerializer.Clear(); }

  std::optional<std::vector<KeyJson>> ToJson() override { return std::nullopt; }
  void FromJson(const std::string&, const std::string&) override {}

  // The archive root, the simple name of T and "s/"; created when missing, on every call.
  std::string GetSaveFolder() override {
    std::string folder = ArchiveManager::RootPath() + std::string(GetSerializeTypeName()) + "s/";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
    return folder;
  }

  virtual std::string_view GetSerializeTypeName() { return SerializeTypeNameOf<T>::value; }

  std::string GetSavePath(const std::string& fileName) override {
    return GetSaveFolder() + fileName + kFileExtension;
  }

  // Decodes the bytes and stores the item under the key, replacing one that was there. False
  // (logged) for bytes that do not decode or a key that is not a plain file name.
  bool FromBytes(const std::string& key, std::string_view bytes) override {
    if (!IsItemKey(key)) return false;
    std::shared_ptr<T> item = DecodeItem(bytes);
    if (!item) {
      engine::Log::Error(engine::Tagged(Tag(), "cannot decode item '" + key + "'"));
      return false;
    }
    collectionSerializer.Set(key, std::move(item));
    return true;
  }

  // Each pair in list order, through the single form (a subclass's, where it replaces it); stops
  // at the first failure.
  virtual bool FromBytes(const std::vector<KeyBytes>& pairs) {
    for (const auto& [key, bytes] : pairs)
      if (!FromBytes(key, bytes)) return false;
    return true;
  }

  std::optional<std::vector<KeyBytes>> ToBytes() override {
    std::vector<KeyBytes> pairs;
    for (const auto& [key, item] : collectionSerializer) {
      std::optional<std::string> bytes = EncodeItem(*item);
      if (!bytes) return std::nullopt;
      pairs.emplace_back(key, std::move(*bytes));
    }
    return pairs;
  }

  // Writes every item to its file, in map order; stops at the first failure (what was written
  // before it stays written).
  virtual bool Save() {
    for (const auto& [key, item] : collectionSerializer)
      if (!WriteItem(key, *item)) return false;
    return true;
  }

  // Writes the item of that name; without one nothing happens and no file is created.
  virtual bool Save(const std::string& fileName) {
    const std::shared_ptr<T>* item = collectionSerializer.Find(fileName);
    if (item == nullptr) return true;
    return WriteItem(fileName, **item);
  }

  // The full paths of the files directly in the save folder, in the file system's listing order.
  std::vector<std::string> filePaths() {
    std::vector<std::string> paths;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(GetSaveFolder(), ec))
      if (entry.is_regular_file(ec)) paths.push_back(entry.path().string());
    return paths;
  }

  // File name -> item; the model owns the items.
  OrderedDictionary<std::shared_ptr<T>> collectionSerializer;

 protected:
  // The byte form of one item; none (logged) when it cannot be encoded.
  virtual std::optional<std::string> EncodeItem(const T& item) {
    if constexpr (engine::nrbf::mapping_detail::Mapped<T>) {
      return engine::nrbf::Serializer::Write(engine::nrbf::ToObject(item));
    } else {
      (void)item;
      engine::Log::Error(engine::Tagged(Tag(), "no byte form for " + std::string(GetSerializeTypeName())));
      return std::nullopt;
    }
  }

  // The item of a byte form; null (logged) when the bytes do not decode.
  virtual std::shared_ptr<T> DecodeItem(std::string_view bytes) {
    if constexpr (engine::nrbf::mapping_detail::Mapped<T>) {
      std::optional<engine::nrbf::Object> object = engine::nrbf::Deserializer::Read(bytes);
      auto item = std::make_shared<T>();
      if (!object || !engine::nrbf::FromObject(*object, *item)) return nullptr;
      return item;
    } else {
      (void)bytes;
      engine::Log::Error(engine::Tagged(Tag(), "no byte form for " + std::string(GetSerializeTypeName())));
      return nullptr;
    }
  }

  // Keys name files in the save folder, so they must be plain names.
  bool IsItemKey(const std::string& key) {
    if (engine::IsPlainName(key + kFileExtension) && engine::IsPlainName(key)) return true;
    engine::Log::Error(engine::Tagged(Tag(), "refused item name '" + key + "'"));
    return false;
  }

  std::string Tag() { return std::string(GetSerializeTypeName()) + "Model"; }

  // Writes one item whole; a file that cannot be written is listed with the run's save failures.
  bool WriteItem(const std::string& key, const T& item) {
    if (!IsItemKey(key)) return false;
    const std::string path = GetSavePath(key);
    std::optional<std::string> bytes = EncodeItem(item);
    if (!bytes) {
      SaveFailures::Report(path, "cannot be encoded");
      return false;
    }
    if (!engine::WriteFileAtomic(path, *bytes)) {
      std::error_code ec;
      const bool full = std::filesystem::space(GetSaveFolder(), ec).available < bytes->size() && !ec;
      SaveFailures::Report(path, full ? "the disk is full" : "cannot be written");
      return false;
    }
    SaveFailures::Written(path);
    return true;
  }
};
