/*
 * Builds the two names a parameter sheet carries from its subject and the time it was taken.
 * sheetHeading keeps the bearing as typed, with its runs of whitespace squeezed to single blanks.
 * sheetPdfName first passes the bearing through safeNamePart, so that only letters, digits, "-"
 * and "." reach the file name.
 */
#include "capture/sheet_heading.h"

#include <QDateTime>
#include <QStringList>

namespace quenra::capture {

namespace {

// A bearing number typed at length still leaves a name that file systems take.
constexpr int kLongestNamePart = 60;

// Walks the text once and keeps only allowed characters; any run of other characters becomes a
// single "-", and only once something has been kept and more follows. For example, "62XX 10 ~ 12"
// gives "62XX-10-12", and " /6204" gives "6204".
QString safeNamePart(const QString &text)
{
    QString part;
    bool gap = false;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            if (gap && !part.isEmpty())
                part += QLatin1Char('-');
            part += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    // The cut comes before the trimming so that a "-" or "." left at the cut point is still
    // stripped. A bearing made only of such characters comes out empty, and the name then leaves
    // it out.
    part.truncate(kLongestNamePart);
    // No name that hides the file or reads as an option.
    while (part.startsWith(QLatin1Char('.')) || part.startsWith(QLatin1Char('-')))
        part.remove(0, 1);
    while (part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char('-')))
        part.chop(1);
    return part;
}

} // namespace

QString sheetHeading(const SheetSubject &subject, const QDateTime &taken)
{
    // Simplifying trims the ends and collapses inner whitespace, so a bearing of only blanks
    // counts as none and gets no separator.
    const bool chinese = subject.language == Language::Chinese;
    const QString time = taken.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString bearing = subject.bearing.simplified();
    QString heading = chinese ? QStringLiteral("參數表：") : QStringLiteral("Parameter sheet: ");
    if (!bearing.isEmpty())
        heading += bearing + (chinese ? QStringLiteral("，") : QStringLiteral(", "));
    return heading + time;
}

QString sheetPdfName(const SheetSubject &subject, const QDateTime &taken)
{
    QStringList parts {subject.language == Language::Chinese ? QStringLiteral("參數表")
                                                             : QStringLiteral("parameter-sheet")};
    const QString bearing = safeNamePart(subject.bearing);
    if (!bearing.isEmpty())
        parts.append(bearing);
    parts.append(taken.toString(QStringLiteral("yyyy-MM-dd_HH-mm")));
    return parts.join(QLatin1Char('_')) + QStringLiteral(".pdf");
}

} // namespace quenra::capture
