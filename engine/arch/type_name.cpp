/*
 * Turns compiler type names into readable ones and cuts a full name down to its last part.
 */
#include "engine/arch/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::arch {

std::string TypeName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with std::free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  if (status != 0 || !demangled) return type.name();
  return demangled.get();
}

std::string ShortTypeName(std::string_view fullName) {
  // The last "::" outside template brackets starts the bare name.
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < fullName.size(); ++i) {
    char c = fullName[i];
    if (c == '<' || c == '(') {
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
      // For "naming::Box<naming::Item>" start becomes 8; the inner "::" is at depth 1 and is
      // ignored.
      start = i + 2;
      ++i;
    }
  }
  return std::string(fullName.substr(start));
}

}  // namespace engine::arch
