#pragma once

#include <cstdio>
#include <cstdlib>

namespace varendal::fuzz {

// A broken promise of the code under test: libFuzzer keeps the input that broke it.
inline void Check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

}  // namespace varendal::fuzz
