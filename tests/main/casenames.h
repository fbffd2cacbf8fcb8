#pragma once

#include <string>

namespace marok::test {

// A GoogleTest case name from any text: its letters and digits, with every run of other
// characters turned into one underscore (none at the ends); "empty" for a text without any.
std::string caseName(const std::string& text);

}  // namespace marok::test
