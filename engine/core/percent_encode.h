#pragma once
// Percent-encoding of a text for a web address: every byte but the unreserved letters, digits and
// "-", "_", ".", "~" becomes "%" and two upper-case hexadecimal digits.

#include <string>
#include <string_view>

namespace engine {

std::string PercentEncode(std::string_view text);

}  // namespace engine
