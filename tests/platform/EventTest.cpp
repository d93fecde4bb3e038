/*
 * Checks the order in which an event calls its handlers, and what happens when a handler changes
 * the list while a call is running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Event.h"

namespace {

TEST(EventTest, CallsHandlersInSubscriptionOrderUntilUnsubscribed) {
    engine::Event<int> event;
    std::vector<int> calls;
    const auto first = event.Subscribe([&](int v) { calls.push_back(10 + v); });
    event.Subscribe([&](int v) { calls.push_back(20 + v); });
    EXPECT_TRUE(event.HasHandlers());
    event.Invoke(1);
    event.Unsubscribe(first);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{11, 21, 22}));
    event.Clear();
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, AHandlerMayUnsubscribeItselfAndOthersDuringACall) {
    engine::Event<> event;
    std::vector<int> calls;
    // Declared before the first handler, which captures both by reference: their values are known
    // only once Subscribe has returned.
    engine::Event<>::Token self = 0, third = 0;
    self = event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(self);
        event.Unsubscribe(third);
        event.Subscribe([&] { calls.push_back(4); });
    });
    event.Subscribe([&] { calls.push_back(2); });
    third = event.Subscribe([&] { calls.push_back(3); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "removed handlers are skipped, new ones wait for the next call";
    event.Invoke();
    // The first handler added 4 and removed itself and 3, so the second call adds just 2 and 4.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 4}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

}  // namespace
