/*
 * Builds a throwaway install folder and HOME under /tmp, starts the toolkit without its own main
 * loop, shows one main window and runs every benchmark the library selected while that window
 * exists. The caller's `frame` pointer is the only state shared with the benchmark bodies. It is
 * set before the runs and nulled after teardown. Teardown runs in the reverse order of setup, and
 * the temporary tree is removed last.
 */
#include "WindowBenchSandbox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/AppContext.h"
#include "app/AppSetup.h"
#include "app/NestrelFrame.h"
#include "base/IdCounters.h"
#include "common/ResBitmap.h"

namespace fs = std::filesystem;

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }  // the command line belongs to the benchmark
};

void SetEnv(const char* name, const fs::path& value) { setenv(name, value.c_str(), 1); }

}  // namespace

int RunWindowBenchmarks(int argc, char** argv, NestrelFrame*& frame, const std::function<void()>& beforeClose) {
    // This runs first so the library takes its own flags out of argc and argv before the toolkit
    // reads them.
    benchmark::Initialize(&argc, argv);

    // mkdtemp fills in the X's in place, so `pattern` then names the created directory.
    char pattern[] = "/tmp/nestrel-bench.XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    const fs::path root = pattern;
    SetEnv("HOME", root / "home");
    SetEnv("XDG_CONFIG_HOME", root / "home/.config");
    SetEnv("XDG_DATA_HOME", root / "home/.local/share");
    fs::create_directories(root / "home/.config");
    const fs::path install = root / "install";
    fs::create_directories(install / "Data");
    fs::create_directories(install / "Saved");
    const fs::path source = NESTREL_SOURCE_DIR;
    fs::copy(source / "resources/res", install / "res", fs::copy_options::recursive);
    fs::copy_file(source / "resources/Data/SimCareers.ini", install / "Data/SimCareers.ini");

    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot initialise the toolkit (no display?)\n");
        fs::remove_all(root);
        return 1;
    }
    // wxEntryStart does not call OnInit itself.
    wxTheApp->CallOnInit();
    SetUpToolkit(*wxTheApp);
    SetResSearchDirs({install.string()});

    int result = 0;
    {
        IdCounters counters;
        AppContext context{counters, install.string(), {}, {}};
        frame = new NestrelFrame(context, "Nestrel", wxPoint(50, 50), wxSize(700, 500));
        frame->Show();
        // Pending events are handled before the career list is checked.
        wxTheApp->Yield(true);
        if (frame->CareerInfo().careers.IsEmpty()) {
            std::fprintf(stderr, "the career file was not read\n");
            result = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
        // This runs while the frame still exists; `frame` is nulled afterwards so no benchmark
        // keeps a dangling pointer.
        if (beforeClose) beforeClose();
        // Nothing is saved on the way out: the window goes without a close request.
        frame->SetModified(false);
        frame->Destroy();
        wxTheApp->Yield(true);
        frame = nullptr;
    }
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    fs::remove_all(root);
    return result;
}
