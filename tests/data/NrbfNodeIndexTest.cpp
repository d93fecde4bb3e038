#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "data/save/NrbfNodeIndex.h"

namespace {

// Ids near zero are kept by position, others by hashing; either way an id
// is taken once and found again, and iteration keeps the order of adding.
TEST(NrbfNodeIndex, TakesEveryIdOnceNearOrFar) {
    NrbfNodeIndex index(16);
    const std::vector<std::int32_t> ids = {1, -1, 16, -16, 17, -17, 3, INT_MAX, INT_MIN, 1000, -5};
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_TRUE(index.Add(ids[i], {NrbfNodeKind::Object, i})) << ids[i];
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_FALSE(index.Add(ids[i], {NrbfNodeKind::String, 99})) << ids[i] << " taken twice";
        const NrbfNode* node = index.Find(ids[i]);
        ASSERT_NE(node, nullptr) << ids[i];
        EXPECT_EQ(node->index, i);
        EXPECT_EQ(node->kind, NrbfNodeKind::Object);
    }
    for (std::int32_t missing : {2, -2, 15, 18, INT_MAX - 1, 0}) EXPECT_EQ(index.Find(missing), nullptr) << missing;
    std::vector<std::int32_t> order;
    for (const auto& [id, node] : index) order.push_back(id);
    EXPECT_EQ(order, ids);
    EXPECT_EQ(index.size(), ids.size());
}

}  // namespace
