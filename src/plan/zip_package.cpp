/*
 * Opens a spreadsheet's bytes as a read-only libzip archive and streams one named entry at a time
 * to a caller's sink, in pieces of at most kPieceSize bytes. The constructor builds a buffer
 * source over the caller's bytes and records libzip's message when opening fails. After that,
 * has() and read() find entries by name, ignoring case. read() turns each outcome into a
 * ReadResult: it checks encryption and the declared size before opening the entry, then checks the
 * running byte count while reading.
 */
#include "plan/zip_package.h"

#include <zip.h>

#include <memory>

namespace quenra::plan {

namespace {

// Size of the one read buffer, 65536 bytes, so each sink call gets at most this many bytes.
constexpr std::size_t kPieceSize = 1 << 16;

// These are the codes libzip gives when an entry needs a password or uses an encryption it cannot
// handle; read() reports them as Encrypted rather than Damaged.
bool isPasswordError(int code)
{
    return code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP;
}

// Lets unique_ptr close an opened entry on every return path of read().
struct FileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

} // namespace

ZipPackage::ZipPackage(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t *source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source) {
        m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        // A failed zip_open_from_source leaves the source with the caller, so it is freed here; on
        // success the archive owns it.
        if (!m_archive)
            zip_source_free(source);
    }
    // m_error is filled only when opening failed, from whichever call set the error.
    if (!m_archive)
        m_error = zip_error_strerror(&error);
    zip_error_fini(&error);
}

ZipPackage::~ZipPackage()
{
    // zip_discard closes without writing anything back to the source.
    if (m_archive)
        zip_discard(m_archive);
}

bool ZipPackage::has(const std::string &name) const
{
    // A failed open leaves no archive, so every name is absent.
    return m_archive && zip_name_locate(m_archive, name.c_str(), ZIP_FL_NOCASE) >= 0;
}

ZipPackage::ReadResult ZipPackage::read(const std::string &name, std::size_t limit,
                                        const std::function<bool(std::string_view)> &sink,
                                        std::string &error) const
{
    if (!m_archive)
        return ReadResult::Missing;
    const zip_int64_t index = zip_name_locate(m_archive, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return ReadResult::Missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Encrypted comes from here only when stat succeeds and reports a method; otherwise
    // zip_fopen_index below catches it.
    if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0
        && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return ReadResult::Encrypted;
    // The declared size lets an oversized entry be refused before anything is inflated; the
    // running count below still guards when the size is not reported.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit)
        return ReadResult::TooLarge;

    const std::unique_ptr<zip_file_t, FileCloser> file(
        zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0));
    if (!file) {
        zip_error_t *problem = zip_get_error(m_archive);
        // An encryption that stat did not report surfaces when opening, and maps to Encrypted too.
        if (isPasswordError(zip_error_code_zip(problem)))
            return ReadResult::Encrypted;
        error = name + ": " + zip_error_strerror(problem);
        return ReadResult::Damaged;
    }
    std::unique_ptr<char[]> piece(new char[kPieceSize]);
    std::size_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), piece.get(), kPieceSize);
        if (got < 0) {
            error = name + ": " + zip_error_strerror(zip_file_get_error(file.get()));
            return ReadResult::Damaged;
        }
        if (got == 0)
            return ReadResult::Read;
        // The total is checked before the piece is handed over, so the sink never gets bytes past
        // the limit. Example: with a limit of 100000, the second full piece brings the total to
        // 131072, and read() returns TooLarge without calling the sink.
        total += static_cast<std::size_t>(got);
        if (total > limit)
            return ReadResult::TooLarge;
        if (!sink(std::string_view(piece.get(), static_cast<std::size_t>(got))))
            return ReadResult::Stopped;
    }
}

} // namespace quenra::plan
