#pragma once
// The persistent-file utility: one object per file, in the binary object stream format, in the
// path provider's folder.

#include "state/i_persistent_file.h"

class PersistentFile : public IPersistentFile {
 public:
  static constexpr const char* kFileExtension = ".dat";

  explicit PersistentFile(std::shared_ptr<IPathProvider> provider);

  void SetPathProvider(std::shared_ptr<IPathProvider> provider) override;
  // The file name must stay inside the folder (plain names, optionally below sub-folders).
  void SaveObject(std::string_view fileName, const engine::nrbf::Object& object) override;

 private:
  std::shared_ptr<IPathProvider> _pathProvider;
};
