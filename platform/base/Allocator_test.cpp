#include "platform/base/Allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>

namespace platform {
namespace {

// After start-up a big block has pages of its own, even once a bigger one was freed (which would
// otherwise raise glibc's threshold and keep later blocks in the heap).
TEST(Allocator, BigBlocksGetPagesOfTheirOwn) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
#endif
  ReturnBigBlocksToSystem();
  void* huge = std::malloc(size_t{64} << 20);
  ASSERT_TRUE(huge);
  std::free(huge);
  const size_t before = mallinfo2().hblks;
  void* big = std::malloc(size_t{8} << 20);
  ASSERT_TRUE(big);
  EXPECT_EQ(mallinfo2().hblks, before + 1);
  std::free(big);
  EXPECT_EQ(mallinfo2().hblks, before);
}

}  // namespace
}  // namespace platform
#endif
