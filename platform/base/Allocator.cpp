#include "platform/base/Allocator.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void ReturnBigBlocksToSystem() {
#ifdef __GLIBC__
  // Fixing the threshold also stops glibc from moving it up on its own.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

}  // namespace platform
