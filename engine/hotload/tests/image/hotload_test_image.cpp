// A code image for the loader's tests. Its entry point counts its calls in an environment
// variable of the loading process, fails with the code in HOTLOAD_TEST_IMAGE_FAIL when set, and
// fails with 99 when it runs a second time in the same loaded copy.
#include <cstdlib>
#include <string>

namespace {
bool started = false;
}

extern "C" __attribute__((visibility("default"))) int MossfoldGameImageEntry() {
  if (started) return 99;
  started = true;
  const char* calls = std::getenv("HOTLOAD_TEST_IMAGE_CALLS");
  int count = calls ? std::atoi(calls) : 0;
  setenv("HOTLOAD_TEST_IMAGE_CALLS", std::to_string(count + 1).c_str(), 1);
  const char* fail = std::getenv("HOTLOAD_TEST_IMAGE_FAIL");
  return fail ? std::atoi(fail) : 0;
}
