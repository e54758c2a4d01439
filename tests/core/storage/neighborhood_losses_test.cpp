// Files that cannot be read whole: what is read anyway, and the list of what is
// not, which the program shows after a load and before saving over the file.
#include <string>
#include <vector>

#include "NeighborhoodFixture.h"
#include "base/ControlCharacters.h"

namespace {

// Two families with partners, friends, chemistry and a parent, as the program writes them.
std::string WrittenNeighborhood() {
    // Built in its own Hood and returned only as text, so every test reads it into fresh
    // neighborhoods.
    Hood h;
    Family* lee = h.AddFamily("Lee");
    Sim* ann = h.AddSim(lee, "Ann");
    Sim* bob = h.AddSim(lee, "Bob", 8, true);
    Family* kim = h.AddFamily("Kim");
    Sim* joy = h.AddSim(kim, "Joy");
    ann->SetPartner(h.registry, 1, bob->id);
    bob->SetPartner(h.registry, 1, ann->id);
    joy->friendIds.push_back(ann->id);
    joy->chemistry.Append(bob->id, 2);
    joy->mom.SetSim(ann->id);
    joy->mom.isSim = true;
    h.registry.RecountAllFamilies();
    return h.file.WriteToText();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Moves past the inserted text, so a replacement that contains "from" is never matched again;
    // for CRLF to CR that means one byte on.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

TEST(NeighborhoodLossesTest, CrOnlyAndMixedLineEndsReadWhole) {
    const std::string written = WrittenNeighborhood();
    Hood original;
    ASSERT_TRUE(original.file.ReadFromText(written));
    ASSERT_EQ(original.registry.allSims.Count(), 3u);
    // Every other line end becomes LF, and the first family's CR alone.
    std::string mixed;
    int line = 0;
    for (size_t at = 0; at < written.size(); ++at) {
        if (written.compare(at, 2, "\r\n") == 0) {
            mixed += (++line % 2) ? "\n" : (line < 20 ? "\r" : "\r\n");
            ++at;
        } else {
            mixed += written[at];
        }
    }
    for (const std::string& text : {Replaced(written, "\r\n", "\r"), mixed}) {
        Hood back;
        ASSERT_TRUE(back.file.ReadFromText(text));
        EXPECT_EQ(back.Describe(), original.Describe());
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // the list is not empty.
        EXPECT_TRUE(back.file.ReadLosses().empty()) << back.file.ReadLosses().front();
        // Reading any line-end form must give the same neighborhood, so the next save writes the
        // original CRLF bytes.
        EXPECT_EQ(back.file.WriteToText(), written) << "the next save writes the same file";
    }
}

struct Damage {
    const char* what;
    std::string text;  // family groups after the settings group, "\n" line ends
    size_t sims;       // Sims read
    std::vector<std::string> losses;
};

TEST(NeighborhoodLossesTest, WhatCannotBeKeptIsListedAndTheRestRead) {
    // Each case lists the exact loss texts in order. A count lower than the members loses nothing,
    // because members above the count are read. Without NumMembers, Lee's two members are lost and
    // counted in one message, while Kim's group is still read.
    const Damage cases[] = {
        {"a clean file", "[Lee]\nNumMembers=2\nName0=Ann\nStatus0=1\nMatch0=Bob Lee\nName1=Bob\nStatus1=1\nMatch1=Ann Lee\n",
         2, {}},
        {"a count lower than the members", "[Lee]\nNumMembers=1\nName0=Ann\nName1=Bob\nName2=Cid\n", 3, {}},
        {"two members of one first name", "[Lee]\nNumMembers=2\nName0=Ann\nName1=Ann\n", 1,
         {"family \"Lee\": a second member named \"Ann\" was not read"}},
        {"a partner who is nobody", "[Lee]\nNumMembers=1\nName0=Ann\nStatus0=1\nMatch0=Ghost Lee\n", 1,
         {"\"Ann Lee\": the partner \"Ghost Lee\" names nobody and was not read"}},
        {"a friend and chemistry with nobody",
         "[Lee]\nNumMembers=1\nName0=Ann\nFriendCount0=1\nF00=Nobody Here\nChemCount0=1\nC00=Gone Too,2\n", 1,
         {"\"Ann Lee\": the friend \"Nobody Here\" names nobody and was not read",
          "\"Ann Lee\": the chemistry with \"Gone Too\" names nobody and was not read"}},
        {"members of a family without a count", "[Lee]\nName0=Ann\nName1=Bob\n[Kim]\nNumMembers=1\nName0=Joy\n", 1,
         {"family \"Lee\": NumMembers is missing or 0, so its 2 members were not read"}},
        {"lines outside any family", "Name0=Ann\n[Kim]\nNumMembers=1\nName0=Joy\n", 1,
         {"lines outside any family group were not read"}},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        Hood h;
        ASSERT_TRUE(h.file.ReadFromText(c.text));
        EXPECT_EQ(h.registry.allSims.Count(), c.sims);
        EXPECT_EQ(h.file.ReadLosses(), c.losses);
        EXPECT_EQ(h.file.ReadLossCount(), c.losses.size());
    }
}

TEST(NeighborhoodLossesTest, ThousandsOfLossesAreCountedAndTheFirstListed) {
    std::string text = "[Lee]\nNumMembers=1\nName0=Ann\nFriendCount0=5000\n";
    // 5000 friends that resolve to nobody: ReadLossCount counts all of them, while ReadLosses
    // stops at kMaxLossLines.
    for (int j = 0; j < 5000; ++j) text += "F0" + std::to_string(j) + "=Nobody" + std::to_string(j) + " X\n";
    Hood h;
    ASSERT_TRUE(h.file.ReadFromText(text));
    EXPECT_EQ(h.file.ReadLossCount(), 5000u);
    EXPECT_EQ(h.file.ReadLosses().size(), NeighborhoodFile::kMaxLossLines);
    // A later read that loses nothing leaves no list behind.
    ASSERT_TRUE(h.file.ReadFromText("[Kim]\nNumMembers=1\nName0=Joy\n"));
    EXPECT_TRUE(h.file.ReadLosses().empty());
    EXPECT_EQ(h.file.ReadLossCount(), 0u);
}

TEST(ControlCharactersTest, ControlsAreShownAndTextIsKept) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Ann", "Ann"},
        {"Zo\xc3\xab", "Zo\xc3\xab"},  // UTF-8 stays
        {"Eve\x1b]0;owned\x07", "Eve\\x1b]0;owned\\x07"},
        {"a\rb\x7f", "a\\x0db\\x7f"},
        {"tab\tstays", "tab\tstays"},
        {"c\xc2\x9b" "2J", "c\\u009b2J"},  // a C1 control
        {"back\\slash", "back\\\\slash"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeControlCharacters(c.text), c.shown);
        // HasControlCharacters must be true exactly when escaping changed text that holds no
        // backslash.
        EXPECT_EQ(HasControlCharacters(c.text), c.text != c.shown && c.text.find('\\') == std::string::npos) << c.shown;
    }
}

}  // namespace
