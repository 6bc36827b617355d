#pragma once
// A sound file held in memory, read or written by libsndfile through its virtual I/O callbacks.

#include <sndfile.h>

#include <string>
#include <string_view>

namespace engine {

class MemorySoundFile {
 public:
  // Reads the caller's bytes, which must outlive the file.
  explicit MemorySoundFile(std::string_view bytes) : read_(bytes) {}
  // Collects what libsndfile writes.
  MemorySoundFile() : writable_(true) {}
  // libsndfile keeps the address of the file.
  MemorySoundFile(const MemorySoundFile&) = delete;
  MemorySoundFile& operator=(const MemorySoundFile&) = delete;

  SNDFILE* Open(int mode, SF_INFO* info);
  std::string TakeBytes() { return std::move(written_); }

 private:
  std::string_view Bytes() const { return writable_ ? std::string_view(written_) : read_; }
  static sf_count_t Length(void* user);
  static sf_count_t Seek(sf_count_t offset, int whence, void* user);
  static sf_count_t Read(void* ptr, sf_count_t count, void* user);
  static sf_count_t Write(const void* ptr, sf_count_t count, void* user);
  static sf_count_t Tell(void* user);

  std::string_view read_;
  std::string written_;
  bool writable_ = false;
  sf_count_t offset_ = 0;
  SF_VIRTUAL_IO io_{Length, Seek, Read, Write, Tell};
};

}  // namespace engine
