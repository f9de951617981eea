/*
 * Holds the helpers the fuzzers share. InputReader hands out the input bytes in order and pads
 * with zeros, Fail reports and aborts, and InitializeFuzzer sets the state the formatters read.
 */
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"

namespace ombrix::fuzz {

void InputReader::Read(unsigned char* target, std::size_t count) {
  // position_ never passes size_, so a read past the end copies nothing and only fills zeros.
  const std::size_t available = std::min(count, size_ - position_);
  if (available > 0) std::memcpy(target, data_ + position_, available);
  std::fill(target + available, target + count, 0);
  position_ += available;
}

void Fail(std::string_view message) {
  std::fprintf(stderr, "broken property: %.*s\n", static_cast<int>(message.size()), message.data());
  std::abort();
}

void InitializeFuzzer() {
  ConfigureFloatingPointUnit();
  FormatSettings.DecimalSeparator = '.';
}

}  // namespace ombrix::fuzz
