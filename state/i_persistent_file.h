#pragma once
// Writes one object as a whole file in the binary object stream format, under the provider's
// folder.

#include <memory>
#include <string_view>

#include "engine/arch/interfaces.h"
#include "engine/nrbf/field_mapping.h"
#include "engine/nrbf/object.h"
#include "state/i_path_provider.h"

class IPersistentFile : public engine::arch::IUtility {
 public:
  virtual ~IPersistentFile() = default;
  virtual void SetPathProvider(std::shared_ptr<IPathProvider> provider) = 0;

  // Writes `object` (a type with a stream mapping, see field_mapping.h) as the file
  // save path + fileName + ".dat"; a failure is logged and nothing else happens.
  template <class T>
  void Save(std::string_view fileName, const T& object) {
    SaveObject(fileName, engine::nrbf::ToObject(object));
  }

  virtual void SaveObject(std::string_view fileName, const engine::nrbf::Object& object) = 0;
};
