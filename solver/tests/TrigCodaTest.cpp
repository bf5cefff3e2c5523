#include "solver/TrigCoda.h"

#include <gtest/gtest.h>

namespace talmeo {
namespace {
TEST(TrigCodaTest, NewQueueIsEmpty) {
    TrigCoda Coda;
    EXPECT_FALSE(Coda.IsFull());
    EXPECT_EQ(Coda.GetItem(1).Id, -1);
}
} // namespace
} // namespace talmeo
