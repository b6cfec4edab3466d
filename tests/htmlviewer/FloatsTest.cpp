/*
 * Checks how the indent manager turns float records into edges at a height: per these
 * expectations, a record applies only inside its vertical span and when its owner matches the
 * current owner, with edges offset by LfEdge.
 */
#include "htmlviewer/layout/Floats.h"

#include <gtest/gtest.h>

using namespace htmlviewer;

TEST(Indents, EdgesFollowApplicableRecords) {
  IndentManagerBasic indent;
  indent.Width = 500;
  indent.LfEdge = 10;
  const int owner = 0;
  indent.L.push_back({40, 0, 100, nullptr});
  indent.L.push_back({90, 50, OpenBottom, &owner});  // another block's float
  indent.R.push_back({300, 20, 80, nullptr});
  EXPECT_EQ(indent.LeftEdge(60), 50);
  EXPECT_EQ(indent.LeftEdge(100), 10);
  EXPECT_EQ(indent.RightEdge(30), 310);
  EXPECT_EQ(indent.RightEdge(90), 500);
  indent.CurrentOwner = &owner;
  EXPECT_EQ(indent.LeftEdge(60), 100);
  EXPECT_EQ(indent.FloatBottom(), 100);
}
