/*
 * Checks that a handle to a tracked object reads as nothing once the object is given up for
 * destruction or its identity is renewed, although its memory is still there.
 */
#include "platform/core/Handle.h"

#include <gtest/gtest.h>

namespace {

struct Mayfly : Tracked {
    int steps = 0;

    void liveAndDie(std::unique_ptr<Mayfly>& pOwner) {
        // The step goes on after this call and still writes to a member, so the memory has to last
        // until freeDestroyedObjects().
        destroyLater(std::move(pOwner));
        ++steps;
    }
    using Tracked::renewIdentity;
};

TEST(Handle, AnObjectDestroyedInItsOwnStepReadsAsNothingAndFinishesTheStep) {
    auto owner = std::make_unique<Mayfly>();
    Mayfly& mayfly = *owner;
    const Handle<Mayfly> handle = mayfly;
    ASSERT_EQ(handle.get(), &mayfly);

    mayfly.liveAndDie(owner);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(Handle<Mayfly>(mayfly));
    EXPECT_EQ(mayfly.steps, 1);

    freeDestroyedObjects();
    // A new object may be placed at the freed address, and the old handle must not take it for its
    // own.
    const Mayfly heirToTheSlot;
    EXPECT_FALSE(handle);
}

TEST(Handle, APooledObjectIsNotNamedByTheHandlesOfItsEarlierLife) {
    Mayfly mayfly;
    const Handle<Mayfly> firstLife = mayfly;
    mayfly.renewIdentity();
    EXPECT_FALSE(firstLife);
    EXPECT_TRUE(Handle<Mayfly>(mayfly));
}

} // namespace
