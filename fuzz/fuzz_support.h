// What every fuzzer shares: reading its fixed-layout input and stopping with a message when a
// property does not hold, so that libFuzzer keeps the input that broke it.
//
//   InputReader input(data, size);  input.Take<std::int32_t>() reads the next four bytes,
//   little-endian, and 0 once the input is used up.
//   Fail("code 3 for \"1e\"") prints the message and aborts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace ombrix::fuzz {

class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The next sizeof(T) bytes as a T; the bytes past the end of the input read as 0.
  template <typename T>
  requires std::is_trivially_copyable_v<T> T Take() {
    unsigned char bytes[sizeof(T)] = {};
    Read(bytes, sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }

  // The next `count` bytes into `target`, zeros past the end of the input.
  void Read(unsigned char* target, std::size_t count);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Writes "broken property: " and the message to stderr and aborts.
[[noreturn]] void Fail(std::string_view message);

// Sets up the process as the program runs: the floating-point unit configured, "." as the
// decimal separator. Called from each fuzzer's LLVMFuzzerInitialize.
void InitializeFuzzer();

}  // namespace ombrix::fuzz
