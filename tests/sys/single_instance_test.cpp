/*
 * Checks that a second attempt to take the lock in a folder fails while the first holder lives,
 * and succeeds once that holder is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/sys/single_instance.h"
#include "tests/support/temp_dir.h"

namespace varendal::sys {
namespace {

TEST(SingleInstance, OneCopyHoldsTheLockUntilItEnds) {
  testing::TempDir dir;
  {
    auto first = SingleInstanceLock::Acquire(dir.path());
    ASSERT_TRUE(first.has_value());
    // Fails even within the same process.
    EXPECT_FALSE(SingleInstanceLock::Acquire(dir.path()).has_value());
  }
  EXPECT_TRUE(SingleInstanceLock::Acquire(dir.path()).has_value());
  EXPECT_TRUE(SingleInstanceLock::Acquire(dir / "missing").has_value()) << "no lock file: the program runs";
}

}  // namespace
}  // namespace varendal::sys
