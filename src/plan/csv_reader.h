#pragma once

// Reading a spreadsheet's CSV file record by record: quoted fields may hold separators, doubled
// quotes and line breaks; lines end in CR LF, LF or CR. Blank lines, lines that start with "#"
// and rows whose cells are all empty are skipped. The separator, "," or ";", is taken from the
// first line that is not skipped (the header).

#include "plan/input_encoding.h"
#include "plan/record_source.h"

#include <istream>
#include <string>
#include <vector>

namespace quenra::plan {

class CsvReader : public RecordSource
{
public:
    // Reads from the stream's current position, in the given character set.
    CsvReader(std::istream &in, InputEncoding encoding);

    // The next record; false at the end of the file.
    bool next(CsvRecord &record) override;

    // "," or ";" once the header line has been read.
    char separator() const { return m_separator; }
    // Takes the separator from the next record anew: a title line above the header does not
    // decide it.
    void redetectSeparator() override { m_separator = 0; }

    // Line of a quoted field left open at the end of the file, or 0.
    long unclosedQuoteLine() const override { return m_unclosedQuoteLine; }

private:
    int peek(std::size_t ahead = 0); // -1 at the end
    void advance();
    bool atEnd() { return peek() < 0; }
    void skipLine();
    void readLineEnd(); // one CR LF, LF or CR
    bool lineIsSkipped();
    char detectSeparator();
    bool fill();

    std::istream &m_in;
    TextDecoder m_decoder;
    std::string m_buffer;
    std::size_t m_pos = 0;
    bool m_inputDone = false;
    long m_line = 1;
    char m_separator = 0;
    long m_unclosedQuoteLine = 0;
};

} // namespace quenra::plan
