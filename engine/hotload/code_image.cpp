#include "engine/hotload/code_image.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <utility>

#include "engine/hotload/binary_file_encrypt_helper.h"

namespace engine {

namespace {

constexpr unsigned kSeals = F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL;
// Read and unscrambled a block at a time, so each block is still in the cache when it is
// unscrambled.
constexpr size_t kReadBlockBytes = 1 << 20;

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// Reads exactly `size` bytes at `offset`, going on after short reads; false at an early end.
bool ReadAt(int fd, uint8_t* out, size_t size, off_t offset) {
  while (size > 0) {
    ssize_t n = ::pread(fd, out, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    out += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

CodeImage::CodeImage(std::string_view bytes) {
  void* writable = nullptr;
  if (bytes.empty()) return;
  if (CreateMemoryFile(bytes.size(), writable)) {
    std::memcpy(writable, bytes.data(), bytes.size());
    if (Seal(writable)) return;
    Release();
  }
  fallback_.assign(bytes);
  data_ = fallback_.data();
  size_ = fallback_.size();
}

CodeImage::~CodeImage() { Release(); }

CodeImage::CodeImage(CodeImage&& other) noexcept { *this = std::move(other); }

CodeImage& CodeImage::operator=(CodeImage&& other) noexcept {
  if (this == &other) return *this;
  Release();
  fd_ = std::exchange(other.fd_, -1);
  mapped_ = std::exchange(other.mapped_, false);
  size_ = std::exchange(other.size_, 0);
  fallback_ = std::move(other.fallback_);
  const char* data = std::exchange(other.data_, nullptr);
  data_ = mapped_ ? data : fallback_.data();
  other.fallback_.clear();
  return *this;
}

void CodeImage::Release() {
  if (mapped_ && data_) ::munmap(const_cast<char*>(data_), size_);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
  fallback_.clear();
}

bool CodeImage::CreateMemoryFile(size_t size, void*& writable) {
  int fd = ::memfd_create("mossfold-code-image", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return false;
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    ::close(fd);
    return false;
  }
  void* map = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (map == MAP_FAILED) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = size;
  writable = map;
  return true;
}

bool CodeImage::Seal(void* writable) {
  // A writable shared mapping would keep the file from being sealed against writes.
  ::munmap(writable, size_);
  if (::fcntl(fd_, F_ADD_SEALS, kSeals) != 0) return false;
  void* map = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd_, 0);
  if (map == MAP_FAILED) return false;
  data_ = static_cast<const char*>(map);
  mapped_ = true;
  return true;
}

std::optional<CodeImage> CodeImage::ReadPackaged(const std::filesystem::path& file,
                                                 const std::array<uint8_t, 32>& keys, std::string& error) {
  FileCloser in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat info {};
  if (in.fd < 0 || ::fstat(in.fd, &info) != 0) {
    error = Reason("cannot open " + file.string());
    return std::nullopt;
  }
  auto fileSize = static_cast<size_t>(info.st_size);
  constexpr size_t kFlagSize = BinaryFileEncryptHelper::ENCRYPT_FLAG.size();
  std::array<uint8_t, kFlagSize> tail{};
  bool scrambled = fileSize >= kFlagSize &&
                   ReadAt(in.fd, tail.data(), kFlagSize, static_cast<off_t>(fileSize - kFlagSize)) &&
                   tail == BinaryFileEncryptHelper::ENCRYPT_FLAG;
  size_t size = scrambled ? fileSize - kFlagSize : fileSize;
  CodeImage image;
  if (size == 0) return image;

  void* writable = nullptr;
  std::string inMemory;
  uint8_t* out = nullptr;
  if (image.CreateMemoryFile(size, writable)) {
    out = static_cast<uint8_t*>(writable);
  } else {
    inMemory.resize(size);
    out = reinterpret_cast<uint8_t*>(inMemory.data());
  }
  BinaryFileEncryptHelper::KeyStream stream(keys);
  for (size_t at = 0; at < size; at += kReadBlockBytes) {
    size_t n = std::min(kReadBlockBytes, size - at);
    if (!ReadAt(in.fd, out + at, n, static_cast<off_t>(at))) {
      error = Reason("cannot read " + file.string());
      if (writable) ::munmap(writable, size);
      return std::nullopt;
    }
    if (scrambled) stream.Apply({out + at, n});
  }
  if (!writable) {
    image.fallback_ = std::move(inMemory);
    image.data_ = image.fallback_.data();
    image.size_ = size;
    return image;
  }
  if (!image.Seal(writable)) {
    error = Reason("cannot seal the memory file of " + file.string());
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
