/*
 * Asks glibc to release free heap memory, keeping no extra padding at the top.
 */
#include "platform/freememory.h"

#include <malloc.h>

namespace vardix {

void returnFreedMemory()
{
    malloc_trim(0);
}

} // namespace vardix
