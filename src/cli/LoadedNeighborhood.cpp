#include "LoadedNeighborhood.h"

#include <iostream>

#include "CliText.h"
#include "DataDir.h"
#include "base/FileIO.h"
#include "base/LargePages.h"
#include "base/Translate.h"
#include "storage/CareerFile.h"

LoadedNeighborhood::LoadedNeighborhood(const CliOptions& options)
    : prompter(options.renumberCareers), options_(options) {
    file.SetRegistry(&registry);
    file.SetCareerInfo(&careers);
    file.SetPrompter(&prompter);
}

LoadedNeighborhood::~LoadedNeighborhood() {
    // The tool ends right after its command, and the system takes back a
    // process's memory at once: freeing a large neighborhood record by record
    // first only delays the exit (about 40 ms at 100,000 Sims). The records are
    // left in place, cut off from the counters and prompter that go now. Builds
    // that check memory (where the large-page pools are off) free everything,
    // so that their leak check still sees every other allocation.
    if (LargePagePoolsEnabled()) {
        registry.SetIdCounters(nullptr);
        registry.SetPrompter(nullptr);
        return;
    }
    delete &registry;
}

bool LoadedNeighborhood::LoadCareers() {
    if (!options_.instDir.empty()) {
        if (!ReadCareerFile(careers.careers, careers.version, options_.instDir)) {
            std::cerr << CliText("nestrel-cli: cannot read the career file ")
                      << CareerFilePath(options_.instDir, std::string()) << '\n';
            return false;
        }
    } else {
        std::string dir = FindDefaultDataDir(options_.argv0);
        if (dir.empty() || !ReadCareerFile(careers.careers, careers.version, dir)) {
            prompter.Notice(tr("The Career info could not be read. Functionality will be lost."), tr("Error"));
        }
    }
    file.SetCareerVersion(careers.version);
    return true;
}

bool LoadedNeighborhood::LoadFile(const std::string& path, bool keepText, ProgressFn progress) {
    // Read in pieces: a file that is damaged beyond the reader's limits (a line of a
    // gigabyte) is refused after its first piece, before its text is held whole.
    InputFile probe;
    if (!probe.Open(path)) {
        std::cerr << "nestrel-cli: " << probe.Error() << '\n';
        return false;
    }
    if (probe.SizeHint() == 0) {
        std::cerr << CliText("nestrel-cli: ") << path << CliText(" is empty\n");
        return false;
    }
    probe.Close();
    registry.name = path;
    file.SetProgress(std::move(progress));
    const bool read = file.ReadFile(path);
    file.SetProgress({});
    if (!read) {
        if (!file.LastError().empty())
            std::cerr << "nestrel-cli: " << file.LastError() << '\n';
        else
            std::cerr << "nestrel-cli: " << path << " holds no neighborhood\n";
        return false;
    }
    if (!keepText) return true;
    // The text as well, for the commands that look at its lines.
    std::string error;
    if (!ReadWholeFile(path, text, &error)) {
        std::cerr << "nestrel-cli: " << error << '\n';
        return false;
    }
    return true;
}
