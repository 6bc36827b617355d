/*
 * Serves libsndfile's virtual I/O from memory. Open hands over this object as the user pointer,
 * and the static callbacks cast it back and share one offset between reading, writing and seeking.
 */
#include "engine/audio/memory_sound_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

SNDFILE* MemorySoundFile::Open(int mode, SF_INFO* info) { return sf_open_virtual(&io_, mode, info, this); }

sf_count_t MemorySoundFile::Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemorySoundFile*>(user)->Bytes().size());
}

sf_count_t MemorySoundFile::Seek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemorySoundFile*>(user);
  sf_count_t base = whence == SEEK_CUR ? f->offset_ : whence == SEEK_END ? Length(user) : 0;
  sf_count_t target = base + offset;
  // A reader may not seek past the end; a writer may, and the gap is filled when written.
  if (target < 0 || (!f->writable_ && target > Length(user))) return -1;
  f->offset_ = target;
  return target;
}

sf_count_t MemorySoundFile::Read(void* ptr, sf_count_t count, void* user) {
  auto* f = static_cast<MemorySoundFile*>(user);
  // Limits the read to what is left: with 10 bytes and the offset at 8, a request for 4 copies 2.
  // At the end it copies nothing and returns 0.
  sf_count_t n = std::clamp<sf_count_t>(Length(user) - f->offset_, 0, count);
  std::memcpy(ptr, f->Bytes().data() + f->offset_, static_cast<size_t>(n));
  f->offset_ += n;
  return n;
}

sf_count_t MemorySoundFile::Write(const void* ptr, sf_count_t count, void* user) {
  auto* f = static_cast<MemorySoundFile*>(user);
  if (!f->writable_) return 0;
  size_t end = static_cast<size_t>(f->offset_ + count);
  // Grows only when the write passes the end, so seeking back to rewrite a header keeps the bytes
  // after it. A gap left by a seek is filled with zeros.
  if (end > f->written_.size()) f->written_.resize(end);
  std::memcpy(f->written_.data() + f->offset_, ptr, static_cast<size_t>(count));
  f->offset_ += count;
  return count;
}

sf_count_t MemorySoundFile::Tell(void* user) { return static_cast<MemorySoundFile*>(user)->offset_; }

}  // namespace engine
