#pragma once
// A broken property ends the fuzz run with the input that broke it: libFuzzer
// saves it as a crash file and prints how to run it again.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

[[gnu::format(printf, 2, 3)]] inline void FuzzCheck(bool holds, const char* format, ...) {
  if (holds) return;
  std::va_list arguments;
  va_start(arguments, format);
  std::fprintf(stderr, "property broken: ");
  std::vfprintf(stderr, format, arguments);
  std::fprintf(stderr, "\n");
  va_end(arguments);
  std::abort();
}
