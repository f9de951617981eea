/*
 * Rounds the buffer's start up and its end down to the system page size, so madvise is only given
 * whole pages lying inside the buffer; its result is not checked.
 */
#include "sweeps/large_pages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace ombrix::sweeps {

void AdviseHugePages(void* data, std::size_t bytes) {
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  if (data == nullptr || bytes < kHugePage) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t end = (begin + bytes) / page * page;
  ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);  // advice: may fail
}

}  // namespace ombrix::sweeps
