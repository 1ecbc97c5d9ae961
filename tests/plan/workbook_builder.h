#pragma once

// Workbooks made part by part for the tests of the workbook reader: small real zip archives
// (written with libzip) holding the XML parts a spreadsheet program writes, so each case shows
// one way a workbook keeps its cells.

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>

namespace quenra::plan::test {

using Parts = std::map<std::string, QByteArray>;

inline const QByteArray SpreadsheetNamespace =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline const QByteArray RelationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline const QByteArray RelationshipTypes =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The bytes of a zip archive of the parts; `encrypted` names a part written with a password,
// `stored` one written as it is (not compressed), so that a test can change its bytes.
inline QByteArray zipOf(const Parts &parts, const std::string &encrypted = {},
                        const std::string &stored = {})
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath("book.zip").toLocal8Bit();
    int error = 0;
    zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const auto &[name, content] : parts) {
        zip_source_t *source =
            zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        if (name == encrypted)
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_128, "secret");
        if (name == stored)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parts of a workbook whose first sheet holds `sheetData` (the rows), with the shared
// strings, the cell styles' number formats and the epoch given.
struct WorkbookParts
{
    QByteArray sheetData;
    QByteArray sharedStrings; // the <si> items; none: no shared strings part
    QByteArray numberFormats; // <numFmt> elements
    QByteArray cellStyles = "<xf numFmtId=\"0\"/>"; // <xf> elements of cellXfs
    bool date1904 = false;

    Parts parts() const
    {
        Parts p;
        p["[Content_Types].xml"] =
            "<?xml version=\"1.0\"?><Types "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
        p["_rels/.rels"] = "<?xml version=\"1.0\"?><Relationships "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                           "<Relationship Id=\"rId1\" Type=\""
            + RelationshipTypes + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
        p["xl/workbook.xml"] = "<?xml version=\"1.0\"?><workbook xmlns=\"" + SpreadsheetNamespace
            + "\" xmlns:r=\"" + RelationshipNamespace + "\">"
            + (date1904 ? "<workbookPr date1904=\"1\"/>" : "")
            + "<sheets><sheet name=\"points\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        QByteArray relationships =
            "<?xml version=\"1.0\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\""
            + RelationshipTypes + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
            + "<Relationship Id=\"rId3\" Type=\"" + RelationshipTypes
            + "styles\" Target=\"styles.xml\"/>";
        if (!sharedStrings.isNull())
            relationships += "<Relationship Id=\"rId2\" Type=\"" + RelationshipTypes
                + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
        p["xl/_rels/workbook.xml.rels"] = relationships + "</Relationships>";
        p["xl/worksheets/sheet1.xml"] = "<?xml version=\"1.0\"?><worksheet xmlns=\""
            + SpreadsheetNamespace + "\"><sheetData>" + sheetData + "</sheetData></worksheet>";
        if (!sharedStrings.isNull())
            p["xl/sharedStrings.xml"] = "<?xml version=\"1.0\"?><sst xmlns=\""
                + SpreadsheetNamespace + "\">" + sharedStrings + "</sst>";
        p["xl/styles.xml"] = "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + SpreadsheetNamespace
            + "\"><numFmts>" + numberFormats
            + "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>" + cellStyles
            + "</cellXfs></styleSheet>";
        return p;
    }

    QByteArray bytes() const { return zipOf(parts()); }
};

} // namespace quenra::plan::test
