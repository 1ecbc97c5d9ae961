// Lines held as views into one shared text: they must stay readable wherever the list goes.

#include "catalogues/text_lines.h"

#include <QtTest>

#include <optional>

using namespace quenra;

namespace {

// A list whose text is `text` and whose lines are its pieces between "|" signs.
TextLines piecesOf(const std::string &text)
{
    return TextLines::fromText(text, [](std::string_view all) {
        std::vector<TextLine> lines;
        for (std::size_t start = 0;;) {
            const std::size_t bar = all.find('|', start);
            lines.emplace_back(all.substr(start, bar - start));
            if (bar == std::string_view::npos)
                return lines;
            start = bar + 1;
        }
    });
}

QStringList toQt(const TextLines &lines)
{
    QStringList out;
    for (std::string_view line : lines)
        out << QString::fromUtf8(line.data(), qsizetype(line.size()));
    return out;
}

} // namespace

class TestTextLines : public QObject
{
    Q_OBJECT

private slots:
    void linesOutliveMovesAndCopies_data();
    void linesOutliveMovesAndCopies();
    void copiesOfGivenLines();
};

void TestTextLines::linesOutliveMovesAndCopies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // A text this short sits inside the string object itself, where a move would leave views
    // pointing at the moved-from object.
    QTest::newRow("short text") << "a|bc" << QStringList {"a", "bc"};
    QTest::newRow("long text") << "6204,1,47,20,14,1|6205,1,52,25,15,1|6206,1,62,30,16,1"
                               << QStringList {"6204,1,47,20,14,1", "6205,1,52,25,15,1",
                                               "6206,1,62,30,16,1"};
}

void TestTextLines::linesOutliveMovesAndCopies()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    std::optional<TextLines> original = piecesOf(text.toStdString());
    const std::string_view firstLine = (*original)[0];
    TextLines moved = std::move(*original);
    TextLines assigned;
    assigned = moved;
    const TextLines copied(moved);
    original.reset();
    QCOMPARE(toQt(moved), expected);
    QCOMPARE(toQt(assigned), expected);

    moved = TextLines();
    assigned = TextLines();
    // The copy alone keeps the text alive now, lines taken before the moves included.
    QCOMPARE(toQt(copied), expected);
    QCOMPARE(QString::fromUtf8(firstLine.data(), qsizetype(firstLine.size())), expected.front());
    QVERIFY(moved.empty());
    QCOMPARE(moved.size(), std::size_t(0));
    QVERIFY(moved.begin() == moved.end());
}

void TestTextLines::copiesOfGivenLines()
{
    const TextLines listed = {"LUB-A,120", "", "Other,50"};
    const TextLines fromStrings(std::vector<std::string> {"LUB-A,120", "", "Other,50"});
    QCOMPARE(toQt(listed), (QStringList {"LUB-A,120", "", "Other,50"}));
    QVERIFY(listed == fromStrings);
    QVERIFY(!(listed == TextLines {"LUB-A,120", "", "Other,5"}));
    QVERIFY(!(listed == TextLines {"LUB-A,120", ""}));

    // A line is a string view and becomes a string of its own where one is asked for.
    const std::string copy = listed.back();
    QCOMPARE(QString::fromStdString(copy), QString("Other,50"));
    QVERIFY(listed.front().starts_with("LUB-"));
    QCOMPARE(listed[0].substr(0, listed[0].find(',')), std::string_view("LUB-A"));
}

QTEST_APPLESS_MAIN(TestTextLines)
#include "test_text_lines.moc"
