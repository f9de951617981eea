// Advice to the kernel that a large buffer about to be filled be backed by huge pages where
// the system has them: one page fault per 2 MB instead of one per 4 kB, which on a virtual
// machine is a large part of reading a big file. Pages never touched stay unbacked.
#pragma once

#include <cstddef>

namespace ombrix::sweeps {

// Advises for the whole pages inside [data, data + bytes); a buffer below a huge page is left
// alone. Advice only: the contents never change, and nothing happens where it is not taken.
void AdviseHugePages(void* data, std::size_t bytes);

}  // namespace ombrix::sweeps
