// Fuzzes the readers of emission scans, factor tables and limit lines with any bytes: the
// first byte chooses the reader (its low two bits: scan, factor table or limit line) and, for
// a scan, the column of the readings (bits 2-3: 2 to 5) and the frequency unit (bits 4-5: Hz,
// kHz, MHz or GHz); the rest is the text.
//
// A reader must neither crash nor hang; a refusal names a line from 1 to the text's line
// count + 1 and gives a reason; a success holds a finite value for each frequency, every
// frequency above 0 and in the order its kind requires.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "fuzz/file_refusal_check.h"
#include "fuzz/fuzz_support.h"
#include "sweeps/emission_files.h"

namespace ombrix::fuzz {
namespace {

// `steps`: whether a frequency may be written twice (never three times).
void CheckTable(const sweeps::FrequencyTable& table, bool steps) {
  if (table.frequencies.empty()) Fail("a table without rows");
  if (table.values.size() != table.frequencies.size()) Fail("not one value per frequency");
  for (std::size_t i = 0; i < table.frequencies.size(); ++i) {
    if (!(table.frequencies[i] > 0) || !std::isfinite(table.frequencies[i]))
      Fail("a frequency that is not above 0 and finite");
    if (!std::isfinite(table.values[i])) Fail("a value that is not finite");
    if (i == 0) continue;
    const bool repeated = table.frequencies[i] == table.frequencies[i - 1];
    if (table.frequencies[i] < table.frequencies[i - 1] || (repeated && !steps))
      Fail("frequencies out of order");
    if (repeated && i >= 2 && table.frequencies[i - 1] == table.frequencies[i - 2])
      Fail("a frequency written three times");
  }
}

template <typename Content>
void Check(const sweeps::FileResult<Content>& result, std::string_view text, bool steps) {
  if (const auto* error = std::get_if<sweeps::FileError>(&result)) {
    CheckRefusal(*error, text);
  } else if constexpr (std::is_same_v<Content, sweeps::LimitLine>) {
    CheckTable(std::get<Content>(result).breakpoints, steps);
  } else {
    CheckTable(std::get<Content>(result), steps);
  }
}

void TestOneInput(std::string_view input) {
  if (input.empty()) return;
  const auto selector = static_cast<unsigned char>(input.front());
  const std::string_view text = input.substr(1);
  switch (selector & 3) {
    case 0: {
      const sweeps::ScanLayout layout{2 + ((selector >> 2) & 3), 3 * ((selector >> 4) & 3)};
      Check(sweeps::ReadScanText("fuzz.csv", text, layout), text, false);
      break;
    }
    case 1:
      Check(sweeps::ReadFactorText("fuzz.csv", text), text, false);
      break;
    default:
      Check(sweeps::ReadLimitText("fuzz.limit", text), text, true);
      break;
  }
}

}  // namespace
}  // namespace ombrix::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ombrix::fuzz::InitializeFuzzer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ombrix::fuzz::TestOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
