#include "engine/hotload/code_runtime.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/hotload/code_image_options.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "CodeRuntime";
// Images load in dependency order, and a later one may link against an earlier one's symbols.
constexpr int kOpenFlags = RTLD_NOW | RTLD_GLOBAL;

int Code(CodeImageError e) { return static_cast<int>(e); }

std::string LoaderError() {
  const char* e = ::dlerror();
  return e ? e : "unknown error";
}

}  // namespace

CodeRuntime::CodeRuntime() : CodeRuntime(Options{}) {}

CodeRuntime::CodeRuntime(Options options) : options_(std::move(options)) {}

bool CodeRuntime::SetPublicKey(std::span<const uint8_t> publicKey) {
  ENGINE_FAIL_COND_V_MSG(publicKey.size() != CodeImageOptions::kPublicKeySize, false,
                         Tagged(kTag, "the code image public key must have 32 bytes"));
  publicKey_.assign(publicKey.begin(), publicKey.end());
  return true;
}

int CodeRuntime::LoadDifferentialAssembly(std::string_view image, std::optional<std::string_view> options,
                                          bool verify) {
  ENGINE_FAIL_COND_V_MSG(image.empty(), Code(CodeImageError::EmptyImage),
                         Tagged(kTag, "the code image is empty"));
  if (verify) return LoadChecked(CheckDownloaded(image, options));
  return Start(CodeImage(image), false);
}

int CodeRuntime::LoadDifferentialAssembly(const CodeImage& image, std::optional<std::string_view> options,
                                          bool verify) {
  ENGINE_FAIL_COND_V_MSG(image.empty(), Code(CodeImageError::EmptyImage),
                         Tagged(kTag, "the code image is empty"));
  if (verify && !SignatureMatches(image.Bytes(), options)) return Code(CodeImageError::Refused);
  return Start(image, verify);
}

// The signature is checked on the sealed copy, so the bytes checked are the bytes later mapped.
CodeRuntime::CheckedImage CodeRuntime::CheckDownloaded(std::string_view image,
                                                       std::optional<std::string_view> options) const {
  CheckedImage checked;
  if (image.empty()) {
    Log::Error(Tagged(kTag, "the code image is empty"));
    checked.result = Code(CodeImageError::EmptyImage);
    return checked;
  }
  checked.image = CodeImage(image);
  if (!SignatureMatches(checked.image.Bytes(), options)) checked.result = Code(CodeImageError::Refused);
  return checked;
}

int CodeRuntime::LoadChecked(const CheckedImage& checked) {
  if (checked.result != 0) return checked.result;
  return Start(checked.image, true);
}

int CodeRuntime::Start(const CodeImage& image, bool verified) {
  void* handle = nullptr;
  int memoryFd = -1;
  if (CodeImageError error = OpenImage(image, handle, memoryFd); error != CodeImageError::None)
    return Code(error);
  auto entry = reinterpret_cast<int (*)()>(::dlsym(handle, options_.entryPoint.c_str()));
  if (!entry) {
    // None of the image's code has run but its constructors: it goes again, with its descriptor.
    Log::Error(Tagged(kTag, "the code image has no entry point " + options_.entryPoint));
    ::dlclose(handle);
    if (memoryFd >= 0) ::close(memoryFd);
    return Code(CodeImageError::EntryPointMissing);
  }
  int result = entry();
  ENGINE_FAIL_COND_V_MSG(result != 0, Code(CodeImageError::EntryPointFailed),
                         Tagged(kTag, "the code image's entry point failed with " + std::to_string(result)));
  ++loadedCount_;
  Log::Message(Tagged(kTag, "code image loaded (" + std::to_string(image.size()) + " bytes" +
                                (verified ? ", signature verified)" : ", packaged)")));
  return 0;
}

bool CodeRuntime::SignatureMatches(std::string_view image, std::optional<std::string_view> options) const {
  ENGINE_FAIL_COND_V_MSG(publicKey_.empty(), false,
                         Tagged(kTag, "refused a code image: no public key is set"));
  ENGINE_FAIL_COND_V_MSG(!options, false, Tagged(kTag, "refused a code image without a signature"));
  std::optional<CodeImageOptions::Signature> signature = CodeImageOptions::Parse(*options);
  ENGINE_FAIL_COND_V_MSG(!signature, false, Tagged(kTag, "refused a code image with unreadable option data"));
  ENGINE_FAIL_COND_V_MSG(!CodeImageOptions::Verify(image, *signature, publicKey_), false,
                         Tagged(kTag, "refused a code image whose signature does not match"));
  return true;
}

CodeImageError CodeRuntime::OpenImage(const CodeImage& image, void*& handle, int& memoryFd) const {
  if (options_.useMemoryFile && image.Descriptor() >= 0) return OpenFromMemoryFile(image, handle, memoryFd);
  if (options_.useMemoryFile)
    Log::Warning(Tagged(kTag, "the code image has no memory file, using a private folder"));
  return OpenFromPrivateFolder(image.Bytes(), handle);
}

// The image's memory file is sealed, so the bytes that were checked are the bytes that get
// mapped. A descriptor of its own stays open on success: the loader knows the image by the name
// "/proc/self/fd/N" and would hand back this image for a later one opened under the same number.
CodeImageError CodeRuntime::OpenFromMemoryFile(const CodeImage& image, void*& handle, int& memoryFd) const {
  int fd = ::fcntl(image.Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    Log::Error(
        Tagged(kTag, std::string("could not keep the code image's memory file: ") + std::strerror(errno)));
    return CodeImageError::PrivateFileFailed;
  }
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  handle = ::dlopen(path.c_str(), kOpenFlags);
  if (!handle) {
    Log::Error(Tagged(kTag, "the code image could not be opened: " + LoaderError()));
    ::close(fd);
    return CodeImageError::OpenFailed;
  }
  memoryFd = fd;
  return CodeImageError::None;
}

// A folder only this user can enter, removed again once the loader has mapped the image.
CodeImageError CodeRuntime::OpenFromPrivateFolder(std::string_view image, void*& handle) const {
  std::string pattern = (options_.tempRoot / "mossfold-code-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    Log::Error(Tagged(
        kTag, "could not make a private folder for the code image: " + std::string(std::strerror(errno))));
    return CodeImageError::PrivateFileFailed;
  }
  std::filesystem::path folder = pattern;
  std::string file = (folder / "image.so").string();
  CodeImageError error = CodeImageError::None;
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
  bool written = fd >= 0 && engine::WriteAllToDescriptor(fd, image);
  if (fd >= 0) written = ::close(fd) == 0 && written;
  if (!written) {
    Log::Error(Tagged(
        kTag, "could not write the code image to its private file: " + std::string(std::strerror(errno))));
    error = CodeImageError::PrivateFileFailed;
  } else {
    handle = ::dlopen(file.c_str(), kOpenFlags);
    if (!handle) {
      Log::Error(Tagged(kTag, "the code image could not be opened: " + LoaderError()));
      error = CodeImageError::OpenFailed;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return error;
}

}  // namespace engine
