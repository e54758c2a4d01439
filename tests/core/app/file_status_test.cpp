/*
 * Checks three pure helpers used around saving and closing: the status-bar text for the current
 * file, the test of a name before saving, and the choice of what to do when the document is
 * closed.
 */
#include <gtest/gtest.h>

#include "app/FileStatus.h"

namespace {

// Only the part after the last slash or backslash is shown, whichever kind comes last. "Saved/"
// leaves an empty name, so a modified file shows only the star. The "%s" case shows that the name
// is copied as it stands and not used as a format.
TEST(FileStatusTest, StatusTextShowsTheFileNamePartAndAStarWhenModified) {
    struct Case {
        const char* currentFile;
        bool modified;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Games\\Saved\\DefaultSims.NBD", true, "Current File: DefaultSims.NBD*"},
        {"/home/kim/.local/share/Nestrel/Saved/Town.NBD", false, "Current File: Town.NBD"},
        {"Unsaved", false, "Current File: Unsaved"},
        {"", false, "Current File: "},
        {"Saved/", true, "Current File: *"},
        {"C:\\mixed/dir\\100%s.NBD", false, "Current File: 100%s.NBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileStatusText(c.currentFile, c.modified), c.expected);
}

// Only the exact, case-sensitive name "Unsaved" asks for a name. A path that merely ends in it, or
// the lower-case spelling, is written as given.
TEST(FileStatusTest, SaveNameCheck) {
    EXPECT_EQ(CheckSaveName(""), SaveNameCheck::Empty);
    EXPECT_EQ(CheckSaveName("Unsaved"), SaveNameCheck::AskForName);
    EXPECT_EQ(CheckSaveName("unsaved"), SaveNameCheck::Write);
    EXPECT_EQ(CheckSaveName("/tmp/Unsaved"), SaveNameCheck::Write);
}

// Read top-down, an empty document, an empty file name or an unmodified document closes without
// saving. Otherwise the ask flag picks between asking and saving straight away, and "Unsaved" is
// saved like any other name.
TEST(FileStatusTest, CloseDecisionTable) {
    struct Case {
        const char* currentFile;
        bool empty, modified, ask;
        CloseAction expected;
    };
    const Case cases[] = {
        {"Town", false, true, true, CloseAction::AskThenClose},
        {"Town", false, true, false, CloseAction::SaveThenClose},
        {"Unsaved", false, true, false, CloseAction::SaveThenClose},
        {"Town", false, false, true, CloseAction::CloseWithoutSaving},  // nothing changed: no question
        {"Town", false, false, false, CloseAction::CloseWithoutSaving},
        {"Town", true, true, true, CloseAction::CloseWithoutSaving},
        {"", false, true, true, CloseAction::CloseWithoutSaving},  // after a failed load
        {"", false, true, false, CloseAction::CloseWithoutSaving},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideCloseAction(c.currentFile, c.empty, c.modified, c.ask), c.expected)
            << c.currentFile << " " << c.empty << " " << c.modified << " " << c.ask;
}

}  // namespace
