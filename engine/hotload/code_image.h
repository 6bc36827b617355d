#pragma once
// A code image's bytes, written once into a sealed memory file and never changed after: the
// bytes that were checked are the bytes the dynamic loader maps. Where the system has no memory
// files the bytes are kept in memory instead. Making one is thread-safe, so images are read,
// unscrambled and checked on loading threads.
//
//   auto image = engine::CodeImage::ReadPackaged(path, keys, error);  // one copy of the file
//   std::string_view bytes = image->Bytes();

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CodeImage {
 public:
  CodeImage() = default;
  // A copy of `bytes`.
  explicit CodeImage(std::string_view bytes);
  ~CodeImage();
  CodeImage(CodeImage&& other) noexcept;
  CodeImage& operator=(CodeImage&& other) noexcept;
  CodeImage(const CodeImage&) = delete;
  CodeImage& operator=(const CodeImage&) = delete;

  // Reads a packaged image file straight into the memory file and, when it ends with the
  // scrambler's flag, unscrambles it there with the key schedule `keys` (the flag is not part of
  // the image). None, with the reason in `error`, when the file cannot be read.
  static std::optional<CodeImage> ReadPackaged(const std::filesystem::path& file,
                                               const std::array<uint8_t, 32>& keys, std::string& error);

  std::string_view Bytes() const { return {data_, size_}; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The sealed memory file, or -1 when the bytes are held in memory.
  int Descriptor() const { return fd_; }

 private:
  // A memory file of `size` bytes mapped writable; false when the system has none.
  bool CreateMemoryFile(size_t size, void*& writable);
  // Seals the written memory file and maps it read-only; false (errno set) when that fails.
  bool Seal(void* writable);
  void Release();

  int fd_ = -1;
  const char* data_ = nullptr;  // the read-only mapping, or fallback_'s bytes
  size_t size_ = 0;
  bool mapped_ = false;
  std::string fallback_;
};

}  // namespace engine
