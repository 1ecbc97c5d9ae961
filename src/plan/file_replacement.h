#pragma once

// A file written whole or not at all: everything goes to a temporary file beside it, which
// takes the file's place only once it is completely written and on the disk. A failed write
// leaves the file as it was and no temporary file behind.

#include <string>
#include <string_view>

namespace quenra::plan {

class FileReplacement
{
public:
    // Makes the temporary file in the folder of `target` (of the file a link names, when
    // `target` is a symbolic link, so that the link stays).
    explicit FileReplacement(const std::string &target);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // False when no temporary file could be made; error() says why.
    bool ok() const { return !m_temporary.empty(); }
    const std::string &error() const { return m_error; }

    // Where to write: an empty file, made for the writer to open by its name.
    const std::string &temporaryPath() const { return m_temporary; }
    // Writes the whole of `bytes` into the temporary file; false, with error(), when the
    // system takes less (a full disk, a size limit).
    bool write(std::string_view bytes);

    // Puts the written file in the target's place, with the target's permissions when it
    // existed. False, with error(), when it cannot; the target is then untouched.
    bool commit();

private:
    std::string m_target;
    std::string m_temporary;
    std::string m_error;
    bool m_committed = false;
};

} // namespace quenra::plan
