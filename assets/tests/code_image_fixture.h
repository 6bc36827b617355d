#pragma once
// The loader test image (linked into the asset tests so that its file can be found and read), the
// count of its entry calls, and a release key pair made for the test run.

#include <dlfcn.h>

#include <string>

#include "engine/core/file_io.h"
#include "engine/hotload/tests/test_release_key.h"

extern "C" int MossfoldGameImageEntry();

namespace OSTREL::Addressable::test {

inline std::string TestImage() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&MossfoldGameImageEntry), &info) == 0 || !info.dli_fname) return {};
  return engine::ReadFile(info.dli_fname).value_or("");
}

using engine::hotload_test::EntryCalls;
using engine::hotload_test::ReleaseKey;

}  // namespace OSTREL::Addressable::test
