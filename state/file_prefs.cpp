/*
 * Keeps three ordered maps in memory and moves each to and from its own record file through one
 * shared Read and Write pair. The maps are filled when the object is made and again whenever the
 * path provider changes. Changes to them reach the disk only through Save or a Save...Value call
 * with writeFile set, so a reload drops whatever was not saved.
 */
#include "state/file_prefs.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kTag = "FilePrefs";

// Must mirror WriteValue: records carry no type or length of their own, so one value read in
// another form would shift all that follow.
template <class T>
bool ReadValue(engine::ByteReader& in, T& out) {
  if constexpr (std::is_same_v<T, std::string>)
    return in.ReadUtf8String(out);
  else
    return in.ReadLittleEndian(out);
}

template <class T>
void WriteValue(engine::ByteWriter& out, const T& value) {
  if constexpr (std::is_same_v<T, std::string>)
    out.WriteString(value);
  else
    out.WriteLittleEndian(value);
}

}  // namespace

// The provider is checked before Reload, which uses it at once to find the files.
FilePrefs::FilePrefs(std::shared_ptr<IPathProvider> provider) : pathProvider(std::move(provider)) {
  if (!pathProvider) throw std::invalid_argument("FilePrefs needs a path provider");
  Reload();
}

// Given bytes replace the file as the source and the provider is not asked. The old values go
// first in every case, so a failed read never leaves them mixed with new ones.
template <class T>
bool FilePrefs::Read(OrderedDictionary<T>& values, const char* name, std::optional<std::string_view> bytes) {
  values.Clear();
  const std::string fileName = std::string(name) + kFileExtension;
  std::string fileBytes;
  if (!bytes) {
    const std::filesystem::path path = pathProvider->GetLoadPath() + fileName;
    std::error_code ec;
    // No file yet counts as success with no values, as on a first run.
    if (!std::filesystem::exists(path, ec)) return true;
    std::optional<std::string> content = engine::ReadFile(path);
    if (!content) {
      engine::Log::Error(engine::Tagged(kTag, "cannot read " + path.string()));
      return false;
    }
    fileBytes = std::move(*content);
    // The view points into fileBytes, which is declared outside this block so that it lives until
    // parsing ends.
    bytes = fileBytes;
  }
  engine::ByteReader in(*bytes);
  while (!in.AtEnd()) {
    std::string key;
    T value{};
    // A record cut short stops the read, since without a header there is no way to find the next
    // one. The records before it stay in the map although the result is false.
    if (!in.ReadUtf8String(key) || !ReadValue(in, value)) {
      engine::Log::Error(engine::Tagged(kTag, fileName + ": " + in.Error() + "; kept the " +
                                                  std::to_string(values.size()) + " records before it"));
      return false;
    }
    values.Set(key, std::move(value));
  }
  return true;
}

// The key "hp" with the integer 5 becomes seven bytes: 02 68 70 05 00 00 00. The bytes are
// returned whether or not a file is asked for, and also when writing it fails, which is only
// logged.
template <class T>
std::string FilePrefs::Write(const OrderedDictionary<T>& values, const char* name, bool writeFile) {
  engine::ByteWriter out;
  for (const auto& [key, value] : values) {
    out.WriteString(key);
    WriteValue(out, value);
  }
  if (writeFile) {
    const std::string path = pathProvider->GetSavePath() + name + kFileExtension;
    if (!engine::WriteFileAtomic(path, out.Bytes()))
      engine::Log::Error(engine::Tagged(kTag, "cannot save " + path));
  }
  return out.TakeBytes();
}

bool FilePrefs::ReadIntValues(std::optional<std::string_view> bytes) {
  return Read(_intValues, kIntFileName, bytes);
}
bool FilePrefs::ReadStringValues(std::optional<std::string_view> bytes) {
  return Read(_stringValues, kStringFileName, bytes);
}
bool FilePrefs::ReadFloatValues(std::optional<std::string_view> bytes) {
  return Read(_floatValues, kFloatFileName, bytes);
}

std::string FilePrefs::SaveIntValue(bool writeFile) { return Write(_intValues, kIntFileName, writeFile); }
std::string FilePrefs::SaveFloatValue(bool writeFile) {
  return Write(_floatValues, kFloatFileName, writeFile);
}
std::string FilePrefs::SaveStringValue(bool writeFile) {
  return Write(_stringValues, kStringFileName, writeFile);
}

void FilePrefs::Save() {
  SaveIntValue(true);
  SaveFloatValue(true);
  SaveStringValue(true);
}

// Empties memory only; the files keep their records until the next Save writes them empty.
void FilePrefs::DeleteAll() {
  _intValues.Clear();
  _floatValues.Clear();
  _stringValues.Clear();
}

// A null provider is refused before anything changes, so the old provider and values stay in use.
void FilePrefs::SetPathProvider(std::shared_ptr<IPathProvider> provider) {
  if (!provider) throw std::invalid_argument("FilePrefs needs a path provider");
  pathProvider = std::move(provider);
  Reload();
}

// The results are ignored: one damaged file does not keep the others from loading.
void FilePrefs::Reload() {
  ReadIntValues();
  ReadStringValues();
  ReadFloatValues();
}
