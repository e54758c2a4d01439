// Loading and saving a large neighborhood (100,000 Sims, about 38 MB),
// against two yardsticks: reading the file and finding every line end, and
// parsing it with inih (when available).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/IdCounters.h"
#include "base/Prompter.h"
#include "careers/CareerTable.h"
#include "model/SimRegistry.h"
#include "storage/CareerFile.h"
#include "storage/GroupFile.h"
#include "storage/NeighborhoodFile.h"

#ifdef NESTREL_HAVE_INIH
#include <ini.h>
#endif

namespace {

// 100,000 divides evenly by four, so the file holds 25,000 families of exactly four Sims.
constexpr int kSims = 100000;
constexpr int kFamilySize = 4;

// The counters and prompter are declared before the registry because the registry is built from
// them, and members are built in declaration order; the file is connected to the registry and
// career table once, so each Hood is ready to read or write.
struct Hood {
    IdCounters counters;
    SilentPrompter prompter;
    SimRegistry registry{counters, prompter};
    CareerTable careers;
    NeighborhoodFile file;
    Hood() {
        // The career table is generated in place rather than read from a data folder: 12 careers
        // with 13 positions each, parsed by the same group parser the program uses.
        std::string careerFile = "[settings]\nvers=1.0\n";
        for (int c = 1; c <= 12; ++c) {
            careerFile += "[Career" + std::to_string(c) + "]\nEnum=" + std::to_string(c) + "\n";
            for (int l = 0; l < 13; ++l)
                careerFile += "L" + std::to_string(l) + "=Position " + std::to_string(l) + ",1,100,9a-5p\n";
        }
        ReadCareerGroups(GroupFile::ParseGroups(careerFile), careers.careers, careers.version);
        // These calls connect the file to its registry, career table and prompter; Read and Write
        // rely on that.
        file.SetRegistry(&registry);
        file.SetCareerInfo(&careers);
        file.SetPrompter(&prompter);
        file.SetCareerVersion(careers.version);
    }
};

// A synthetic neighborhood: families of four, each Sim with a few friends,
// a chemistry entry, parents and a career. Links are set directly: the
// mirrored operations walk the whole neighborhood per call.
const std::string& BigFilePath() {
    // The lambda runs only on the first call, so the file is generated once per process and every
    // benchmark reads the same path.
    static std::string path = [] {
        Hood h;
        std::vector<Sim*> sims;
        for (int f = 0; f < kSims / kFamilySize; ++f) {
            Family* family = h.registry.AddFamily(h.registry.NewFamily("Family" + std::to_string(f)));
            for (int m = 0; m < kFamilySize; ++m) {
                // The third argument cycles through 1, 8, 64 and 512 for members 0 to 3, and the
                // fourth alternates 0 and 1.
                Sim* s = h.registry.AddSim(
                    h.registry.NewSim("First" + std::to_string(m), family->name, 1 << (m * 3 % 12), m % 2), false,
                    family);
                // 1 + f % 12 cycles through the career enums 1 to 12, all of which the generated
                // table defines.
                s->career.SetCareer(h.careers.careers.FindByEnum(1 + f % 12), 1, 1 + f % 10, false);
                sims.push_back(s);
            }
        }
        for (size_t i = 0; i < sims.size(); ++i) {
            // The offsets wrap modulo the Sim count, so the last Sims list friends at the start;
            // for example, i = 99,999 with k = 7 gives index 6.
            for (size_t k : {7u, 131u, 9973u}) sims[i]->friendIds.push_back(sims[(i + k) % sims.size()]->id);
            sims[i]->chemistry.Append(sims[(i + 17) % sims.size()]->id, static_cast<int32_t>(i % 3));
            // Only members 2 and 3 of each family take this branch, so i - 2 is member 0 or 1 of
            // the same family and never underflows.
            if (i % kFamilySize >= 2) {
                sims[i]->mom.SetSim(sims[i - 2]->id);
                sims[i]->dad.SetName("Grandfather Typed" + std::to_string(i));
            }
        }
        // The process id keeps concurrent runs from writing to the same temporary file.
        std::string p = (std::filesystem::temp_directory_path() / ("nestrel_bench_" + std::to_string(::getpid()) + ".NBD")).string();
        if (!h.file.Write(p)) std::fprintf(stderr, "could not write %s\n", p.c_str());
        // This is registered while path is still being initialised, but it runs only at exit, when
        // BigFilePath returns the finished path.
        std::atexit([] { std::remove(BigFilePath().c_str()); });
        return p;
    }();
    return path;
}

void BM_ReadAndFindLineEnds(benchmark::State& state) {
    const std::string& path = BigFilePath();
    for (auto _ : state) {
        std::string text;
        ReadWholeFile(path, text);
        size_t lines = 0;
        // Each match is counted, and then p steps past the newline so that the next search starts
        // after it; the length passed is whatever remains before the end of the text.
        for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', text.data() + text.size() - p))); ++p)
            ++lines;
        benchmark::DoNotOptimize(lines);
        // The byte count is added on each iteration so that the benchmark reports read throughput.
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(text.size()));
    }
}
BENCHMARK(BM_ReadAndFindLineEnds)->Unit(benchmark::kMillisecond);

#ifdef NESTREL_HAVE_INIH
void BM_InihParse(benchmark::State& state) {
    const std::string& path = BigFilePath();
    for (auto _ : state) {
        size_t values = 0;
        ini_parse(
            path.c_str(),
            [](void* user, const char*, const char*, const char*) -> int {
                ++*static_cast<size_t*>(user);
                return 1;
            },
            &values);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_InihParse)->Unit(benchmark::kMillisecond);
#endif

void BM_GroupFileLoad(benchmark::State& state) {
    const std::string& path = BigFilePath();
    for (auto _ : state) {
        // Only the group parse is measured here, without building any Sims.
        GroupFile file = GroupFile::LoadGroups(path);
        benchmark::DoNotOptimize(file.Size());
    }
}
BENCHMARK(BM_GroupFileLoad)->Unit(benchmark::kMillisecond);

void BM_NeighborhoodRead(benchmark::State& state) {
    const std::string& path = BigFilePath();
    for (auto _ : state) {
        Hood h;
        if (!h.file.Read(path)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(h.registry.allSims.Count());
        state.PauseTiming();  // tearing the neighborhood down is not part of loading
        h.registry.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NeighborhoodRead)->Unit(benchmark::kMillisecond);

void BM_NeighborhoodWrite(benchmark::State& state) {
    Hood h;
    // The file is read once before the loop, so each iteration writes the same neighborhood; the
    // .out copy is deleted afterwards.
    h.file.Read(BigFilePath());
    std::string out = BigFilePath() + ".out";
    for (auto _ : state) {
        if (!h.file.Write(out)) state.SkipWithError("write failed");
    }
    std::remove(out.c_str());
}
BENCHMARK(BM_NeighborhoodWrite)->Unit(benchmark::kMillisecond);

}  // namespace
