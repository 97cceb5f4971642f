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
#include <QUrl>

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
    const QString out = run.commune.root.filePath("txt");
    const auto converted = testsupport::runProgram(
        soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(run.commune.root.filePath("profile")).toString(),
                  "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out, file},
        120000);
    ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    const QString text = QString::fromUtf8(testsupport::readFile(QDir(out).filePath(id + ".txt")));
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
    const QString out = run.commune.root.filePath("txt");
    const auto converted = testsupport::runProgram(
        soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(run.commune.root.filePath("profile")).toString(),
                  "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out, copied},
        120000);
    ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    const QString text = QString::fromUtf8(testsupport::readFile(QDir(out).filePath(QFileInfo(copied).completeBaseName() + ".txt")));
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
