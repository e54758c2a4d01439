// Input that is not a neighborhood file at all, or one without end: pipes, devices,
// folders, files and lines beyond any real neighborhood. Each read ends at once with
// a message naming the file and, where one applies, the limit; nothing is added.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NeighborhoodFixture.h"
#include "base/FileIO.h"
#include "storage/GroupParser.h"

namespace {

using UnreadableInputTest = TempDirTest;

void WriteText(const std::string& path, const std::string& text) { ASSERT_TRUE(WriteFileAtomically(path, text)); }

// Runs `read` in a child process that is killed if it has not ended after a
// generous deadline, so that a read that blocks or runs away fails the test
// instead of hanging the suite. The child's exit status is returned (-1 when
// it had to be killed).
int RunWithDeadline(const std::function<int()>& read, int seconds = 30) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(read());
    for (int waited = 0; waited < seconds * 10; ++waited) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        ::usleep(100000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
}

struct Refusal {
    const char* what;
    std::string path;
    std::string message;  // a part of the message
};

TEST_F(UnreadableInputTest, PipesDevicesFoldersAndHugeInputAreRefusedAtOnce) {
    const std::string fifo = (dir / "town.NBD").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Sparse files: their size costs no disk. One is past the size limit, the
    // other is a single line of zeros of a gigabyte.
    const std::string huge = (dir / "huge.NBD").string();
    const std::string oneLine = (dir / "line.NBD").string();
    WriteText(huge, "");
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxReadFileBytes + 1)), 0);
    WriteText(oneLine, "[settings]\r\nCareerVers=1.0\r\n[Lee]\r\nNumMembers=1\r\nName0=");
    ASSERT_EQ(::truncate(oneLine.c_str(), off_t{1000} * 1000 * 1000), 0);
    const Refusal cases[] = {
        {"a pipe nobody writes to", fifo, fifo + " is not a regular file"},
        {"an endless device", "/dev/zero", "/dev/zero is not a regular file"},
        {"a folder", dir.string(), dir.string() + " is a folder"},
        {"a file past the size limit", huge, huge + " is larger than 1 GiB"},
        {"a gigabyte line", oneLine, oneLine + " holds a line longer than 64 KiB"},
        {"a missing file", (dir / "missing.NBD").string(), "No such file"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const int status = RunWithDeadline([&] {
            Hood h;
            h.AddSim(h.AddFamily("Goth"), "Bella");
            const std::string before = h.Describe();
            if (h.file.ReadFile(c.path)) return 1;
            if (h.file.LastError().find(c.message) == std::string::npos) return 2;
            if (h.Describe() != before) return 3;
            // The whole-file reader refuses the same files (a long line is the parser's to refuse).
            std::string text, error;
            if (c.path != oneLine && (ReadWholeFile(c.path, text, &error) || error.find(c.message) == std::string::npos))
                return 4;
            return 0;
        });
        EXPECT_EQ(status, 0) << "-1: the read did not end, 1: read as a neighborhood, 2: the message does not say "
                                "why, 3: the neighborhood changed, 4: read whole or without the reason";
    }
}

TEST_F(UnreadableInputTest, ALineAtTheLimitIsReadAndOneBeyondIsNot) {
    for (size_t extra : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(extra);
        const std::string name(kMaxLineBytes - std::string("Name0=").size() + extra, 'n');
        const std::string path = (dir / "long.NBD").string();
        WriteText(path, "[Lee]\r\nNumMembers=1\r\nName0=" + name + "\r\nSign0=64\r\n");
        Hood h;
        EXPECT_EQ(h.file.ReadFile(path, 4096), extra == 0);
        EXPECT_EQ(h.registry.allSims.Count(), extra == 0 ? 1u : 0u);
    }
}

}  // namespace
