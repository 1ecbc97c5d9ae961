/*
 * Replaces a file by writing a temporary file beside it and renaming it over the target. The
 * constructor picks and creates the temporary, write fills it, and commit copies the target's
 * permissions, flushes the file to disk and renames it. Until commit succeeds the target is
 * untouched, and the destructor removes a temporary that was never committed. Failures are kept in
 * m_error as system error texts.
 */
#include "plan/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace quenra::plan {

namespace {

namespace fs = std::filesystem;

std::string systemError(int error)
{
    return std::strerror(error);
}

// A name no file in the folder has yet: the target's, hidden, with a random ending.
std::string candidateName(const fs::path &target, std::mt19937_64 &random)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string ending;
    for (int i = 0; i < 8; ++i)
        ending.push_back(kLetters[random() % (sizeof kLetters - 1)]);
    return (target.parent_path() / ("." + target.filename().string() + "." + ending)).string();
}

bool syncFile(const std::string &path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

FileReplacement::FileReplacement(const std::string &target)
{
    std::error_code error;
    fs::path path(target);
    // A symbolic link is resolved so that the rename replaces the file it points to and leaves the
    // link in place; if resolving fails, the link's own path is kept.
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path resolved = fs::canonical(path, error);
        if (!error)
            path = resolved;
    }
    m_target = path.string();
    if (fs::is_directory(path, error)) {
        m_error = systemError(EISDIR);
        return;
    }
    std::mt19937_64 random(std::random_device {}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A path with no file name, such as one ending in "/", is replaced by the bare name
        // "file", which has no folder, so the temporary is made in the current folder.
        const std::string name =
            candidateName(path.filename().empty() ? fs::path("file") : path, random);
        // Made with the permissions new files get (the process's umask applies).
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            m_temporary = name;
            return;
        }
        // With O_EXCL, a name already taken fails with EEXIST and only leads to another name; any
        // other failure ends the attempts.
        if (errno != EEXIST) {
            m_error = systemError(errno);
            return;
        }
    }
    m_error = systemError(EEXIST);
}

FileReplacement::~FileReplacement()
{
    if (!m_committed && !m_temporary.empty())
        std::remove(m_temporary.c_str());
}

bool FileReplacement::write(std::string_view bytes)
{
    if (m_temporary.empty())
        return false;
    // Each call truncates the file and writes the whole content anew, so the temporary holds only
    // the last call's bytes.
    const int descriptor = ::open(m_temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) {
        m_error = systemError(errno);
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A write interrupted by a signal is retried; a short write loops again with the bytes
        // still left.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_error = systemError(written < 0 ? errno : EIO);
            ::close(descriptor);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(descriptor) != 0) {
        m_error = systemError(errno);
        return false;
    }
    return true;
}

bool FileReplacement::commit()
{
    if (m_temporary.empty())
        return false;
    struct stat existing;
    // An existing target's permission bits go to the temporary, so the replaced file keeps its
    // mode.
    if (::stat(m_target.c_str(), &existing) == 0)
        ::chmod(m_temporary.c_str(), existing.st_mode & 07777);
    if (!syncFile(m_temporary)) {
        m_error = systemError(errno);
        return false;
    }
    // The temporary sits in the target's folder, so rename replaces the target in one step:
    // readers see either the old file or the new one.
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = systemError(errno);
        return false;
    }
    m_committed = true;
    // The folder's entry on the disk too; a failure here loses nothing already written.
    const std::string folder = fs::path(m_target).parent_path().string();
    if (const int descriptor =
            ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
    return true;
}

} // namespace quenra::plan
