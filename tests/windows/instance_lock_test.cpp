/*
 * Checks that a cmcMutexInstanceLock holding a name may take it again, keeps another lock off that
 * name but not off a different one, and frees it on Unlock.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win_instance_lock.h"

// The single-instance rule on Windows.

namespace {

TEST(MutexInstanceLock, TheFirstHoldsTheNameUntilItLetsGo) {
    const std::string name = "ktv818x test mutex \\ with a backslash";
    cmcMutexInstanceLock first;
    cmcMutexInstanceLock second;
    ASSERT_TRUE(first.TryLock(name));
    EXPECT_TRUE(first.TryLock(name));
    EXPECT_FALSE(second.TryLock(name));
    EXPECT_TRUE(second.TryLock(name + " other"));
    first.Unlock();
    cmcMutexInstanceLock third;
    EXPECT_TRUE(third.TryLock(name));
}

}  // namespace
