#pragma once

namespace vardix {

// Hands the memory the process has freed back to the system. The allocator keeps
// freed memory for later allocations, so after a large release (a recording of
// thousands of channels cleared) the process would otherwise go on holding it.
void returnFreedMemory();

} // namespace vardix
