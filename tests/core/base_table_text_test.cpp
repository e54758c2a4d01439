// Lists leaving the program: tab-separated for the clipboard, CSV for spreadsheets.
#include <gtest/gtest.h>

#include "base/TableText.h"

namespace {

TEST(TableTextTest, TabSeparatedKeepsEachCellOnItsLine) {
    const TableText table{{"Name", "Hours"}, {{"Ann Lee", "9a-5p"}, {"Bo\tb", "two\nlines"}}};
    EXPECT_EQ(TabSeparated(table), "Name\tHours\nAnn Lee\t9a-5p\nBo b\ttwo lines\n");
    // A list without headings gives its rows alone.
    EXPECT_EQ(TabSeparated(TableText{{}, {{"Lee (2)"}}}), "Lee (2)\n");
}

TEST(TableTextTest, CommaSeparatedQuotesOnlyWhatNeedsIt) {
    const TableText table{{"Name", "Note"},
                          {{"Ren\xC3\xA9" "e Park", "a, b"}, {"Say \"hi\"", "x\r\ny"}, {"", "plain"}}};
    EXPECT_EQ(CommaSeparated(table),
              "Name,Note\r\nRen\xC3\xA9" "e Park,\"a, b\"\r\n\"Say \"\"hi\"\"\",\"x\r\ny\"\r\n,plain\r\n");
}

}  // namespace
