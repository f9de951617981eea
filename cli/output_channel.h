// A buffered output file of `ombrix` that notices when a write fails: texts collect in a block
// that goes out when it is full or when Flush is called, and the first failure is kept.
//
//   OutputChannel out(STDOUT_FILENO);   // standard output on /dev/full
//   out.Write("97.0 dBuv\n");           // held in the block
//   out.Flush() == false, out.Error() == ENOSPC; later writes are dropped
#pragma once

#include <string>
#include <string_view>

namespace ombrix::cli {

class OutputChannel {
 public:
  explicit OutputChannel(int fileDescriptor);

  void Write(std::string_view text) {
    if (Failed()) return;
    block_ += text;
    if (block_.size() >= kBlockSize) Flush();
  }
  void Write(char character) { Write(std::string_view(&character, 1)); }

  // Writes out what the block holds; false once any write has failed.
  bool Flush();

  bool Failed() const { return error_ != 0; }
  int Error() const { return error_; }  // the errno of the first failed write, else 0

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  int fileDescriptor_;
  std::string block_;
  int error_ = 0;
};

}  // namespace ombrix::cli
