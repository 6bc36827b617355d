/*
 * Encodes one object and writes it below the provider's save path, stopping with a logged error at
 * the first step that fails.
 */
#include "state/persistent_file.h"

#include <stdexcept>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/nrbf/serializer.h"

namespace {
constexpr const char* kTag = "PersistentFile";
}

PersistentFile::PersistentFile(std::shared_ptr<IPathProvider> provider) : _pathProvider(std::move(provider)) {
  // The constructor and SetPathProvider both refuse null, so SaveObject uses the provider
  // unchecked.
  if (!_pathProvider) throw std::invalid_argument("PersistentFile needs a path provider");
}

void PersistentFile::SetPathProvider(std::shared_ptr<IPathProvider> provider) {
  if (!provider) throw std::invalid_argument("PersistentFile needs a path provider");
  _pathProvider = std::move(provider);
}

void PersistentFile::SaveObject(std::string_view fileName, const engine::nrbf::Object& object) {
  const std::string relative = std::string(fileName) + kFileExtension;
  // Checked with the extension added and before any encoding, so a refused name touches no file.
  ENGINE_FAIL_COND_MSG(!engine::IsContainedRelativePath(relative),
                       engine::Tagged(kTag, "refused file name '" + relative + "'"));
  std::optional<std::string> bytes = engine::nrbf::Serializer::Write(object);
  ENGINE_FAIL_COND_MSG(!bytes, engine::Tagged(kTag, "cannot encode " + relative));
  // Asked on each save, so a replaced provider takes effect from the next one.
  const std::string path = _pathProvider->GetSavePath() + relative;
  if (!engine::WriteFileAtomic(path, *bytes)) engine::Log::Error(engine::Tagged(kTag, "cannot save " + path));
}
