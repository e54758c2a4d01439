/*
 * Tests the list of who is free at a chosen hour. A sim is left out while its working or school
 * hours cover that hour, and the rows are sorted by two chosen keys. It also covers the mapping
 * between a selector entry and a clock hour, and the note shown when some hours cannot be known.
 */
#include <gtest/gtest.h>

#include "app/SimOrder.h"
#include "availability/AvailabilityRows.h"
#include "careers/SimCareerData.h"
#include "model/ModelFixture.h"
#include "model/Vocabulary.h"

namespace {

class AvailabilityTest : public ModelTest {
protected:
    // Returns only the row names. It defaults both order keys to 0 and the main window's hour to
    // 7, which the tests use as the plain household order.
    std::vector<std::string> Names(int hour, int32_t first = 0, int32_t second = 0, int orderHour = 7) {
        std::vector<std::string> out;
        for (const AvailabilityRow& row : BuildAvailabilityRows(reg, hour, first, second, orderHour))
            out.push_back(row.name);
        return out;
    }
};

// Entries 0 to 17 are 7 AM to midnight (entry e gives 7 + e, so 6 gives 13). Entries 18 to 23 give
// 1 to 6, and 24 wraps round to 7 again.
TEST(AvailabilityHours, EntriesAndTitle) {
    // A selector without a selection (-1) means 7 AM, not 6.
    EXPECT_EQ(AvailabilityHourForEntry(-1), 7);
    EXPECT_EQ(AvailabilityHourForEntry(0), 7);
    EXPECT_EQ(AvailabilityHourForEntry(6), 13);
    EXPECT_EQ(AvailabilityHourForEntry(17), 24);
    // The night hours follow midnight.
    EXPECT_EQ(AvailabilityHourForEntry(18), 1);
    EXPECT_EQ(AvailabilityHourForEntry(23), 6);
    EXPECT_EQ(AvailabilityHourForEntry(24), 7);
    // The box opens on the dialog's own hour.
    EXPECT_EQ(AvailabilityEntryForHour(13), 6);
    EXPECT_EQ(AvailabilityEntryForHour(24), 17);
    EXPECT_EQ(AvailabilityEntryForHour(6), 23);
    // Hour 0 is not a clock hour the list offers, and it falls back to the first entry.
    EXPECT_EQ(AvailabilityEntryForHour(0), 0);
    EXPECT_EQ(AvailabilityTitle(13), "Availability List for: 13:00");
    EXPECT_EQ(AvailabilityTitle(24), "Availability List for: 24:00");
}

// The working span is half-open. Wes works 9a-5p, so he is missing from 9 to 16 and back at 17.
// Tia's school runs 9a-1p, so she is missing from 9 to 12 and back at 13.
TEST_F(AvailabilityTest, WorkingAndSchoolHoursDecideWhoIsListed) {
    Family* lee = MakeFamily("Lee");
    Sim* worker = MakeSim(lee, "Wes", 64, true);
    worker->career.careerCode = kCareerEmployee;  // 9a-5p
    worker->career.lifeStage = kLifeStageAdult;
    Sim* idle = MakeSim(lee, "Ida");
    idle->career.lifeStage = kLifeStageAdult;  // unemployed: "None"
    Sim* teen = MakeSim(lee, "Tia");
    teen->career.lifeStage = kLifeStageTeen;
    teen->career.careerCode = kCareerSchool;  // 9a-1p

    struct Case { int hour; std::vector<std::string> names; };
    const Case cases[] = {
        {7, {"Lee, Wes", "Lee, Ida", "Lee, Tia"}},
        {8, {"Lee, Wes", "Lee, Ida", "Lee, Tia"}},
        {9, {"Lee, Ida"}},
        {12, {"Lee, Ida"}},
        {13, {"Lee, Ida", "Lee, Tia"}},
        {16, {"Lee, Ida", "Lee, Tia"}},
        {17, {"Lee, Wes", "Lee, Ida", "Lee, Tia"}},
        {24, {"Lee, Wes", "Lee, Ida", "Lee, Tia"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.hour), c.names) << "hour " << c.hour;

    // With both keys 0, the rows keep the order in which the sims were made: Wes, Ida, Tia.
    const auto rows = BuildAvailabilityRows(reg, 7, 0, 0, 7);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].hours, "9a-5p");
    EXPECT_TRUE(rows[0].male);
    EXPECT_EQ(rows[0].simId, worker->id);
    EXPECT_EQ(rows[1].hours, "None");
    EXPECT_FALSE(rows[1].male);
}

// An empty neighborhood gives no rows, and a homeless family is skipped although its adult has no
// job.
TEST_F(AvailabilityTest, HomelessFamiliesAndAnEmptyNeighborhoodListNobody) {
    EXPECT_TRUE(Names(10).empty());
    Family* gone = MakeFamily("Gone");
    MakeSim(gone, "Hal")->career.lifeStage = kLifeStageAdult;
    gone->homeless = true;
    Family* here = MakeFamily("Here");
    MakeSim(here, "Amy")->career.lifeStage = kLifeStageAdult;
    EXPECT_EQ(Names(10), std::vector<std::string>{"Here, Amy"});
}

// The Brown family is made before the adams family. The default order therefore puts Brown first,
// with Zed before Amy as they were made.
TEST_F(AvailabilityTest, RowsFollowTheTwoOrderKeys) {
    Family* b = MakeFamily("Brown");
    Family* a = MakeFamily("adams");
    Sim* zed = MakeSim(b, "Zed", 64, true);
    Sim* amy = MakeSim(b, "Amy");
    Sim* kid = MakeSim(a, "Kim", 64, true);
    for (Sim* s : {zed, amy}) s->career.lifeStage = kLifeStageAdult;
    kid->career.lifeStage = kLifeStageChild;
    kid->career.careerCode = kCareerSchool;  // 9a-3p

    EXPECT_EQ(Names(7), (std::vector<std::string>{"Brown, Zed", "Brown, Amy", "adams, Kim"}));
    // The last-name key ignores case, so "adams" sorts before "Brown". The two Browns then come
    // out Amy before Zed.
    EXPECT_EQ(Names(7, kOrderLastName), (std::vector<std::string>{"adams, Kim", "Brown, Amy", "Brown, Zed"}));
    // By gender, the woman comes first. The first-name key then orders the two men: Kim before
    // Zed.
    EXPECT_EQ(Names(7, kOrderGender, kOrderFirstName),
              (std::vector<std::string>{"Brown, Amy", "adams, Kim", "Brown, Zed"}));
    // The child sorts ahead of the two adults by life stage. The adults are then ordered by last
    // name, which ties, so Amy stays before Zed.
    EXPECT_EQ(Names(7, kOrderLifeStage, kOrderLastName),
              (std::vector<std::string>{"adams, Kim", "Brown, Amy", "Brown, Zed"}));
    // "Available" asks about the main window's hour, not the list's: at 10 the
    // child is at school, so the adults come first although all are free at 7.
    EXPECT_EQ(Names(7, kOrderAvailable, kOrderFirstName, 10),
              (std::vector<std::string>{"Brown, Amy", "Brown, Zed", "adams, Kim"}));
}

// A career code missing from the table is listed at every hour, because no span can be tested. Its
// hours read "Unknown", and the note explains why.
TEST_F(AvailabilityTest, ACareerTheTableDoesNotHoldHasUnknownHoursAtEveryHourAndANote) {
    Family* lee = MakeFamily("Lee");
    Sim* lost = MakeSim(lee, "Lu");
    lost->career.lifeStage = kLifeStageAdult;
    lost->career.careerCode = 3;  // no definition: the career file was not read
    lost->career.level = 2;
    Sim* idle = MakeSim(lee, "Ida");
    idle->career.lifeStage = kLifeStageAdult;
    for (int hour : {7, 13, 24}) {
        const auto rows = BuildAvailabilityRows(reg, hour, 0, 0, 7);
        ASSERT_EQ(rows.size(), 2u) << hour;
        EXPECT_EQ(rows[0].name, "Lee, Lu");
        EXPECT_EQ(rows[0].hours, "Unknown");
        EXPECT_FALSE(rows[0].hoursKnown);
        EXPECT_EQ(rows[1].hours, "None");
        EXPECT_TRUE(rows[1].hoursKnown);
        EXPECT_NE(AvailabilityNote(rows).find("unknown without the career file"), std::string::npos);
    }
    // The fixed codes need no table; a career found in it has its hours.
    EXPECT_FALSE(WorkingHoursKnown(lost->career));
    for (int32_t code : {kCareerUnemployed, kCareerSchool, kCareerEmployee}) {
        lost->career.careerCode = code;
        EXPECT_TRUE(WorkingHoursKnown(lost->career)) << code;
    }
    // After the loop Lu has the employee code, so at 13 he is at work and not listed. Only Ida
    // remains, with known hours, and the note is empty.
    EXPECT_EQ(AvailabilityNote(BuildAvailabilityRows(reg, 13, 0, 0, 7)), "");
}

// Child and teen rows come from the life stage, not the file's code. At 10 both are at school and
// none is listed. At 18 both are listed, showing their own school-hour text, and no note is
// needed.
TEST_F(AvailabilityTest, ChildrenAndTeensAreAtSchoolWhateverCareerCodeTheFileGives) {
    Family* lee = MakeFamily("Lee");
    Sim* child = MakeSim(lee, "Cy");
    child->career.lifeStage = kLifeStageChild;
    Sim* teen = MakeSim(lee, "Tia");
    teen->career.lifeStage = kLifeStageTeen;
    for (int32_t code : {3, 99, kCareerSchool}) {  // a code the table lacks, and school itself
        child->career.careerCode = code;
        teen->career.careerCode = code;
        const auto atSchool = BuildAvailabilityRows(reg, 10, 0, 0, 7);
        EXPECT_TRUE(atSchool.empty()) << code;
        const auto evening = BuildAvailabilityRows(reg, 18, 0, 0, 7);
        ASSERT_EQ(evening.size(), 2u) << code;
        EXPECT_EQ(evening[0].hours, kHoursChildSchool) << code;
        EXPECT_EQ(evening[1].hours, kHoursTeenSchool) << code;
        EXPECT_EQ(AvailabilityNote(evening), "") << code;
    }
}

}  // namespace
