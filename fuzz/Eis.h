// A property check for the fuzz targets: on failure it names the property
// and the place, and aborts so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define EIS(voorwaarde)                                                            \
  do {                                                                             \
    if (!(voorwaarde)) {                                                           \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #voorwaarde); \
      std::abort();                                                                \
    }                                                                              \
  } while (false)
