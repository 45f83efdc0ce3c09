/*
 * Finds the program's folders, and reads, replaces, lists and deletes files. Both public writers
 * go through `Replace`, which fills a draft beside the target and then renames it over the target,
 * so a reader meets either the old contents or the new. Failed file operations are reported by
 * return values, whereas `TempFolder` throws when it cannot make its folder.
 */
#include "platform/files.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/descriptor.h"
#include "platform/host.h"
#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Holds "assets" and "built": the program's own folder in a build tree, share/pawlind once installed.
const std::string& PackageFolder() {
    // Worked out once, at the first call, from the running program's own path, so the working
    // directory has no influence. For a program in /usr/bin the choices are /usr/bin and
    // /usr/share/pawlind; the second wins only if it exists and /usr/bin/assets does not.
    static const std::string folder = [] {
        std::error_code ignored;
        const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path shared = beside.parent_path() / "share/pawlind";
        return (!FolderExists(beside / "assets") && FolderExists(shared) ? shared : beside).string();
    }();
    return folder;
}

// `write` may accept only part of the data, so what it took is cut off the front and the rest is
// offered again. A call interrupted by a signal is simply repeated.
bool WriteAll(const Descriptor& file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file.Number(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool WriteNewFile(const std::string& path, std::string_view contents, bool durable) {
    unlink(path.c_str());  // An interrupted write may have left one.
    // O_EXCL insists on a file made by this very call, which is what gives it the mode 0600; an
    // existing file would keep its own.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    // The contents must be on the disk before the caller renames the draft, or a power cut could
    // leave the final name on an incomplete file.
    return file.IsOpen() && WriteAll(file, contents) && (!durable || fsync(file.Number()) == 0);
}

bool Replace(const std::string& path, std::string_view contents, bool durable) {
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    // The draft shares the target's folder because a rename replaces a file in one step only
    // within a single file system.
    const std::string draft = path + ".tmp";

    // The result can be ignored: without the folder, opening the draft fails and is reported
    // below.
    MakeFolder(folder);
    if (!WriteNewFile(draft, contents, durable) || std::rename(draft.c_str(), path.c_str()) != 0) {
        LogError("Could not write {}: {}", path, std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    // The new name survives a power cut only once the folder is on the disk too.
    if (durable) fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Number());
    return true;
}

// A missing folder sets `error` at once and gives an empty list. Names are relative to `folder`:
// listing "sound" recursively turns "sound/ui/tap.ogg" into "ui/tap.ogg".
template <class Iterator>
std::vector<std::string> List(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::string name = entry->path().lexically_relative(folder);
        if (name.ends_with(suffix) && FileExists(entry->path())) names.push_back(std::move(name));
    }
    // The file system returns entries in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string DataPath(std::string_view relative) {
    return JoinPath(Host::Current().DataDir(), relative);
}

std::string AssetPath(std::string_view relative) {
    return JoinPath(PackageFolder() + "/assets", relative);
}

std::string BuiltAssetPath(std::string_view relative) {
    return JoinPath(PackageFolder() + "/built", relative);
}

std::string JoinPath(std::string_view folder, std::string_view relative) {
    std::string path(folder);
    // "a" and "b" give "a/b", and "a/" and "b" give the same, while an empty side adds no slash.
    if (!path.empty() && !relative.empty() && !path.ends_with('/') && !relative.starts_with('/')) path += '/';
    return path.append(relative);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;
    std::string contents;
    std::array<char, 16384> buffer;
    // A count of 0 is the end of the file. An interrupted read is tried again; after another error
    // the part already read is dropped, so half a file is never returned.
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(buffer.data(), static_cast<size_t>(count));
    }
    return contents;
}

bool WriteFileAtomic(const std::string& path, std::string_view contents) {
    // With no Host there are no options to consult, and the write is durable. `Exists` is asked
    // first so that `Current` is reached only when there is one.
    return Replace(path, contents, !Host::Exists() || Host::Current().Options().durableWrites);
}

bool WriteFileQuickly(const std::string& path, std::string_view contents) {
    return Replace(path, contents, false);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool DeleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool DeleteFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool MakeFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // `create_directories` also returns false for a folder that was already there, so the folder
    // itself is checked instead.
    return FolderExists(path);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix) {
    return List<fs::directory_iterator>(folder, suffix);
}

std::vector<std::string> ListFilesRecursive(const std::string& folder, std::string_view suffix) {
    return List<fs::recursive_directory_iterator>(folder, suffix);
}

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "pawlind-XXXXXX") {
    // `mkdtemp` overwrites the six X's in the string's own buffer, after which `_path` holds the
    // real name.
    if (!mkdtemp(_path.data())) {
        throw HostError(fmt::format("cannot make the folder {}: {}", _path, std::strerror(errno)));
    }
}

TempFolder::~TempFolder() {
    DeleteFolder(_path);
}

}  // namespace platform
