// A damaged file raises one notice per family; a read through a NoticeGatherer hands
// them on as one summary once it is over, while questions still go out at once.
#include <algorithm>
#include <string>

#include "NeighborhoodFixture.h"
#include "base/NoticeGatherer.h"

namespace {

// `families` families, each with a married Sim whose partner's name is lost.
std::string LostPartners(int families, const std::string& careerVersion = "1.0") {
    std::string text = "[settings]\nCareerVers=" + careerVersion + "\n";
    for (int i = 0; i < families; ++i)
        text += "[F" + std::to_string(i) + "]\nNumMembers=1\nName0=Ann\nStatus0=1\n";
    return text;
}

TEST(NoticeGathererTest, AReadRaisesNoNoticeOnItsOwnAndPassesOnOneSummary) {
    struct Case {
        int families;
        bool quotedAll;
    };
    for (const Case c : {Case{1, true}, Case{3, true}, Case{5, true}, Case{12, false}}) {
        Hood h;
        NoticeGatherer notices(h.prompter);
        h.file.SetPrompter(&notices);
        ASSERT_TRUE(h.file.ReadFromText(LostPartners(c.families)));
        EXPECT_TRUE(h.prompter.messages.empty()) << c.families;
        ASSERT_EQ(notices.Count(), static_cast<size_t>(c.families));

        notices.PassOn(h.prompter);
        ASSERT_EQ(h.prompter.messages.size(), 1u) << c.families;
        const std::string& summary = h.prompter.messages[0].text;
        EXPECT_EQ(h.prompter.messages[0].caption, "Message");
        EXPECT_NE(summary.find("family F0 was matched"), std::string::npos) << summary;
        EXPECT_EQ(summary.find("family F5 was"), std::string::npos) << "only the first five are quoted: " << summary;
        if (c.families == 1) {
            EXPECT_EQ(summary, "A family member of family F0 was matched up with someone but their name was lost.");
        } else {
            EXPECT_EQ(summary.rfind(std::to_string(c.families) + " problems were found:", 0), 0u) << summary;
        }
        if (c.quotedAll)
            EXPECT_EQ(summary.find("more."), std::string::npos) << summary;
        else
            EXPECT_NE(summary.find("\n... and 7 more."), std::string::npos) << summary;
        // The full list holds every one, one a line.
        const std::string list = notices.FullList();
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), c.families);
        EXPECT_NE(list.find("family F" + std::to_string(c.families - 1) + " was"), std::string::npos);
    }
}

TEST(NoticeGathererTest, QuestionsAreAskedAtOnce) {
    Hood h;
    h.prompter.answers = {true};
    NoticeGatherer notices(h.prompter);
    h.file.SetPrompter(&notices);
    // Written against an older career file: the reader asks before going on.
    ASSERT_TRUE(h.file.ReadFromText(LostPartners(2, "0.9")));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_TRUE(h.prompter.messages[0].question);
    EXPECT_EQ(notices.Count(), 2u);
}

TEST(NoticeGathererTest, NothingGatheredPassesNothingOn) {
    Hood h;
    NoticeGatherer notices(h.prompter);
    h.file.SetPrompter(&notices);
    ASSERT_TRUE(h.file.ReadFromText(LostPartners(0) + "[Lee]\nNumMembers=1\nName0=Ann\n"));
    notices.PassOn(h.prompter);
    EXPECT_TRUE(h.prompter.messages.empty());
}

}  // namespace
