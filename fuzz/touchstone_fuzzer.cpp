// Fuzzes the Touchstone reader with any bytes, read as a file of 1 to 4 ports (the first
// byte's low bits; the rest is the text) or, when its bit 2 is set, without a port count.
//
// The reader must neither crash nor hang; a refusal names a line from 1 to the text's line
// count + 1 and gives a reason; a success holds ports * ports pairs for every frequency.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/file_refusal_check.h"
#include "fuzz/fuzz_support.h"
#include "sweeps/touchstone.h"

namespace ombrix::fuzz {
namespace {

void CheckData(const sweeps::NetworkData& data) {
  const auto ports = static_cast<std::size_t>(data.ports);
  if (data.frequencies.empty()) Fail("network data without frequencies");
  if (data.values.size() != data.frequencies.size() * 2 * ports * ports) {
    Fail(std::to_string(data.values.size()) + " values for " +
         std::to_string(data.frequencies.size()) + " frequencies of a " + std::to_string(ports) +
         "-port");
  }
  if (data.references.size() != ports) Fail("not one reference per port");
}

void TestOneInput(std::string_view input) {
  if (input.empty()) return;
  const auto selector = static_cast<unsigned char>(input.front());
  const std::optional<int> ports =
      (selector & 4) != 0 ? std::nullopt : std::optional<int>(1 + (selector & 3));
  const std::string_view text = input.substr(1);
  const sweeps::TouchstoneResult result = sweeps::ReadTouchstone("fuzz.snp", text, ports);
  if (const auto* error = std::get_if<sweeps::FileError>(&result)) {
    CheckRefusal(*error, text);
  } else {
    CheckData(std::get<sweeps::NetworkData>(result));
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
