/*
 * Finds the folder for the user's documents and builds a timestamped name in it that is not yet
 * taken.
 */
#include "DocumentFiles.h"

#include <QStandardPaths>

#include <filesystem>

namespace reportbook {

std::string DocumentsFolder()
{
    const std::string folder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    if (folder.empty())
        return folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder is tested itself, so one that already existed counts as well as one just created.
    return std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

std::string NewDocumentPath(const std::string& folder, const std::string& name, const std::string& extension,
                            std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = folder + "/" + name + " " + stamp;
    std::error_code ec;
    std::string path = base + extension;
    // symlink_status looks at the link itself, so a link with a missing target also counts as
    // taken.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n)
        path = base + " (" + std::to_string(n) + ")" + extension;
    return path;
}

} // namespace reportbook
