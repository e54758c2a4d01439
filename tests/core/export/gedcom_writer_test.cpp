// The GEDCOM export checked line by line on small neighborhoods.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/FileIO.h"
#include "export/GedcomLines.h"
#include "export/GedcomWriter.h"
#include "model/Family.h"
#include "model/ModelFixture.h"
#include "model/Sim.h"
#include "model/Vocabulary.h"

namespace {

// A trailing newline adds no empty line, so the last element is the last record.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class GedcomTest : public ModelTest {
protected:
    // A Sim whose facts do not fill the notes: no sign, aspiration or career text.
    Sim* Person(Family* family, const std::string& first, bool male) {
        // With sign, aspiration (-1) and career text cleared, the note holds only the life stage,
        // so each person's record is INDI, NAME, SEX, that NOTE and the family links.
        Sim* sim = MakeSim(family, first, 0, male);
        sim->signName.clear();
        sim->aspiration = -1;
        sim->career.careerText.clear();
        return sim;
    }

    // The lines between the header (and submitter) and the trailer.
    std::vector<std::string> Body() {
        // The version string passed to GedcomText shows up as the VERS under SOUR, here 9.9.
        std::vector<std::string> lines = Lines(GedcomText(reg, "9.9"));
        // At least the eleven header lines and the trailer, so the slicing below stays in range.
        EXPECT_GE(lines.size(), 12u);
        EXPECT_EQ(lines.back(), "0 TRLR");
        // The header with source, submitter reference, GEDCOM 5.5.1 lineage-linked form and UTF-8,
        // then the submitter record; Body cuts these eleven lines and the trailer off.
        const std::vector<std::string> head = {
            "0 HEAD",        "1 SOUR NESTREL", "2 VERS 9.9",   "2 NAME Nestrel",
            "1 SUBM @U1@",   "1 GEDC",         "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED",
            "1 CHAR UTF-8", "0 @U1@ SUBM",    "1 NAME Nestrel"};
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), head);
        return std::vector<std::string>(lines.begin() + 11, lines.end() - 1);
    }
};

// Individuals are numbered I1, I2 and so on in the order the Sims were made, with typed-in parents
// after them; each family lists HUSB, WIFE, MARR when the couple are married, then CHIL.
TEST_F(GedcomTest, ThreeGenerationsWithATypedInGrandparent) {
    Family* lee = MakeFamily("Lee");
    Sim* gran = Person(lee, "Gran", false);
    Sim* mom = Person(lee, "Mae", false);
    Sim* dad = Person(lee, "Roy", true);
    Sim* kid = Person(lee, "Kit", true);
    mom->mom.SetSim(gran->id);
    // A typed-in father becomes an extra individual whose last word is taken as the surname,
    // "Walter Ray /Stone/", written as male with a note that he is not a Sim.
    mom->dad.SetName("Walter Ray Stone");
    kid->mom.SetSim(mom->id);
    kid->dad.SetSim(dad->id);
    // Mae and Roy are married, so their family F2 carries MARR Y; Gran's family with the typed-in
    // Walter has no such line.
    mom->SetPartner(reg, kStatusMarried, dad->id);
    const std::string stage = "1 NOTE Life stage: " + LifeStageText(kLifeStageAdult);
    const std::vector<std::string> expected = {
        "0 @I1@ INDI", "1 NAME Gran /Lee/", "1 SEX F", stage, "1 FAMS @F1@",
        "0 @I2@ INDI", "1 NAME Mae /Lee/", "1 SEX F", stage, "1 FAMC @F1@", "1 FAMS @F2@",
        "0 @I3@ INDI", "1 NAME Roy /Lee/", "1 SEX M", stage, "1 FAMS @F2@",
        "0 @I4@ INDI", "1 NAME Kit /Lee/", "1 SEX M", stage, "1 FAMC @F2@",
        "0 @I5@ INDI", "1 NAME Walter Ray /Stone/", "1 SEX M",
        "1 NOTE Named as a parent; not a Sim of the neighborhood.", "1 FAMS @F1@",
        "0 @F1@ FAM", "1 HUSB @I5@", "1 WIFE @I1@", "1 CHIL @I2@",
        "0 @F2@ FAM", "1 HUSB @I3@", "1 WIFE @I2@", "1 MARR Y", "1 CHIL @I4@"};
    EXPECT_EQ(Body(), expected);
}

TEST_F(GedcomTest, ParentsAreSharedAndTypedNamesCountOnce) {
    // Two children of the same pair share one family; the typed-in father of
    // two Sims of different families is one person.
    Family* a = MakeFamily("Ash");
    Family* b = MakeFamily("Birch");
    Sim* mom = Person(a, "Ada", false);
    Sim* one = Person(a, "One", false);
    Sim* two = Person(b, "Two", true);
    one->mom.SetSim(mom->id);
    // The same typed name "Zed" as father of One and of Two gives a single individual, I4; a
    // one-word name gets no surname part.
    one->dad.SetName("Zed");
    two->mom.SetSim(mom->id);
    two->dad.SetName("Zed");
    const std::vector<std::string> body = Body();
    // Joined back into one string so whole runs of lines can be searched with find.
    const std::string text = [&] {
        std::string all;
        for (const std::string& line : body) all += line + "\n";
        return all;
    }();
    EXPECT_NE(text.find("0 @I4@ INDI\n1 NAME Zed\n1 SEX M\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("0 @I5@"), std::string::npos) << text;
    // Both children of Ada and Zed go into F1, so no F2 is written.
    EXPECT_NE(text.find("0 @F1@ FAM\n1 HUSB @I4@\n1 WIFE @I1@\n1 CHIL @I2@\n1 CHIL @I3@\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("0 @F2@"), std::string::npos) << text;
}

// With only a mother, or one Sim given as both parents, the family gets one spouse line chosen by
// that Sim's sex, and the parent appears once.
TEST_F(GedcomTest, OneParentFamilies) {
    struct Case {
        const char* what;
        bool sameSimAsBoth;
        bool parentMale;
        const char* parentLine;
    };
    const Case cases[] = {
        {"mother and father are the same male Sim", true, true, "1 HUSB @I1@"},
        {"mother and father are the same female Sim", true, false, "1 WIFE @I1@"},
        {"only a mother is recorded", false, false, "1 WIFE @I1@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clear empties the registry between cases so numbering restarts at I1 and F1.
        reg.Clear();
        Family* f = MakeFamily("Oak");
        Sim* parent = Person(f, "Pat", c.parentMale);
        Sim* child = Person(f, "Kim", false);
        child->mom.SetSim(parent->id);
        if (c.sameSimAsBoth) child->dad.SetSim(parent->id);
        const std::vector<std::string> body = Body();
        // The family record is the last three lines of the body.
        const std::vector<std::string> family(body.end() - 3, body.end());
        EXPECT_EQ(family, (std::vector<std::string>{"0 @F1@ FAM", c.parentLine, "1 CHIL @I2@"}));
        // The family, the parent's FAMS and the child's FAMC each appear once, even when one Sim
        // is both mother and father.
        EXPECT_EQ(std::count(body.begin(), body.end(), "0 @F1@ FAM"), 1);
        EXPECT_EQ(std::count(body.begin(), body.end(), "1 FAMS @F1@"), 1);
        EXPECT_EQ(std::count(body.begin(), body.end(), "1 FAMC @F1@"), 1);
    }
}

TEST_F(GedcomTest, SimsWithIdsFarBeyondTheCountAreLinkedLikeAnyOther) {
    // Hand-made records may number their Sims anywhere; links must not depend on it.
    Family* far = MakeFamily("Far");
    auto add = [&](const std::string& first, bool male, int32_t id) {
        std::unique_ptr<Sim> sim = reg.NewSim(first, "Far", 0, male);
        // The id is set before AddSim, so the Sim joins under it.
        sim->id = id;
        Sim* added = reg.AddSim(std::move(sim), false, far);
        added->signName.clear();
        added->aspiration = -1;
        added->career.careerText.clear();
        return added;
    };
    // Ids out of order and far above the number of Sims still come out as I1 to I3 in the order
    // added, Ada first.
    Sim* mom = add("Ada", false, 1999999999);
    Sim* dad = add("Bo", true, 7);
    Sim* kid = add("Cy", true, 1500000000);
    kid->mom.SetSim(mom->id);
    kid->dad.SetSim(dad->id);
    mom->SetPartner(reg, kStatusMarried, dad->id);
    const std::string stage = "1 NOTE Life stage: " + LifeStageText(kLifeStageAdult);
    const std::vector<std::string> expected = {
        "0 @I1@ INDI", "1 NAME Ada /Far/", "1 SEX F", stage, "1 FAMS @F1@",
        "0 @I2@ INDI", "1 NAME Bo /Far/", "1 SEX M", stage, "1 FAMS @F1@",
        "0 @I3@ INDI", "1 NAME Cy /Far/", "1 SEX M", stage, "1 FAMC @F1@",
        "0 @F1@ FAM", "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR Y", "1 CHIL @I3@"};
    EXPECT_EQ(Body(), expected);
}

// A Sim that is its own father makes no family at all, so no line mentions FAM.
TEST_F(GedcomTest, ASimNamedAsItsOwnParentGetsNoFamily) {
    Family* f = MakeFamily("Elm");
    Sim* sim = Person(f, "Loop", true);
    sim->dad.SetSim(sim->id);
    for (const std::string& line : Body()) EXPECT_EQ(line.find("FAM"), std::string::npos) << line;
}

// Childless couples still get families: the married pair has MARR Y, the committed pair of two men
// has none, with the later-made Sim written as HUSB.
TEST_F(GedcomTest, CouplesWithoutChildren) {
    Family* f = MakeFamily("Fir");
    Sim* wife = Person(f, "Wyn", false);
    Sim* husband = Person(f, "Hal", true);
    Sim* a = Person(f, "Ari", true);
    Sim* b = Person(f, "Bo", true);
    husband->SetPartner(reg, kStatusMarried, wife->id);
    a->SetPartner(reg, kStatusCommitted, b->id);
    const std::vector<std::string> body = Body();
    // The two families are the last seven lines: four for the married pair, three for the other.
    const std::vector<std::string> families(body.end() - 7, body.end());
    EXPECT_EQ(families, (std::vector<std::string>{"0 @F1@ FAM", "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR Y",
                                                  "0 @F2@ FAM", "1 HUSB @I4@", "1 WIFE @I3@"}));
}

// Names stored as UTF-8 come out unchanged, and those stored in Windows-1252 are converted, in
// step with the header's CHAR UTF-8.
TEST_F(GedcomTest, NamesAreUtf8WhateverTheyWereStoredAs) {
    Family* f = MakeFamily("M\xC3\xBCller");
    // The literal is split so the following letter is not read as part of the hex escape.
    Person(f, "Ren\xC3\xA9" "e", false);
    Family* g = MakeFamily("Garc\xED" "a");  // Windows-1252, as files from Windows hold it
    Sim* jose = Person(g, "Jos\xE9", true);
    // A typed-in mother with "@" and a Windows-1252 byte tests the escape and the conversion on a
    // name that is not a Sim's.
    jose->mom.SetName("Zo\xEB @home");
    const std::string text = GedcomText(reg, "1");
    EXPECT_NE(text.find("\n1 NAME Ren\xC3\xA9" "e /M\xC3\xBCller/\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1 NAME Jos\xC3\xA9 /Garc\xC3\xAD" "a/\n"), std::string::npos) << text;
    // "@" is doubled in values, as the format wants.
    EXPECT_NE(text.find("\n1 NAME Zo\xC3\xAB /@@home/\n"), std::string::npos) << text;
}

// The note starts with the life stage, each career line becomes a CONT, and a career line too long
// is split into CONC pieces so no output line passes 255 bytes.
TEST_F(GedcomTest, LongCareerTextIsContinuedWithinTheLineLength) {
    Family* f = MakeFamily("Yew");
    Sim* sim = Person(f, "Lon", true);
    std::string first;
    for (int i = 0; i < 120; ++i) first += "word\xC3\xA9 ";  // 7 bytes, 6 characters each
    first += "end";
    const std::string second = "Hours: 9a-5p";
    sim->career.careerText = first + "\n" + second;

    std::vector<std::string> note;
    bool inNote = false;
    // Collects the NOTE line and the level-2 lines after it; any other line ends the note.
    for (const std::string& line : Lines(GedcomText(reg, "1"))) {
        EXPECT_LE(line.size(), 255u) << line;
        if (line.rfind("1 NOTE ", 0) == 0) inNote = true;
        else if (line[0] != '2') inNote = false;
        if (inNote) note.push_back(line);
    }
    ASSERT_GE(note.size(), 6u);
    // The second career line follows as its own CONT.
    EXPECT_EQ(note.back(), "2 CONT " + second);
    EXPECT_EQ(note[0], "1 NOTE Life stage: " + LifeStageText(kLifeStageAdult));
    ASSERT_EQ(note[1].rfind("2 CONT ", 0), 0u) << note[1];
    // Put back together, the pieces give the text; no piece starts or ends
    // with a space, which readers would trim, and none starts inside a character.
    std::string joined = note[1].substr(7);
    // The last note line is left out here: it is the CONT with the second career line.
    for (size_t i = 2; i + 1 < note.size(); ++i) {
        ASSERT_EQ(note[i].rfind("2 CONC ", 0), 0u) << note[i];
        const std::string piece = note[i].substr(7);
        EXPECT_NE(piece.front(), ' ');
        EXPECT_NE(note[i - 1].back(), ' ');
        // A byte of the form 10xxxxxx continues a UTF-8 character, so no piece may start with one.
        EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80) << "cut inside a character";
        joined += piece;
    }
    EXPECT_EQ(joined, first);
}

// The career text opens with an "Age Level: " line, which the export drops since the note already
// starts with the life stage; the career follows as a CONT.
TEST_F(GedcomTest, TheNoteGivesTheLifeStageOnceWithTheCareer) {
    Family* f = MakeFamily("Ivy");
    Sim* sim = Person(f, "Al", true);
    sim->career.careerCode = kCareerUnemployed;
    // RebuildText regenerates careerText from the career code, after Person had cleared it.
    sim->career.RebuildText();
    ASSERT_EQ(sim->career.careerText.rfind("Age Level: ", 0), 0u);
    const std::string text = GedcomText(reg, "1");
    EXPECT_EQ(text.find("Age Level"), std::string::npos) << text;
    EXPECT_NE(text.find("1 NOTE Life stage: " + LifeStageText(kLifeStageAdult) + "\n2 CONT Career: Unemployed"),
              std::string::npos)
        << text;
}

// Exporting twice gives the same bytes, and the export adds no family, Sim or parent link: the
// typed-in mother stays a name.
TEST_F(GedcomTest, SameNeighborhoodSameBytesAndNothingChanged) {
    Family* f = MakeFamily("Ivy");
    Sim* a = Person(f, "Al", true);
    Sim* b = Person(f, "Bea", false);
    a->SetPartner(reg, kStatusMarried, b->id);
    b->mom.SetName("Nan");
    const std::string once = GedcomText(reg, "1");
    EXPECT_EQ(GedcomText(reg, "1"), once);
    EXPECT_EQ(reg.families.Count(), 1u);
    EXPECT_EQ(reg.allSims.Count(), 2u);
    EXPECT_FALSE(b->mom.isSim);
    EXPECT_EQ(b->mom.name, "Nan");
}

// CR LF, a lone CR and LF each end a line, an empty line gives a bare "2 CONT", and a control
// character becomes a space.
TEST(GedcomLinesTest, LineBreaksAndControlCharacters) {
    std::string out;
    GedcomLines lines(out);
    lines.Text(1, "NOTE", "a\r\nb\rc\n\nd\x01" "e");
    EXPECT_EQ(out, "1 NOTE a\n2 CONT b\n2 CONT c\n2 CONT\n2 CONT d e\n");
}

// Values are scanned eight bytes at a time: a character to escape or a line
// break is found at every place of a word.
TEST(GedcomLinesTest, SpecialCharactersAreFoundAtEveryPlace) {
    // Twenty bytes span more than two eight-byte words, so every position in a word and the spill
    // into the next are tried.
    const std::string plain(20, 'x');
    struct Case {
        char put;
        std::string before, after;  // what the line holds around the character
    };
    // Each case gives what the character turns into: "@" doubled, a control character or DEL a
    // space, a tab kept, a line break the start of a CONT line.
    for (const Case& c : {Case{'@', "@@", ""}, Case{'\x01', " ", ""}, Case{'\x7F', " ", ""}, Case{'\t', "\t", ""},
                          Case{'\n', "", "\n2 CONT "}})
        for (size_t at = 0; at < plain.size(); ++at) {
            std::string value = plain;
            value[at] = c.put;
            std::string out;
            GedcomLines(out).Text(1, "NOTE", value);
            const std::string head = plain.substr(0, at), tail = plain.substr(at + 1);
            std::string expected = "1 NOTE " + head + c.before + c.after + tail + "\n";
            // A break at either end leaves no text on one side, so that line carries no trailing
            // space: "1 NOTE" alone or a bare "2 CONT".
            if (c.put == '\n' && at == 0) expected = "1 NOTE\n2 CONT " + tail + "\n";
            if (c.put == '\n' && at + 1 == plain.size()) expected = "1 NOTE " + head + "\n2 CONT\n";
            EXPECT_EQ(out, expected) << int(c.put) << " at " << at;
        }
}

// The file gets exactly the bytes GedcomText returns, and a path in a directory that does not
// exist fails with a message in error.
TEST(GedcomExportFile, WritesTheWholeFileOrReportsWhy) {
    IdCounters counters;
    RecordingPrompter prompter;
    SimRegistry reg{counters, prompter};
    reg.AddFamily(reg.NewFamily("Ash"));
    // Named after the process id so concurrent runs use separate directories; it is removed at the
    // end.
    const auto dir = std::filesystem::temp_directory_path() / ("nestrel-gedcom-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "out.ged").string();
    std::string error;
    ASSERT_TRUE(ExportGedcomFile(reg, "1", path, error)) << error;
    std::string written;
    ASSERT_TRUE(ReadWholeFile(path, written));
    EXPECT_EQ(written, GedcomText(reg, "1"));
    // The "missing" subdirectory is never created, so writing the file there fails.
    EXPECT_FALSE(ExportGedcomFile(reg, "1", (dir / "missing" / "out.ged").string(), error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
