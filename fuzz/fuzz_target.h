#pragma once
// One fuzz target per outside input. MOSSFOLD_FUZZ_TARGET(name) defines the function that takes
// one input; built for libFuzzer (the fuzz preset) it is the binary's LLVMFuzzerTestOneInput,
// otherwise it joins the table that the corpus replay test runs every saved input through.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Target = void (*)(std::string_view input);

// Adds a target to the replay table; answers true so that it can initialise a static.
bool Register(std::string_view name, Target target);

}  // namespace fuzz

#ifdef MOSSFOLD_LIBFUZZER
#define MOSSFOLD_FUZZ_TARGET(name)                                                   \
  static void FuzzOne(std::string_view input);                                       \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {          \
    FuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));            \
    return 0;                                                                        \
  }                                                                                  \
  static void FuzzOne(std::string_view input)
#else
#define MOSSFOLD_FUZZ_TARGET(name)                                                   \
  static void FuzzOne_##name(std::string_view input);                                \
  [[maybe_unused]] static const bool kRegistered_##name = ::fuzz::Register(#name, &FuzzOne_##name); \
  static void FuzzOne_##name(std::string_view input)
#endif
