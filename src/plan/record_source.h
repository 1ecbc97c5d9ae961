#pragma once

// Where the records of a point list come from: a CSV file read as it goes, or the rows of a
// spreadsheet's first worksheet read whole. The plan, the window and quenra-plan take records
// one at a time and do not ask which.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quenra::plan {

struct CsvRecord
{
    std::vector<std::string> fields; // UTF-8, as written (no trimming)
    long line = 0; // line of the file (row of the worksheet) the record starts on, from 1
};

class RecordSource
{
public:
    virtual ~RecordSource() = default;

    // The next record; false at the end of the list.
    virtual bool next(CsvRecord &record) = 0;
    // A title line above the header does not decide how the header's fields are separated.
    virtual void redetectSeparator() { }
    // Line of a quoted field left open at the end of the file, or 0.
    virtual long unclosedQuoteLine() const { return 0; }
};

// Records already read, handed on in order.
class RecordsInMemory : public RecordSource
{
public:
    explicit RecordsInMemory(std::vector<CsvRecord> records) : m_records(std::move(records)) { }

    bool next(CsvRecord &record) override
    {
        if (m_next >= m_records.size())
            return false;
        record = std::move(m_records[m_next++]);
        return true;
    }

    std::size_t size() const { return m_records.size(); }

private:
    std::vector<CsvRecord> m_records;
    std::size_t m_next = 0;
};

} // namespace quenra::plan
