#include "platform/processmemory.h"

#include <cstdio>

#include <unistd.h>

namespace vardix {

qint64 residentMemoryBytes()
{
    // The second field of statm is the resident set, in pages.
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long totalPages = 0;
    long long residentPages = 0;
    const int read = std::fscanf(statm, "%lld %lld", &totalPages, &residentPages);
    std::fclose(statm);
    return read == 2 ? residentPages * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace vardix
