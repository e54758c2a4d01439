// The key index a reader builds over a group, and the numbered keys gathered in the
// same walk: every key found with its first line's value, whatever the group's shape.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "storage/GroupKeyIndex.h"
#include "storage/NumberedKeys.h"

namespace {

std::string ValueOf(const GroupKeyIndex& index, std::string_view key) {
    std::string_view value;
    return index.Find(key, value) ? std::string(value) : std::string("<none>");
}

TEST(GroupKeyIndexTest, ShortLinesGrowTheTableAndEveryKeyIsFound) {
    // 5,000 different keys on lines of six bytes or less: more than a table sized for
    // ordinary lines holds, so it grows while the keys are filed.
    std::string body;
    for (int i = 0; i < 5000; ++i) body += std::to_string(i) + "=" + std::to_string(i % 7) + "\n";
    body += "0=again\n4999=again\n";
    GroupKeyIndex index;
    index.Build(body);
    EXPECT_EQ(index.LineCount(), 5002u);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(ValueOf(index, std::to_string(i)), std::to_string(i % 7)) << "key " << i;
    EXPECT_EQ(ValueOf(index, "5000"), "<none>");
}

TEST(GroupKeyIndexTest, LinesWithoutKeysAndALastLineWithoutLineFeed) {
    const struct {
        std::string body;
        size_t lines;
        std::string key, value;
    } cases[] = {
        {"", 0, "A", "<none>"},
        {"no key here\nA=1\n", 2, "A", "1"},
        {"A=1\n\n\nB=\n", 4, "B", ""},
        {"A=1\nB=last", 2, "B", "last"},
        {"=x\nA==2\n", 2, "A", "=2"},
        {"A=1\nA=2\n", 2, "A", "1"},
    };
    GroupKeyIndex index;  // reused, as the reader reuses it group after group
    for (const auto& c : cases) {
        index.Build(c.body);
        EXPECT_EQ(index.LineCount(), c.lines) << c.body;
        EXPECT_EQ(ValueOf(index, c.key), c.value) << c.body;
    }
}

TEST(GroupKeyIndexTest, NumberedKeysFromTheIndexWalkMatchTheirOwnWalk) {
    const std::string body =
        "NumMembers=3\nName0=Ann\nName2=Bob\nName02=x\nF0_1=5\nF112=7\nC10=3\nF2_0=1\nName2=dup\nFx=1\nC=2\n"
        "C0_4294967296=1\nF21=9\n";
    NumberedKeys alone, together;
    alone.Build(body);
    GroupKeyIndex index;
    index.Build(body, &together);
    EXPECT_EQ(together.Members(), alone.Members());
    EXPECT_EQ(together.Members(), (std::vector<int32_t>{0, 2}));
    for (char prefix : {'F', 'C'})
        for (int32_t member : {0, 1, 2, 11, 21}) {
            const auto [a, b] = alone.Positions(prefix, member);
            const auto [c, d] = together.Positions(prefix, member);
            ASSERT_EQ(b - a, d - c) << prefix << member;
            for (auto p = a, q = c; p != b; ++p, ++q) EXPECT_EQ(*p, *q);
        }
    // "F112" may be member 1 entry 12 or member 11 entry 2; both are offered.
    EXPECT_EQ(together.Positions('F', 1).second - together.Positions('F', 1).first, 1);
    EXPECT_EQ(together.Positions('F', 11).first->entry, 2);
    EXPECT_EQ(together.Positions('C', 1).first->entry, 0);
}

}  // namespace
