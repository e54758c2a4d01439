/*
 * Builds neighborhood file text with CR LF line ends, reads files back byte for byte, and turns a
 * save-failure reason into the question the user is asked. FilesTest swaps the file selector for a
 * script in SetUp. Each request is recorded in asked_ and answered from a queue that
 * AnswerFileDialogs fills in order. TearDown removes the script and fails the test if any answers
 * were never used, so a test must script exactly the questions its commands ask.
 * StatusAtMessageBox answers a message box and records the status bar's first field while that box
 * is up.
 */
#include <cctype>
#include "files_fixture.h"

#include <fstream>
#include <sstream>

#include "model/Family.h"
#include "model/FamilyList.h"

// Each "\n" gets a "\r" put before it, so "a\nb\n" becomes "a\r\nb\r\n". Input that already holds
// "\r\n" would come out as "\r\r\n".
std::string NbdText(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The member fields are fixed apart from the name. extraMemberLines is appended after Level0
// exactly as given, so its own lines need "\n" ends to become CR LF.
std::string OneSimNbd(const std::string& family, const std::string& first, const std::string& extraMemberLines,
                      const std::string& careerVers) {
    return NbdText("[settings]\nCareerVers=" + careerVers + "\n[" + family + "]\nNumMembers=1\nName0=" + first +
                   "\nSign0=64\nStatus0=3\nGender0=0\nAge0=1\nCareer0=-2\nLevel0=0\n" + extraMemberLines);
}

std::string FileText(const std::string& path) {
    // Binary mode keeps the CR LF ends as they are, so the text can be compared byte for byte with
    // NbdText output.
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened, including one that does not exist, gives "<missing>". A
    // comparison with expected text then fails with a readable value.
    if (!in) return "<missing>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void FilesTest::SetUp() {
    FrameTest::SetUp();
    // Every request is recorded before it is answered, including ones that end up cancelled, so
    // asked_ lists every question the command asked.
    SetFileNameAsker([this](const FileNameRequest& request) {
        asked_.push_back(request);
        // Asking more questions than were scripted records a failure that does not stop the test,
        // and returns an empty string, which the commands treat as a cancel.
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected file question \"" << request.message.utf8_str() << "\"";
            return wxString();
        }
        // The answer is copied before pop_front, because the reference returned by front() is
        // invalid once the element is removed.
        const std::string answer = answers_.front();
        answers_.pop_front();
        return wxString::FromUTF8(answer);
    });
}

void FilesTest::TearDown() {
    // The asker is cleared before the check and before the base TearDown, so no question can reach
    // this lambda, which captures this, once the fixture is going away.
    SetFileNameAsker({});
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " file question(s) expected but not asked";
    FrameTest::TearDown();
}

void FilesTest::AnswerFileDialogs(std::vector<std::string> answers) {
    // Replaces any answers still queued instead of adding to them.
    answers_.assign(answers.begin(), answers.end());
}

std::vector<std::string> FilesTest::FamilyNames() {
    std::vector<std::string> names;
    // Names are taken in the order of the registry's family list.
    for (const Family* family : frame_->Registry().families) names.push_back(family->name);
    return names;
}

int StatusAtMessageBox::OnInvoked(wxMessageDialog* dlg) const {
    // The title is checked only when a caption was given; an empty caption accepts any title.
    if (!caption_.empty()) EXPECT_EQ(std::string(dlg->GetTitle().utf8_str()), std::string(caption_.utf8_str()));
    *seen_ = std::string(frame_->GetStatusBar()->GetStatusText(0).utf8_str());
    return answer_;
}

std::string SaveFailedQuestion(const std::string& reason) {
    std::string sentence = reason;
    // Only the first byte is raised, going through unsigned char so that toupper stays defined for
    // bytes above 127. For example, "disk full" gives "Error saving file!\n\nDisk full.\n\nSave
    // the neighborhood under another name?". An empty reason leaves just "." between the blank
    // lines.
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return "Error saving file!\n\n" + sentence + ".\n\nSave the neighborhood under another name?";
}
