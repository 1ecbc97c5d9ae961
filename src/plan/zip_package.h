#pragma once

// The zip archive a spreadsheet file is, read from its bytes with libzip: its parts by name
// (as the file format wants, whatever their case), each streamed out in pieces.

#include <functional>
#include <string>
#include <string_view>

struct zip;

namespace quenra::plan {

class ZipPackage
{
public:
    // Keeps a view of `bytes`, which must outlive the package.
    explicit ZipPackage(std::string_view bytes);
    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // False, with error() saying why, when the bytes are no zip archive libzip can open.
    bool ok() const { return m_archive != nullptr; }
    const std::string &error() const { return m_error; }

    bool has(const std::string &name) const;

    enum class ReadResult { Read, Missing, Encrypted, Damaged, TooLarge, Stopped };
    // Hands the part's bytes to `sink` in pieces, at most `limit` bytes in all; `sink` returns
    // false to stop. Damaged (a bad checksum, a cut archive) leaves the reason in `error`.
    ReadResult read(const std::string &name, std::size_t limit,
                    const std::function<bool(std::string_view)> &sink, std::string &error) const;

private:
    zip *m_archive = nullptr;
    std::string m_error;
};

} // namespace quenra::plan
