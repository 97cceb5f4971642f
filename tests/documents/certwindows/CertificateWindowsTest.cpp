#include "core/fillers/xls/WorkbookAccess.h"
#include "core/ui/Unit7.h"
#include "core/register/RegisterContext.h"
#include "documents/certwindows/AdevTabU.h"
#include "documents/certwindows/DefAdevU.h"
#include "documents/certwindows/EditorHousehold.h"
#include "editor/grids/NiceGrid.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Dataset.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "core/controls/NumarF.h"

namespace {

using namespace documents::cert;

// The editor and the certificate windows as the run makes them, with the calls app/ sets.
struct CertificateRun {
    CommuneEditor commune{6};
    TContor contor;
    TDefAdev defAdev{commune.form.Context};
    TAdeverintaF issue{commune.form.Context, defAdev};
    TAdevTab list{commune.form.Context, issue};
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped{desktop};
    QString folder;

    CertificateRun()
    {
        folder = commune.root.filePath("Adeverinte_RA");
        QDir().mkpath(folder);
        auto settings = [this] {
            CertificateSettings s;
            s.unit.county = "CLUJ";
            s.unit.commune = "FLORESTI";
            s.unit.localityKindName = "COMUNA";
            s.certificatesFolder = folder;
            return s;
        };
        issue.Settings = settings;
        issue.Today = [] { return CommuneEditor::Day; };
        list.Settings = settings;
        list.Household = [this] { return HouseholdFromEditor(commune.editor, commune.main.YearInWork()); };
        commune.editor.Calls.householdCertificates = [this](const QString &caption, const QString &idid) {
            list.Execute(caption, idid);
        };
        commune.box.SetAnswerHook([](const TErori::Message &) { return int(TErori::ResultOK); });
    }
    QPushButton *editorButton(const QString &caption)
    {
        for (QPushButton *b : commune.editor.findChildren<QPushButton *>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }
};

TEST(CertificateWindows, TheEditorsButtonIssuesAnApiaCertificateAndOpensIt)
{
    CertificateRun run;
    QString name, caption, parcel;
    int rows = -1, before = -1;
    run.commune.open([&] {
        before = int(ListIssued(run.commune.form.Context, run.commune.idid()).size());
        name = run.commune.editor.HouseholdValue("NUME1").toString().trimmed();
        sql::Dataset parcels = run.commune.db.select(
            QStringLiteral("SELECT BLOCF FROM %1 WHERE IDID = ? AND ANUL = ? ORDER BY RAND").arg(run.commune.table("Cap2B")),
            {run.commune.idid(), run.commune.main.YearInWork()});
        if (!parcels.isEmpty())
            parcel = parcels.value(0).toString().trimmed();
        testsupport::whenShown(run.list, [&] {
            caption = run.list.windowTitle();
            testsupport::whenShown(run.issue, [&] {
                run.issue.TipAdev->setCurrentIndex(run.issue.TipAdev->findText("A.P.I.A. - 2023"));
                run.issue.Intocmit->setText("Ana");
                run.issue.ListButon->click();
            }, testsupport::LeftOpen::IsAFailure);
            run.list.AddBut->click();
            rows = int(run.list.Rows().size());
            run.list.CloseBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        QPushButton *button = run.editorButton("Ade&verinta");
        ASSERT_NE(button, nullptr);
        button->click();
    });
    EXPECT_EQ(caption, name);
    ASSERT_EQ(rows, before + 1);
    sql::Dataset issued = run.commune.db.select(
        QStringLiteral("SELECT * FROM %1 WHERE COALESCE(AUTOR, '') <> ?").arg(run.commune.table("AdevElib")), {"GENERATOR"});
    ASSERT_EQ(issued.recordCount(), 1);
    const QString id = issued.value("IDADEVEL").toString();
    const QString number = issued.value("NRA").toString();
    const QString file = QDir(run.folder).filePath(id + ".rtf");
    ASSERT_TRUE(QFileInfo::exists(file));
    bool opened = false;
    for (const auto &r : run.desktop.requests)
        opened = opened || (r.action == "open" && r.path == file);
    EXPECT_TRUE(opened);

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    const auto converted = testsupport::convertToText(soffice, run.commune.root.path(), file);
    ASSERT_EQ(converted.run.exitCode, 0) << converted.run.err.toStdString();
    const QString &text = converted.text;
    EXPECT_TRUE(text.contains("Nr. " + number + " / " + CommuneEditor::Day.toString("dd.MM.yyyy"))) << text.toStdString();
    for (const QString &part : name.split(' ', Qt::SkipEmptyParts)) // the holder is the member, with the initial
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    if (!parcel.isEmpty())
        EXPECT_TRUE(text.contains("\n" + parcel + "\n")) << parcel.toStdString();
    EXPECT_FALSE(text.contains("[")) << text.toStdString();
}

TEST(CertificateWindows, CancellingTheIssueKeepsTheClerkAndTheNumber)
{
    CertificateRun run;
    const qint64 number = run.commune.form.Context.CurrentId("NRADEV").whole();
    testsupport::whenShown(run.issue, [&] {
        EXPECT_EQ(run.issue.NrAdev->text(), QString::number(number));
        EXPECT_EQ(run.issue.TipAdev->count(), 4 + 2); // the agency's four and the generator's two
        run.issue.Intocmit->setText("Maria \"M\"");
        run.issue.CloseBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    EXPECT_TRUE(run.issue.Execute(HouseholdView{}).isEmpty());
    EXPECT_EQ(run.commune.form.Context.ReadMachineSetting("RAIntocmit"), "Maria 'M'");
    EXPECT_EQ(run.commune.form.Context.CurrentId("NRADEV").whole(), number);
    EXPECT_TRUE(QDir(run.folder).entryList(QDir::Files).isEmpty());
}

TEST(CertificateWindows, ACopyIsIssuedAnewWithItsOwnNumberAndTodaysDate)
{
    CertificateRun run;
    run.commune.box.SetAnswerHook([](const TErori::Message &m) {
        return int(m.Kind == TErori::Confirmation ? TErori::ResultDa : TErori::ResultOK);
    });
    reg::RegisterContext &context = run.commune.form.Context;
    EnsureApiaKinds(context);
    const Kind apia = *FindKind(context, "A.P.I.A. - 2023");
    RecordIssued(context, {9001, apia.id, 5, QDate(2020, 3, 1), 3, "POP ION", apia.name, {}, "A.P.I.A."});
    RecordIssued(context, {9002, 777, 5, QDate(2020, 3, 2), 4, "POP ION", "GONE", {}, "BANCA"});
    run.list.Household = [] {
        HouseholdView h;
        h.idid = 5;
        h.type = 1;
        h.year = 2021;
        h.fields = {{"ROL", "5"}, {"NUMEAF", "POP ION"}};
        return h;
    };
    context.WriteMachineSetting("RAIntocmit", "Ana");
    const qint64 number = context.CurrentId("NRADEV").whole();
    QString copied;
    testsupport::whenShown(run.list, [&] {
        const auto select = [&](qint64 id) {
            for (int r = 0; r < run.list.Rows().size(); ++r)
                if (run.list.Rows()[r].id == id)
                    run.list.Grid->selectRow(r);
        };
        const int before = int(run.list.Rows().size());
        select(9002); // its kind is gone: refused, nothing written
        run.list.CopyButClick();
        EXPECT_EQ(int(run.list.Rows().size()), before);
        select(9001);
        run.list.CopyButClick();
        ASSERT_EQ(int(run.list.Rows().size()), before + 1);
        const IssuedCertificate &copy = run.list.Rows()[run.list.Selected()];
        EXPECT_EQ(copy.number, number);
        EXPECT_EQ(copy.date, CommuneEditor::Day);
        EXPECT_EQ(copy.holder, "POP ION");
        EXPECT_EQ(copy.serves, "A.P.I.A.");
        copied = IssuedFile(run.folder, copy.id);
        run.list.CloseBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    run.list.Execute("POP ION", "5");
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_TRUE(testsupport::LogRows(run.commune.db, context).contains("|Copiere Adeverinta POP ION nr." + QString::number(number)));

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    const auto converted = testsupport::convertToText(soffice, run.commune.root.path(), copied);
    ASSERT_EQ(converted.run.exitCode, 0) << converted.run.err.toStdString();
    const QString &text = converted.text;
    EXPECT_TRUE(text.contains("Nr. " + QString::number(number) + " / 15.06.2021")) << text.toStdString();
}

TEST(CertificateWindows, AReadOnlyUserChangesNothing)
{
    CertificateRun run;
    run.commune.form.Context.ReadOnlyUser = 1;
    EnsureApiaKinds(run.commune.form.Context);
    const int kinds = int(ListKinds(run.commune.form.Context).size());
    RecordIssued(run.commune.form.Context, {9001, 1, 5, CommuneEditor::Day, 3, "POP", "A.P.I.A. - 2023", {}, "A.P.I.A."});
    ASSERT_TRUE(testsupport::writeFile(IssuedFile(run.folder, 9001), "certificate"));
    const int listed = int(ListIssued(run.commune.form.Context, 5).size());
    const qint64 counter = run.commune.form.Context.CurrentId("NRADEV").whole();

    testsupport::whenShown(run.list, [&] {
        run.list.AddButClick();
        run.list.DelButClick();
        run.list.CopyButClick();
        run.issue.Button2Click();
        run.issue.AddModelButClick();
        run.defAdev.Button1Click();
        run.defAdev.MemoButClick();
        run.list.CloseBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    run.list.Execute("POP", "5");
    EXPECT_EQ(int(ListIssued(run.commune.form.Context, 5).size()), listed);
    EXPECT_TRUE(QFileInfo::exists(IssuedFile(run.folder, 9001)));
    EXPECT_EQ(int(ListKinds(run.commune.form.Context).size()), kinds);
    EXPECT_EQ(run.commune.form.Context.CurrentId("NRADEV").whole(), counter);
    EXPECT_FALSE(run.list.AddBut->isEnabled());
    EXPECT_TRUE(run.list.ShowBut->isEnabled());
}

} // namespace

namespace aidforms {

// The household's row of the year in a table, created when the commune has none.
void SetYearValues(CommuneEditor &commune, const QString &table, const QVariantMap &values)
{
    const QString t = commune.table(table);
    const QVariantList key{commune.idid(), commune.main.YearInWork()};
    if (commune.db.select(QStringLiteral("SELECT IDID FROM %1 WHERE IDID = ? AND ANUL = ?").arg(t), key).isEmpty())
        commune.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (?, ?)").arg(t), key);
    for (auto it = values.begin(); it != values.end(); ++it)
        commune.db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDID = ? AND ANUL = ?").arg(t, it.key()),
                           {it.value(), key.at(0), key.at(1)});
}

// Presses a button of the issued list opened from the editor: the workbook opened on the desktop.
QString OpenedWorkbook(CertificateRun &run, QPushButton *TAdevTab::*button, const std::function<void()> &prepare = {})
{
    const int before = int(run.desktop.requests.size());
    run.commune.open([&] {
        if (prepare)
            prepare(); // the editor's household is current now
        testsupport::whenShown(run.list, [&] {
            (run.list.*button)->click();
            run.list.CloseBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        run.editorButton("Ade&verinta")->click();
    });
    for (int i = before; i < run.desktop.requests.size(); ++i)
        if (run.desktop.requests.at(i).action == "open" && QFileInfo(run.desktop.requests.at(i).path).fileName().startsWith("Rap"))
            return run.desktop.requests.at(i).path;
    return {};
}

TEST(AidForms, MinimumIncomeWritesTheCountyTheQuantitiesOfTheSemesterAndTheLabels)
{
    CertificateRun run;
    run.list.Settings = [] {
        CertificateSettings s;
        s.unit.countyIndex = 27; // MURES
        return s;
    };
    const int year = run.commune.main.YearInWork();
    run.list.Today = [year] { return QDate(year, 7, 2); };
    const QString file = OpenedWorkbook(run, &TAdevTab::Button1, [&] {
        SetYearValues(run.commune, "Cap4A", {{"S1", 12345}, {"S169", 1000}});
        SetYearValues(run.commune, "Cap4B1", {{"S18", 25000}});
        SetYearValues(run.commune, "Cap7", {{"SEMI23", 2}, {"SEMII23", 5}});
    });
    ASSERT_FALSE(file.isEmpty());
    XlsAdapter adapter;
    WorkbookAccess cells(adapter);
    cells.open(file);
    EXPECT_EQ(cells.value(1, 2).toString(), "MS");
    EXPECT_DOUBLE_EQ(cells.value(4, 2).toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(cells.value(18, 2).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(cells.value(21, 2).toDouble(), 5); // the second semester
    EXPECT_EQ(cells.value(20, 2).toString(), "Capete / Familii");
    EXPECT_EQ(cells.value(33, 2).toString(), run.list.windowTitle());
    EXPECT_FALSE(cells.value(30, 2).toString().isEmpty());
    cells.close();
}

TEST(AidForms, MinimumIncomeWithoutACountyAsksForItAndWritesNothing)
{
    CertificateRun run;
    run.list.Settings = [] {
        CertificateSettings s;
        s.unit.countyIndex = -1;
        return s;
    };
    QList<TErori::Message> shown;
    run.commune.box.SetAnswerHook([&](const TErori::Message &m) {
        shown.append(m);
        return int(TErori::ResultOK);
    });
    EXPECT_TRUE(OpenedWorkbook(run, &TAdevTab::Button1).isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).Title, "V.M.I. 2024");
    EXPECT_EQ(shown.at(0).Text, "\rAlegeti judetul la Administrare!");
}

TEST(AidForms, HeatingAidWritesHectaresAnimalsAndTheLabels)
{
    CertificateRun run;
    const int year = run.commune.main.YearInWork();
    run.list.Today = [year] { return QDate(year, 7, 1); };
    const QString file = OpenedWorkbook(run, &TAdevTab::AjSoc2024But, [&] {
        SetYearValues(run.commune, "Cap4A", {{"S2", 5000}});
        SetYearValues(run.commune, "Cap7", {{"SEMI56", 3}, {"SEMII56", 9}});
    });
    ASSERT_FALSE(file.isEmpty());
    XlsAdapter adapter;
    WorkbookAccess cells(adapter);
    cells.open(file);
    EXPECT_DOUBLE_EQ(cells.value(2, 4).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(cells.value(53, 4).toDouble(), 3); // 1 July: the first semester
    EXPECT_TRUE(cells.value(15, 5).toString().startsWith("Localitatea : "));
    EXPECT_EQ(cells.value(18, 5).toString(), "Titular : " + run.list.windowTitle());
    EXPECT_EQ(cells.value(7, 5).toString(), "VENITUL NET (EURO)");
    cells.close();
}

TEST(AidForms, ADatabaseErrorSavesAndOpensWhatWasWrittenThenShowsTheError)
{
    CertificateRun run;
    QList<TErori::Message> shown;
    run.commune.box.SetAnswerHook([&](const TErori::Message &m) {
        shown.append(m);
        return int(TErori::ResultOK);
    });
    const QString file = OpenedWorkbook(run, &TAdevTab::AjSoc2024But, [&] {
        SetYearValues(run.commune, "Cap4A", {{"S2", 5000}});
        // Chapter 5b, read fifth, is gone.
        ASSERT_TRUE(QFile::remove(QDir(run.commune.form.Context.DataFolder).filePath("Cap5B.dbf")));
    });
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(shown.size(), 1);
    XlsAdapter adapter;
    WorkbookAccess cells(adapter);
    cells.open(file);
    EXPECT_DOUBLE_EQ(cells.value(2, 4).toDouble(), 0.5);
    cells.close();
}

} // namespace aidforms
