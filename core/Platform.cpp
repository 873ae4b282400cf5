#include "core/Platform.h"

#include <chrono>

namespace quiz {

KlokToeval::KlokToeval() {
  using namespace std::chrono;
  const auto nu = system_clock::now().time_since_epoch();
  const auto ms = duration_cast<milliseconds>(nu).count() % (24LL * 60 * 60 * 1000);
  generator_.seed(static_cast<std::mt19937::result_type>(ms));
}

int KlokToeval::Trek(int grens) {
  return std::uniform_int_distribution<int>(0, grens - 1)(generator_);
}

}  // namespace quiz
