#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A path inside the current Host's persistent data folder.
std::string DataPath(std::string_view relative = {});
// A path inside the packaged, read-only data folder. Needs no Host.
std::string AssetPath(std::string_view relative = {});
// The same for what the build makes from the assets, such as "sound/boss_die.ogg".
std::string BuiltAssetPath(std::string_view relative);
std::string JoinPath(std::string_view folder, std::string_view relative);

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::string& path);
// Replaces the whole file, making its folder if need be; only its owner can read it. A failure is logged,
// and neither it nor a crash leaves anything but the old file or the new one.
bool WriteFileAtomic(const std::string& path, std::string_view contents);
// The same without waiting for the disk, for a file that can be made again: a power cut may damage it.
bool WriteFileQuickly(const std::string& path, std::string_view contents);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// These three tell whether the file or folder is now as asked, even if it already was.
bool DeleteFile(const std::string& path);
bool DeleteFolder(const std::string& path);
bool MakeFolder(const std::string& path);

// The sorted names of the files directly inside a folder that end in `suffix`.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix = {});
// The same with the files of its subfolders, as "subfolder/name".
std::vector<std::string> ListFilesRecursive(const std::string& folder, std::string_view suffix = {});

// A fresh, empty folder that is removed, with its contents, together with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace platform
