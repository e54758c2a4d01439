/*
 * Loads the career table and the names list at startup; the names result says whether an existing
 * file failed to load, so the caller can keep it from being overwritten.
 */
#include "app/StartupFiles.h"

#include <filesystem>
#include <system_error>

#include "careers/CareerTable.h"
#include "names/NamesFile.h"
#include "storage/CareerFile.h"

bool ReadCareerTable(CareerTable& info, const std::string& installDir) {
    std::string version = info.version;
    // The version is read through a local copy and written back into the table only after the read
    // returns.
    ReadCareerFile(info.careers, version, installDir);
    info.version = version;
    return !info.careers.IsEmpty();
}

bool LoadNamesFile(NamesFile& names, const std::string& path) {
    if (names.Load(path)) return false;
    std::error_code ec;
    // The error_code overload does not throw, and it returns false when the existence check itself
    // fails, so such a path counts as missing.
    return std::filesystem::exists(path, ec);
}
