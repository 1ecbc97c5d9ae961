// The plan shows, for every point, exactly the texts the window shows for the same inputs:
// each row of the table below is typed into the real main window, its timers ticked by hand,
// and the window's K read-out, volume, interval and lubricator setting compared with the
// plan's row computed from the same catalogue files; where the point has no usable setting,
// the window's reason line says what the plan's status says.

#include "plan_catalogue_fixture.h"
#include "support/cycle_fixture.h"
#include "window_plan_table.h"

#include "calculation/condition_factor.h"
#include "calculation/number_rules.h"
#include "plan/plan_language.h"
#include "plan/plan_run.h"
#include "plan/point_input.h"
#include "toolkit/caption_label.h"

#include <QtTest>

#include <sstream>

using namespace quenra;
using quenra::test::CycleFixture;

namespace {

using Cells = QMap<QString, QString>;

// The window's result texts in plan column order: K, volume, interval, setting, ml/day, ml/mth.
QStringList windowTexts(const CycleFixture &f, const QString &p)
{
    QString k = f.text("Text6");
    if (!k.startsWith("K="))
        return {"read-out " + k};
    return {k.mid(2),           f.caption(p + "_oil"), f.caption(p + "_time"),
            f.caption(p + "m"), f.caption(p + "dv"),   f.caption(p + "mv")};
}

QStringList planTexts(const plan::PlanRow &row)
{
    QStringList texts;
    for (const std::string *text :
         {&row.k, &row.volume, &row.interval, &row.setting, &row.perDay, &row.perMonth})
        texts << QString::fromStdString(*text);
    return texts;
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void chooseLubricator(const CycleFixture &f, const Cells &cells, const char *list,
                      const char *capacityBox)
{
    const QString name = cells.value("lubricator");
    f.choose(list, name.isEmpty() ? "Other" : name);
    if (cells.contains("capacity"))
        f.type(capacityBox, cells["capacity"]);
}

// Turns on the option of each condition group the row names, in the given set.
void chooseConditions(const CycleFixture &f, const Cells &cells, ConditionSet set)
{
    const std::pair<const char *, ConditionGroup> groups[] = {
        {"temperature", ConditionGroup::Temperature},
        {"contamination", ConditionGroup::Contamination},
        {"moisture", ConditionGroup::Moisture},
        {"vibration", ConditionGroup::Vibration},
        {"shaft", ConditionGroup::ShaftOrientation},
    };
    const char *arrays[] = {"Option2", "Option3", "Option4", "Option5", "Option6"};
    for (int g = 0; g < 5; ++g) {
        const int position = cells.value(groups[g].first, "1").toInt();
        f.select(arrays[g], firstConditionOption(groups[g].second, set) + position - 1);
    }
}

void adjustK(const CycleFixture &f, const Cells &cells, const char *check, const char *box)
{
    if (!cells.contains("k"))
        return;
    f.setCheck(check, Qt::Checked);
    f.type(box, cells["k"]);
}

void enterGeneralPoint(const CycleFixture &f, const Cells &cells)
{
    f.settleGeneral();
    chooseLubricator(f, cells, "Combo2", "Text8");
    if (cells.contains("bearing")) {
        f.type("Text1", cells["bearing"]);
        f.settleGeneral(); // the lookup fills in what the row does not give itself
    }
    if (cells.contains("type"))
        f.control<QComboBox>("Combo1")->setCurrentIndex(cells["type"].toInt() - 1);
    for (const auto &[column, box] : {std::pair {"D", "Text2"}, {"d", "Text3"}, {"B", "Text4"}})
        if (cells.contains(column))
            f.type(box, cells[column]);
    if (cells.contains("duct"))
        click(f.control("Option1", cells["duct"] == "side" ? 0 : 1));
    if (cells.contains("speed"))
        f.type("Text5", cells["speed"]);
    if (cells.contains("hours"))
        f.type("Text51", cells["hours"]);
    chooseConditions(f, cells, ConditionSet::General);
    adjustK(f, cells, "Check1", "Text13");
    for (int tick = 0; tick < 2; ++tick)
        f.settleGeneral();
    f.conditionsTick(); // the read-out shows the K the cycle used
}

// The size option whose caption "first ~ last" holds the code, as the panel shows it.
int sizeOptionShowing(const CycleFixture &f, int code)
{
    for (int option = 8; option <= 22; ++option) {
        const QStringList range = f.control<QRadioButton>("Option7", option)->text().split(" ~ ");
        if (range.size() == 2 && range[0].toInt() <= code && code <= range[1].toInt())
            return option;
    }
    return -1;
}

int seriesOptionShowing(const CycleFixture &f, const QString &caption)
{
    for (int option = 0; option < 8; ++option)
        if (f.control<QRadioButton>("Option7", option)->text().compare(caption, Qt::CaseInsensitive)
            == 0)
            return option;
    return -1;
}

void enterMotorPoint(const CycleFixture &f, const Cells &cells)
{
    f.showMotorPanel();
    f.settleMotor();
    chooseLubricator(f, cells, "Combo3", "Text17");
    int series = -1;
    int size = -1;
    if (cells.contains("series")) {
        series = seriesOptionShowing(f, cells["series"]);
        size = sizeOptionShowing(f, cells["size"].toInt());
    } else {
        const auto read = plan::readMotorDesignation(cells["bearing"].toStdString());
        QVERIFY(read);
        series = seriesOptionShowing(f, QString::fromUtf8(kMotorSeriesCaptions[read->series]));
        size = sizeOptionShowing(f, read->sizeCode);
    }
    QVERIFY(series >= 0 && size >= 0);
    // A series with every size enabled first, so that a size the chosen series lacks can be
    // selected; it stays selected, disabled, when the series is clicked.
    click(f.control("Option7", 2));
    click(f.control("Option7", size));
    f.settleMotor();
    click(f.control("Option7", series));
    if (cells.contains("speed"))
        f.type("Text21", cells["speed"]);
    if (cells.contains("hours"))
        f.type("Text20", cells["hours"]);
    chooseConditions(f, cells, ConditionSet::Motor);
    adjustK(f, cells, "Check2", "Text22");
    for (int tick = 0; tick < 2; ++tick)
        f.settleMotor();
    f.conditionsTick();
}

} // namespace

class TestWindowEqualsPlan : public QObject
{
    Q_OBJECT

private slots:
    void sameTexts_data();
    void sameTexts();
    void motorCaptionsAreTheEngines();
};

void TestWindowEqualsPlan::sameTexts_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<bool>("ok"); // whether the plan takes the point as usable

    // The rows are shared with the browser edition's test, which holds its page against the
    // plan on the same points.
    for (const plan::test::ComparedPoint &point : plan::test::kComparedPoints)
        QTest::newRow(point.name) << QString(point.columns) << QString(point.cells) << point.ok;
}

void TestWindowEqualsPlan::sameTexts()
{
    QFETCH(QString, columns);
    QFETCH(QString, cells);
    QFETCH(bool, ok);

    CycleFixture f(plan::test::PlanLubricators, plan::test::PlanBearings);
    // The plan reads the very files the window read, from the folder the window runs in.
    const CalculationData data = loadCalculationData(QDir::currentPath().toStdString());
    std::istringstream in(("point," + columns + "\nP," + cells + "\n").toStdString());
    plan::PlanRun run(in, plan::InputEncoding::Utf8, data, std::nullopt);
    QVERIFY(run.readHeader());
    plan::PlanRow row;
    QVERIFY(run.next(row));
    QVERIFY2(!row.volume.empty(), "the plan computed nothing for the point");
    QCOMPARE(!row.problem.has_value(), ok);

    Cells given;
    const QStringList names = columns.split(',');
    const QStringList values = cells.split(',');
    QCOMPARE(names.size(), values.size());
    for (int i = 0; i < names.size(); ++i)
        given[names[i]] = values[i];
    if (given.value("mode") == "motor")
        enterMotorPoint(f, given);
    else
        enterGeneralPoint(f, given);

    const QString panel = given.value("mode") == "motor" ? "p2" : "p1";
    QCOMPARE(planTexts(row), windowTexts(f, panel));
    const QString reasonLine = f.control<toolkit::CaptionLabel>("reason_line")->caption();
    if (!ok) {
        const QString status = QString::fromStdString(
            describeProblem(*row.problem, row.line, plan::Language::English));
        // The status is a clause: the window's sentence without its full stop.
        QCOMPARE(reasonLine, status.mid(status.indexOf(": ") + 2) + ".");
    } else if (row.notes.foundAs.empty()) {
        QCOMPARE(reasonLine, QString());
    } else {
        const std::string &found = row.notes.foundAs.front().found;
        QVERIFY2(reasonLine.startsWith("Found as " + QString::fromStdString(found) + "."),
                 qPrintable(reasonLine));
    }
    // The capacity the feed setting read is the one the plan shows.
    QCOMPARE(QString::fromStdString(row.capacity), f.text(panel == "p2" ? "Text17" : "Text8"));
}

void TestWindowEqualsPlan::motorCaptionsAreTheEngines()
{
    // The plan forms the motor key from the engine's captions, the window from its buttons'.
    CycleFixture f;
    for (int option = 0; option < 8; ++option)
        QCOMPARE(f.control<QRadioButton>("Option7", option)->text(),
                 QString::fromUtf8(kMotorSeriesCaptions[option]));
    for (int option = 8; option <= 22; ++option)
        QCOMPARE(f.control<QRadioButton>("Option7", option)->text(),
                 QString::fromUtf8(kMotorSizeCaptions[option - 8]));
}

QTEST_MAIN(TestWindowEqualsPlan)

#include "test_window_equals_plan.moc"
