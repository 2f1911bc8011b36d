// GUI value types: corner normalisation and offsetting of rectangles.
#include "gui/engine/QelRect.h"

#include <gtest/gtest.h>

TEST(QelRect, FromCornersOrdersEachAxis)
{
    // The x values 10 and 0 become left 0 and right 10, and the y values 30 and 20 become top 20
    // and bottom 30.
    const QelRect r = QelRect::fromCorners(10, 30, 0, 20);
    EXPECT_DOUBLE_EQ(r.left, 0.0);
    EXPECT_DOUBLE_EQ(r.top, 20.0);
    EXPECT_DOUBLE_EQ(r.right, 10.0);
    EXPECT_DOUBLE_EQ(r.bottom, 30.0);
}

TEST(QelRect, OffsetMovesBothEdgesOfEachAxis)
{
    QelRect r(0, 0, 10, 10);
    // Width and height stay 10 because both edges of each axis move together.
    r.offset(5, -2);
    EXPECT_DOUBLE_EQ(r.left, 5.0);
    EXPECT_DOUBLE_EQ(r.top, -2.0);
    EXPECT_DOUBLE_EQ(r.right, 15.0);
    EXPECT_DOUBLE_EQ(r.bottom, 8.0);
}
