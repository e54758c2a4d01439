/*
 * Sets up one neighborhood for storage tests and a throwaway folder for tests that touch disk.
 * Hood builds a registry from its counters and recording prompter, so those members must stay
 * declared before it; it fills a career table from an in-memory text with two careers and points
 * the file object at the registry, career table, prompter, install folder and career version.
 * TempDirTest gives each test a fresh folder holding "Saved" and "Data" and deletes it afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/IdCounters.h"
#include "careers/CareerTable.h"
#include "model/SimRegistry.h"
#include "storage/CareerFile.h"
#include "storage/GroupFile.h"
#include "storage/NeighborhoodFile.h"
#include "storage/NeighborhoodSnapshot.h"
#include "support/RecordingPrompter.h"

/// One neighborhood (registry, counters, career table, file object) and a
/// temporary install directory with a "Saved" folder.
struct Hood {
    IdCounters counters;
    RecordingPrompter prompter;
    SimRegistry registry{counters, prompter};
    CareerTable careers;
    NeighborhoodFile file;

    explicit Hood(const std::string& installDir = "/nonexistent", const std::string& careerVersion = "1.0") {
        // careerVersion becomes the settings group's vers value, so a test can make the table look
        // older or newer than a stored file.
        GroupFile groups = GroupFile::ParseGroups(
            "[settings]\nvers=" + careerVersion +
            "\n[Cook]\nEnum=4\nL0=Dishwasher,0,100,9a-5p\n[Writer]\nEnum=7\nL0=Typist,0,200,10a-6p\n");
        // This fills careers.version from that vers line, which the file object is then given
        // below.
        ReadCareerGroups(groups, careers.careers, careers.version);
        file.SetRegistry(&registry);
        file.SetCareerInfo(&careers);
        file.SetPrompter(&prompter);
        file.SetInstallDir(installDir);
        file.SetCareerVersion(careers.version);
    }

    Family* AddFamily(const std::string& name) { return registry.AddFamily(registry.NewFamily(name)); }
    Sim* AddSim(Family* family, const std::string& first, int32_t sign = 64, bool male = false) {
        return registry.AddSim(registry.NewSim(first, family->name, sign, male), false, family);
    }
    std::string Describe(bool asStored = false) const { return DescribeNeighborhood(registry, asStored); }
};

class TempDirTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep folders of parallel runs and of different tests apart.
        dir = std::filesystem::temp_directory_path() /
              ("nestrel_storage_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that stopped before its TearDown.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Saved");
        std::filesystem::create_directories(dir / "Data");
    }
    void TearDown() override {
        // Resets the write fault hook so one a test set does not make later tests' writes fail.
        SetWriteFaultHook(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::string Slurp(const std::filesystem::path& p) {
        std::string s;
        ReadWholeFile(p.string(), s);
        return s;
    }
    std::filesystem::path dir;
};
