// "resave": reads a neighborhood file and writes it back with the program's
// own writer, through a temporary file and a rename.
#include <iostream>

#include "CliText.h"
#include "Commands.h"
#include "ProgressBar.h"

int RunResave(const CliOptions& options, const std::string& in, const std::string& out) {
    LoadedNeighborhood hood(options);
    ProgressBar bar(ProgressBar::WantedFor(in) ? stderr : nullptr);
    if (!hood.LoadCareers() || !hood.LoadFile(in, false, bar.For("reading"))) return kExitError;
    if (hood.registry.IsEmpty()) {
        std::cerr << CliText("nestrel-cli: ") << in << " holds no family; nothing was written\n";
        return kExitError;
    }
    // The path is used exactly as given: the program's own name rules (the
    // "Saved" folder, the default extension) are for names typed in its window.
    hood.file.SetProgress(bar.For("writing"));
    if (!hood.file.WriteFile(out)) {
        std::cerr << "nestrel-cli: " << hood.file.LastError() << '\n';  // it names the file
        return kExitError;
    }
    return kExitOk;
}
