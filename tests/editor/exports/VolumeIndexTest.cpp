/*
 * Builds the index of a volume from the household list and checks its order, its names and its
 * codes. The fixture fills two volumes, open loads the rows of one of them, and index exports
 * those rows and returns the sheet as text. Ordering is asked for by position or by name. The
 * dialog that offers this choice is tested on its own, with no data behind it.
 */
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/resources/Resources.h"
#include "editor/exports/OpisOrdU.h"
#include "editor/exports/VolumeIndex.h"
#include "editor/logic/HouseholdList.h"
#include "editor/logic/HouseholdRows.h"
#include "platform/shell/RecordingShell.h"
#include "tests/editor/household/HouseholdFixture.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int Year = 2023;

// The initialisers of filler and model use context, which belongs to the base class and is
// therefore ready before them. The filler calls its lambda when it needs a file name, so the
// fixture has to outlive it.
struct VolumeIndex : HouseholdFixture {
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TExpXLSOLE filler{[this] { return context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); }};
    QString model = QDir(context.DataFolder).filePath(QStringLiteral("Opis.xls"));
    editor::HouseholdRows rows;

    VolumeIndex()
    {
        EXPECT_TRUE(resources::ExtractResource(QStringLiteral("OPIS"), QStringLiteral("MODEL"), model));
        // Volume 1 is type 1, number 2, and holds persons; volume 2 is type 3, number 1, and holds
        // legal entities. The tests select them by type and number, not by id.
        addVolume(1, QStringLiteral("DEALU"), 1, 2);
        addVolume(2, QStringLiteral("DEALU"), 3, 1);
        const QString longName = QStringLiteral("ZAHARIA") + QString(43, u'X'); // 50 characters
        addPosition(11, 1, 1, {{QStringLiteral("NUME1"), longName}, {QStringLiteral("CNP1"), QStringLiteral("1700101000011")},
                               {QStringLiteral("PAG"), 3}, {QStringLiteral("TELEFON"), QStringLiteral("0722")}});
        addPosition(12, 1, 2, {{QStringLiteral("NUME1"), QStringLiteral("ANDREI ION")}, {QStringLiteral("CNP1"), QStringLiteral("1700101000012")}});
        addPosition(13, 1, 3, {{QStringLiteral("NUME1"), QStringLiteral("MARIN ANA")}, {QStringLiteral("CNP1"), QStringLiteral("2700101000013")}});
        // Legal entities keep their name in NUME3 and their code in CUIR.
        addPosition(21, 2, 1, {{QStringLiteral("NUME3"), QStringLiteral("SC ZORI SRL")}, {QStringLiteral("CUIR"), QStringLiteral("RO111")}});
        // This row also has a CNP1, so the index must pick the fiscal code RO222 over it for this
        // type.
        addPosition(22, 2, 2, {{QStringLiteral("NUME3"), QStringLiteral("AGRO SA")}, {QStringLiteral("CUIR"), QStringLiteral("RO222")},
                               {QStringLiteral("CNP1"), QStringLiteral("1700101000099")}});
    }
    // Replaces the contents of rows with the households of one volume; the export works from these
    // loaded rows, so this has to run first.
    void open(const QString &type, const QString &volume)
    {
        editor::HouseholdListQuery query(context.DataFolder, Year);
        query.setFilter(QStringLiteral("DEALU"), type, volume);
        sql::Dataset list = query.open(db);
        rows.load(list, Year);
    }
    // Returns NOTHING when the export reports that it made no sheet, which keeps that case apart
    // from a sheet with no rows. Otherwise the first line holds the sheet name and header cells,
    // and each further line holds position, name, page, code and telephone.
    std::string index(const QString &type, const QString &volume, exports::OpisOrder order)
    {
        open(type, volume);
        if (!exports::ExportVolumeIndex(filler, false, model, context, {QStringLiteral("DEALU"), type, volume}, rows, order))
            return "NOTHING";
        EXPECT_EQ(shell.requests.last().path, filler.TempName);
        return xlstest::xlrd(filler.TempName, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.name, s.cell_value(0, 2), s.cell_value(1, 2), s.cell_value(2, 2), s.cell_value(4, 0), s.cell_value(6, 5))
for r in range(7, s.nrows):
    print(s.cell_value(r, 0), s.cell_value(r, 1), s.cell_value(r, 3), s.cell_value(r, 5), s.cell_value(r, 6))
)")).toStdString();
    }
};

} // namespace

TEST(Opis, ByPositionAndByNameWithPersonalCodesWholeNames)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    VolumeIndex f;
    const QString longName = QStringLiteral("ZAHARIA") + QString(43, u'X');
    // An empty page leaves two spaces between name and code, and an empty telephone leaves one at
    // the end of a line. The last line has none because the output comes back trimmed. The name of
    // 50 characters must arrive uncut.
    EXPECT_EQ(f.index(QStringLiteral("1"), QStringLiteral("2"), exports::OpisOrder::Position),
              QStringLiteral("OPIS DEALU 1 2 O P I S CNP/CUI\n"
                             "1.0 %1 3.0 1700101000011 0722\n"
                             "2.0 ANDREI ION  1700101000012 \n"
                             "3.0 MARIN ANA  2700101000013").arg(longName).toStdString());
    // The rows move but keep their position numbers, so ANDREI comes first with 2 and ZAHARIA last
    // with 1.
    EXPECT_EQ(f.index(QStringLiteral("1"), QStringLiteral("2"), exports::OpisOrder::Name),
              QStringLiteral("OPIS DEALU 1 2 O P I S CNP/CUI\n"
                             "2.0 ANDREI ION  1700101000012 \n"
                             "3.0 MARIN ANA  2700101000013 \n"
                             "1.0 %1 3.0 1700101000011 0722").arg(longName).toStdString());
    // The work table of the order by name is gone.
    EXPECT_EQ(QDir(f.context.ProgramFolder + QStringLiteral("/Temp/TmpRA")).entryList({QStringLiteral("Opis*")}).join(u' ').toStdString(), "");
}

TEST(Opis, LegalEntitiesByNameShowTheirFiscalCodes)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    VolumeIndex f;
    EXPECT_EQ(f.index(QStringLiteral("3"), QStringLiteral("1"), exports::OpisOrder::Name),
              QStringLiteral("OPIS DEALU 3 1 O P I S CNP/CUI\n"
                             "2.0 AGRO SA  RO222 \n"
                             "1.0 SC ZORI SRL  RO111").toStdString());
}

TEST(Opis, AMissingModelMakesNothing)
{
    VolumeIndex f;
    // The fixture has just extracted the model, so it is removed here, before the export looks for
    // it.
    QFile::remove(f.model);
    EXPECT_EQ(f.index(QStringLiteral("1"), QStringLiteral("2"), exports::OpisOrder::Name), "NOTHING");
    EXPECT_TRUE(f.shell.requests.isEmpty());
}

TEST(Opis, OrderDialogKeepsItsChoiceAndCancelIsNotAccepted)
{
    TOpisOrd dialog;
    EXPECT_TRUE(dialog.Ord1->isChecked());
    testsupport::whenShown(dialog, [&] {
        dialog.Ord2->click();
        dialog.MemoBut->click();
    });
    EXPECT_TRUE(dialog.ExecuteOrderDialog());
    // The same dialog object is opened again: the second choice must still be set from the
    // confirmed run.
    testsupport::whenShown(dialog, [&] {
        EXPECT_TRUE(dialog.Ord2->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.ExecuteOrderDialog());
    testsupport::whenShown(dialog, [&] { dialog.CloseBut->click(); });
    EXPECT_FALSE(dialog.ExecuteOrderDialog());
}
