// SPDX-License-Identifier: MIT
#pragma once
// Letter case in ASCII only, whatever the locale says: the words read in
// any case (colour names, units, markings, command words) are ASCII.

#include <string>
#include <string_view>

namespace vantorel {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with A to Z lowered (raised); every other byte as it is.
inline std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

}  // namespace vantorel
