/*
 * Flush writes the block in a loop that accepts partial writes and retries on EINTR. It keeps the
 * first other errno, and then clears the block even if part of it was not written.
 */
#include "cli/output_channel.h"

#include <cerrno>

#include <unistd.h>

namespace ombrix::cli {

OutputChannel::OutputChannel(int fileDescriptor) : fileDescriptor_(fileDescriptor) {
  block_.reserve(kBlockSize);
}

bool OutputChannel::Flush() {
  std::string_view rest = block_;
  while (!rest.empty() && !Failed()) {
    const ssize_t written = write(fileDescriptor_, rest.data(), rest.size());
    if (written >= 0) {
      rest.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  block_.clear();
  return !Failed();
}

}  // namespace ombrix::cli
