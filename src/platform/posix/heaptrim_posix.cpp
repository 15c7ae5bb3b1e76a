#include "platform/heaptrim.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapTrim {

void releaseFreePages()
{
#if defined(__GLIBC__)
    // Also hands back whole free pages in the middle of the heap, not only at its top.
    malloc_trim(0);
#endif
}

}
