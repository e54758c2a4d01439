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

TEST(TablePrint, RowsSplitOverPagesAndColumnsFitTheWidth) {
    struct Case {
        size_t rows;
        int pageHeight;
        std::vector<std::pair<size_t, size_t>> pages;
    } cases[] = {
        {0, 100, {{0, 0}}},                        // an empty list still prints its header
        {5, 100, {{0, 5}}},                        // 10 lines a page, 3 reserved: 7 rows fit
        {15, 100, {{0, 7}, {7, 14}, {14, 15}}},    // every page repeats title, header and number
        {3, 20, {{0, 1}, {1, 2}, {2, 3}}},         // a page too small for anything still takes a row
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanTablePrint(c.rows, {50}, 10, 500, c.pageHeight, 3, 20).pages, c.pages) << c.rows;

    EXPECT_EQ(PlanTablePrint(1, {100, 50}, 10, 500, 100, 3, 20).columnWidths, (std::vector<int>{100, 50}));
    // Too wide: narrowed in proportion, none below the minimum.
    EXPECT_EQ(PlanTablePrint(1, {600, 300, 10}, 10, 455, 100, 3, 20).columnWidths, (std::vector<int>{300, 150, 20}));
}
