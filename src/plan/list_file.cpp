/*
 * Opens a list by reading its first eight bytes. A zip or compound-file signature sends the whole
 * file to the worksheet reader, and its rows are then served from memory. Anything else is
 * surveyed for its character set and line ends, rewound, and handed to a CSV reader that keeps the
 * stream open. A read failure gives an OpenedList with a problem and no source.
 */
#include "plan/list_file.h"

#include "plan/csv_reader.h"
#include "plan/xlsx_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quenra::plan {

namespace {

// A CSV file with the stream it reads from.
class CsvFileSource : public RecordSource
{
public:
    CsvFileSource(std::unique_ptr<std::ifstream> in, InputEncoding encoding)
        : m_in(std::move(in)), m_reader(*m_in, encoding)
    {
    }
    bool next(CsvRecord &record) override { return m_reader.next(record); }
    void redetectSeparator() override { m_reader.redetectSeparator(); }
    long unclosedQuoteLine() const override { return m_reader.unclosedQuoteLine(); }

private:
    // Declared before m_reader, so the stream exists when the reader is built on it and is
    // destroyed after the reader.
    std::unique_ptr<std::ifstream> m_in;
    CsvReader m_reader;
};

OpenedList cannotRead(int error)
{
    OpenedList opened;
    opened.problem = ListFileProblem {ListFileProblem::CannotRead, std::strerror(error)};
    return opened;
}

} // namespace

bool namesWorkbook(const std::string &path)
{
    // A name shorter than five characters cannot end in ".xlsx".
    if (path.size() < 5)
        return false;
    std::string ending = path.substr(path.size() - 5);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".xlsx";
}

OpenedList openListFile(const std::string &path)
{
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in)
        return cannotRead(errno);
    char head[8] = {};
    in->read(head, sizeof head);
    const std::string_view start(head, static_cast<std::size_t>(in->gcount()));
    if (in->bad())
        return cannotRead(errno);
    // A file shorter than eight bytes sets eof and fail on the read. clear() lifts them so the
    // seek back to the start works.
    in->clear();
    in->seekg(0);

    OpenedList opened;
    // A compound file is taken as a workbook too and is never read as CSV; readFirstWorksheet
    // decides what it holds.
    if (looksLikeZip(start) || looksLikeCompoundFile(start)) {
        opened.format = ListFormat::Xlsx;
        const std::string bytes((std::istreambuf_iterator<char>(*in)),
                                std::istreambuf_iterator<char>());
        if (in->bad())
            return cannotRead(errno);
        WorksheetReading sheet = readFirstWorksheet(bytes);
        if (sheet.problem) {
            opened.problem = std::move(sheet.problem);
            return opened;
        }
        // Every row is read already, so the bound is exact.
        opened.recordBound = static_cast<long>(sheet.rows.size());
        opened.source = std::make_unique<RecordsInMemory>(std::move(sheet.rows));
        return opened;
    }
    const InputSurvey survey = surveyInput(*in);
    if (in->bad())
        return cannotRead(errno);
    in->clear();
    in->seekg(0);
    opened.encoding = survey.encoding;
    // A last line without a line end is a record too, hence one more than the line ends: "a\nb"
    // has one end and two records.
    opened.recordBound = survey.lineEnds + 1;
    opened.source = std::make_unique<CsvFileSource>(std::move(in), survey.encoding);
    return opened;
}

} // namespace quenra::plan
