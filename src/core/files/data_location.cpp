/*
 * Finds the program's shipped files: programDirectory reads the /proc/self/exe link, and
 * findShippedFile tries beside that folder and then the share path built from the build-set
 * LUMIVO_SHARE_FROM_BIN. referenceDataFile applies this to data/namedata.db.
 */
#include "files/data_location.h"

#ifndef LUMIVO_SHARE_FROM_BIN
#error "the build sets LUMIVO_SHARE_FROM_BIN, the path from the installed bin folder to share/lumivo"
#endif

namespace lumivo {

namespace fs = std::filesystem;

fs::path programDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the current working directory stands in.
    return ec ? fs::current_path(ec) : exe.parent_path();
}

fs::path findShippedFile(const fs::path& programFolder, const fs::path& relative) {
    std::error_code ec;
    fs::path beside = programFolder / relative;
    if (fs::exists(beside, ec)) return beside;
    fs::path shared = (programFolder / LUMIVO_SHARE_FROM_BIN / relative).lexically_normal();
    if (fs::exists(shared, ec)) return shared;
    return beside;
}

fs::path referenceDataFile() {
    return findShippedFile(programDirectory(), fs::path("data") / "namedata.db");
}

}  // namespace lumivo
