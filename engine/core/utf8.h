#pragma once
// The one UTF-8 decoder and encoder. Well-formed means the standard's rules: no overlong forms,
// no surrogates (U+D800 to U+DFFF), nothing past U+10FFFF, no cut sequences. Decoding reads each
// ill-formed byte as one U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at `i`, advancing `i` past it; U+FFFD (advancing one byte) where the bytes are
// not well-formed.
char32_t Next(std::string_view text, size_t& i);

bool IsValid(std::string_view text);

// Appends the UTF-8 bytes of one code point; U+FFFD for a surrogate or a value past U+10FFFF.
void Append(std::string& out, char32_t codePoint);

// The text with every ill-formed byte replaced by U+FFFD; well-formed text comes back unchanged.
std::string Sanitize(std::string_view text);

// The text's UTF-16 code units, as the C# side counts and hashes characters.
std::u16string ToUtf16(std::string_view text);

}  // namespace engine::utf8
