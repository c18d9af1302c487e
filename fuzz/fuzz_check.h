#pragma once
// A broken property ends the fuzz run with the input that broke it: libFuzzer
// saves it as a crash file and prints how to run it again.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                   \
  do {                                                               \
    if (!(condition)) {                                              \
      std::fprintf(stderr, "property broken: %s: ", #condition);     \
      std::fprintf(stderr, __VA_ARGS__);                             \
      std::fprintf(stderr, "\n");                                    \
      std::abort();                                                  \
    }                                                                \
  } while (false)
