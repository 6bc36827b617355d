// A code image for the update tests, built once per marker: its entry point writes the marker it
// was built with into MOSSFOLD_TEST_IMAGE_MARKER of the loading process, so a test sees which
// image ran.
#include <cstdlib>

#ifndef MOSSFOLD_TEST_IMAGE_MARKER
#error "the marker image is built with MOSSFOLD_TEST_IMAGE_MARKER"
#endif

extern "C" __attribute__((visibility("default"))) int MossfoldGameImageEntry() {
  return ::setenv("MOSSFOLD_TEST_IMAGE_MARKER", MOSSFOLD_TEST_IMAGE_MARKER, 1) == 0 ? 0 : 1;
}
