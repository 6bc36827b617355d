/*
 * Turns a compiled code image into either the scrambled file an install carries or the signed pair
 * of files an update carries. Both routes start in ReadInputs, which checks the settings and the
 * image before anything is written, and both derive the public key from the private key file
 * through PublicKeyOf. Each then reads its own output back from disk and compares or verifies
 * that, not the bytes in memory. Package writes the settings last, so a failure on the way leaves
 * the old public key in place.
 */
#include "tools/code_image_packer.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "assets/addressable_settings.h"
#include "assets/constants.h"
#include "assets/hot_assembly_loader.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "engine/hotload/code_image_options.h"
#include "foundation/crypt_utils.h"
#include "tools/tool_output.h"

namespace {

namespace fs = std::filesystem;
namespace Addressable = OSTREL::Addressable;
using engine::CodeImageOptions;

constexpr const char* kTag = "CodeImagePacker";
constexpr const char* kSettingsFile = "Resources/AddressableSettings.json";

bool Fail(const std::string& what) { return ToolOutput::Fail(kTag, what); }

// A view without a copy: the string must outlive the span, so a temporary must not be kept this
// way.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The size must match exactly, so a key file saved with a trailing newline (33 bytes) or as hex
// text (64) is refused.
std::optional<std::string> ReadKey(const fs::path& keyFile) {
  std::optional<std::string> key = engine::ReadFile(keyFile);
  if (!key) {
    Fail(keyFile.string() + ": the release key cannot be read");
    return std::nullopt;
  }
  if (key->size() != CodeImageOptions::kPrivateKeySize) {
    Fail(keyFile.string() + ": the release key file must hold the raw 32-byte Ed25519 key");
    return std::nullopt;
  }
  return key;
}

// What the packer needs of a build's settings, read from "<folder>/Resources/AddressableSettings.json".
struct BuildSettings {
  // Ordered, so that Package writes the file back with its members in the order they were read.
  nlohmann::ordered_json document;
  std::unique_ptr<Addressable::AddressableSettings> settings;
  // Has passed IsPlainName, because it becomes part of the output file names.
  std::string assembly;
};

std::optional<BuildSettings> ReadSettings(const fs::path& folder) {
  const fs::path path = folder / kSettingsFile;
  std::optional<std::string> text = engine::ReadFile(path);
  if (!text) {
    Fail(path.string() + ": the settings are missing");
    return std::nullopt;
  }
  BuildSettings read;
  // With exceptions off, malformed text gives a discarded value, which is not an object. The
  // settings then stay null, and the one check below covers both bad JSON and bad settings.
  read.document = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (read.document.is_object()) read.settings = Addressable::AddressableSettings::FromJson(*text);
  if (!read.settings) {
    Fail(path.string() + ": not a valid settings document");
    return std::nullopt;
  }
  const std::vector<std::string>& names = read.settings->differentialHybridAssemblies;
  if (names.size() != 1 || !engine::IsPlainName(names.front())) {
    Fail(path.string() +
         ": \"differentialHybridAssemblies\" must name the one code assembly, as a plain name");
    return std::nullopt;
  }
  read.assembly = names.front();
  return read;
}

bool WriteBelow(const fs::path& path, std::string_view bytes) { return ToolOutput::Write(kTag, path, bytes); }

template <class T>
std::optional<T> ReadLittleEndian(std::string_view bytes, uint64_t at) {
  // The first test keeps the subtraction from wrapping below zero. In 64 bytes, a read of 8 at
  // offset 60 finds 4 left and gives none.
  if (at > bytes.size() || bytes.size() - at < sizeof(T)) return std::nullopt;
  T value = 0;
  // Byte k lands at bit 8 * k whatever the host's own byte order: the bytes 34 12 read as a
  // uint16_t give 0x1234.
  for (size_t k = 0; k < sizeof(T); ++k)
    value |= static_cast<T>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
  return value;
}

// The names of the sections of a 64-bit little-endian ELF file; none when the bytes are not one
// whose section table can be read.
std::optional<std::vector<std::string>> ElfSectionNames(std::string_view elf) {
  // The literal is split because E is a hex digit: written in one piece, the escape would take it
  // in as part of the character's code.
  constexpr std::string_view kMagic =
      "\x7f"
      "ELF";
  constexpr uint8_t kClass64 = 2, kLittleEndian = 1;
  constexpr uint64_t kSectionHeaderSize = 64;
  // 64 bytes is the full ELF64 file header, so the fixed offsets read below lie inside the data.
  if (elf.size() < 64 || elf.substr(0, 4) != kMagic || static_cast<uint8_t>(elf[4]) != kClass64 ||
      static_cast<uint8_t>(elf[5]) != kLittleEndian)
    return std::nullopt;
  auto tableAt = ReadLittleEndian<uint64_t>(elf, 0x28);
  auto entrySize = ReadLittleEndian<uint16_t>(elf, 0x3A);
  auto count = ReadLittleEndian<uint16_t>(elf, 0x3C);
  auto namesIndex = ReadLittleEndian<uint16_t>(elf, 0x3E);
  // Requiring the index to be below the count also refuses a file with no sections, since no index
  // is below 0.
  if (!tableAt || !entrySize || !count || !namesIndex || *entrySize != kSectionHeaderSize ||
      *namesIndex >= *count)
    return std::nullopt;
  // Reads one field of a section header: the name offset at field 0 has 32 bits, the others used
  // here have 64. A read past the end yields UINT64_MAX, which fails each of the range checks
  // below, so no separate error path is needed.
  auto header = [&](uint64_t index, uint64_t field) -> uint64_t {
    uint64_t at = *tableAt + index * kSectionHeaderSize + field;
    return field == 0 ? ReadLittleEndian<uint32_t>(elf, at).value_or(UINT64_MAX)
                      : ReadLittleEndian<uint64_t>(elf, at).value_or(UINT64_MAX);
  };
  // In a section header, 0x18 holds the section's file offset and 0x20 its size; together they
  // locate the table of names.
  uint64_t namesAt = header(*namesIndex, 0x18), namesSize = header(*namesIndex, 0x20);
  if (namesAt > elf.size() || namesSize > elf.size() - namesAt) return std::nullopt;
  std::string_view names = elf.substr(namesAt, namesSize);
  std::vector<std::string> sections;
  for (uint64_t i = 0; i < *count; ++i) {
    uint64_t name = header(i, 0);
    if (name >= names.size()) return std::nullopt;
    // Names end at a NUL, and an offset may point into the middle of a longer one: offset 5 within
    // ".rela.text" gives ".text". Without a NUL the name runs to the end of the table.
    std::string_view rest = names.substr(name);
    sections.emplace_back(rest.substr(0, rest.find('\0')));
  }
  return sections;
}

// What ships is checked to carry no debug information: that belongs in the separate debug file.
bool CheckNoDebugInformation(const fs::path& image, std::string_view bytes) {
  std::optional<std::vector<std::string>> sections = ElfSectionNames(bytes);
  if (!sections) return true;  // not an image whose sections can be read: the loader judges it
  // Only these two prefixes count: ".debug_info" refuses the image, while a symbol table such as
  // ".symtab" passes.
  for (const std::string& name : *sections)
    if (name.starts_with(".debug_") || name.starts_with(".zdebug_"))
      return Fail(image.string() + ": the code image carries debug information (" + name +
                  "); ship it without, and keep the debug information in a separate file beside the build");
  return true;
}

// The settings of the build in `folder` and the code image, both checked.
struct Inputs {
  BuildSettings build;
  std::string image;
};

std::optional<Inputs> ReadInputs(const fs::path& folder, const fs::path& image) {
  std::optional<BuildSettings> build = ReadSettings(folder);
  if (!build) return std::nullopt;
  std::optional<std::string> bytes = engine::ReadFile(image);
  // An empty file is treated like an unreadable one.
  if (!bytes || bytes->empty()) {
    Fail(image.string() + ": the code image cannot be read");
    return std::nullopt;
  }
  if (!CheckNoDebugInformation(image, *bytes)) return std::nullopt;
  // Moved, as BuildSettings holds a unique_ptr and cannot be copied.
  return Inputs{std::move(*build), std::move(*bytes)};
}

}  // namespace

bool CodeImagePacker::GenerateReleaseKey(const fs::path& keyFile) {
  auto key = CodeImageOptions::GeneratePrivateKey();
  if (!key) return Fail("no release key could be made");
  std::error_code ec;
  // A bare file name has no parent to make. An error here is not checked, because the open below
  // then fails and reports it.
  if (keyFile.has_parent_path()) fs::create_directories(keyFile.parent_path(), ec);
  // Made with the owner's rights only from the start, and never over an existing key.
  int fd = ::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(keyFile.string() + ": cannot make the key file: " + std::strerror(errno));
  // Only a view of the key, so the key may be wiped only after the write.
  std::string_view bytes(reinterpret_cast<const char*>(key->data()), key->size());
  bool written = engine::WriteAllToDescriptor(fd, bytes) && ::fsync(fd) == 0;
  // close stands on the left so that it runs even after a failed write; its own failure counts
  // too.
  written = ::close(fd) == 0 && written;
  key->fill(0);
  if (!written) {
    // A partial file left behind would make the next attempt fail, since O_EXCL refuses an
    // existing file.
    fs::remove(keyFile, ec);
    return Fail(keyFile.string() + ": cannot write the key file");
  }
  return true;
}

std::optional<std::string> CodeImagePacker::PublicKeyOf(const fs::path& keyFile) {
  std::optional<std::string> key = ReadKey(keyFile);
  if (!key) return std::nullopt;
  auto publicKey = CodeImageOptions::PublicKeyOf(Bytes(*key));
  if (!publicKey) return std::nullopt;
  return CryptUtils::ToBase64(
      std::string(reinterpret_cast<const char*>(publicKey->data()), publicKey->size()));
}

bool CodeImagePacker::Package(const fs::path& image, const fs::path& keyFile, const fs::path& dataFolder) {
  std::optional<Inputs> inputs = ReadInputs(dataFolder, image);
  if (!inputs) return false;
  BuildSettings& read = inputs->build;
  std::optional<std::string> publicKey = PublicKeyOf(keyFile);
  if (!publicKey) return false;
  std::string scrambled;
  // EncryptData rejects an unusable key by throwing. Nothing has been written at this point, so
  // the data folder is still unchanged.
  try {
    scrambled = engine::BinaryFileEncryptHelper::EncryptData(inputs->image, read.settings->encryptKey);
  } catch (const std::invalid_argument&) {
    return Fail(dataFolder.string() + "/" + kSettingsFile + ": \"encryptKey\" must have 32 characters");
  }
  // The first character of the folder constant is dropped: with a leading slash the right side
  // would be an absolute path, and operator/ would replace dataFolder instead of extending it.
  const fs::path packedFolder =
      dataFolder / "StreamingAssets" / std::string(Addressable::HotAssemblyLoader::kPackedFolder).substr(1);
  const std::string packedName = read.assembly + ".dll";
  if (!WriteBelow(packedFolder / packedName, scrambled)) return false;
  // What was written is read back and must unscramble to the image.
  std::optional<std::string> shipped = engine::ReadFile(packedFolder / packedName);
  if (!shipped ||
      engine::BinaryFileEncryptHelper::DecryptData(*shipped, read.settings->encryptKey) != inputs->image)
    return Fail((packedFolder / packedName).string() +
                ": the packaged image does not read back as the image");
  // Images of assemblies the settings no longer name would only be read by nobody.
  std::error_code ec;
  // Runs after the read-back check, so older images stay until the new one is proven. Subfolders
  // are left alone.
  for (const fs::directory_entry& entry : fs::directory_iterator(packedFolder, ec))
    if (entry.is_regular_file(ec) && entry.path().filename() != packedName) fs::remove(entry.path(), ec);

  // Replaces the value where the member already stands, or appends the member at the end; the
  // others keep their place.
  read.document["codeImagePublicKey"] = *publicKey;
  return WriteBelow(dataFolder / kSettingsFile, read.document.dump(2) + "\n");
}

bool CodeImagePacker::StageUpdate(const fs::path& image, const fs::path& keyFile,
                                  const fs::path& contentSource) {
  std::optional<Inputs> inputs = ReadInputs(contentSource, image);
  if (!inputs) return false;
  std::optional<std::string> key = ReadKey(keyFile);
  if (!key) return false;
  // The signature covers the plain image, which is also what is staged: unlike Package, this route
  // does not scramble.
  auto signature = CodeImageOptions::Sign(inputs->image, Bytes(*key));
  // Wiped before the result is looked at, so that it happens whether or not signing worked.
  key->assign(key->size(), '\0');
  if (!signature) return Fail(keyFile.string() + ": signing the code image failed");
  const fs::path folder =
      contentSource / "Contents" / std::string(Addressable::Constants::DHE_ASSEMBLIES_GROUP_NAME);
  const std::string options(Addressable::HotAssemblyLoader::kOptionsExtension);
  // For an assembly named "Game" the pair is "Game.dll.bytes" and "Game.dhao.bytes".
  const fs::path imageFile = folder / (inputs->build.assembly + ".dll.bytes");
  const fs::path optionsFile = folder / (inputs->build.assembly + options + ".bytes");
  // The image goes first; if that fails, the signature file is not written.
  if (!WriteBelow(imageFile, inputs->image) || !WriteBelow(optionsFile, CodeImageOptions::Encode(*signature)))
    return false;
  // What was staged is read back and must pass the launcher's own check under the public key.
  std::optional<std::string> publicKey = PublicKeyOf(keyFile);
  // Decodes the same Base64 text that Package puts into the settings, so the check covers that
  // form of the key as well.
  std::optional<std::string> rawPublicKey = publicKey ? CryptUtils::FromBase64(*publicKey) : std::nullopt;
  std::optional<std::string> stagedImage = engine::ReadFile(imageFile);
  std::optional<std::string> stagedOptions = engine::ReadFile(optionsFile);
  std::optional<CodeImageOptions::Signature> staged =
      stagedOptions ? CodeImageOptions::Parse(*stagedOptions) : std::nullopt;
  if (!rawPublicKey || !stagedImage || !staged ||
      !CodeImageOptions::Verify(*stagedImage, *staged, Bytes(*rawPublicKey)))
    return Fail(imageFile.string() + ": the staged image does not pass its signature check");
  return true;
}
