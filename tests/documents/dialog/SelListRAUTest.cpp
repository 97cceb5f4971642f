#include "core/desktop/SelStopU.h"
#include "core/ui/Unit7.h"
#include "documents/dialog/SelListRAU.h"
#include "platform/shell/RecordingShell.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "core/controls/NumarF.h"

namespace {

// The editor and the print dialog as the run makes them, with the calls app/ sets.
struct PrintRun {
    CommuneEditor commune{6};
    TContor contor;
    TSelStop stop;
    TSelRAL dialog{commune.form.Context};
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped{desktop};

    PrintRun()
    {
        dialog.Settings = [this] {
            documents::page::PageSettings settings;
            settings.dataFolder = commune.form.Context.DataFolder;
            settings.county = QStringLiteral("CLUJ");
            settings.commune = QStringLiteral("FLORESTI");
            settings.yearInWork = commune.main.YearInWork();
            settings.now = QDateTime(CommuneEditor::Day, QTime(9, 0));
            return settings;
        };
        commune.editor.Calls.printPosition = [this](const QString &locality, const QString &type,
                                                    const QString &volume, const QString &position) {
            dialog.OpenPositionPage(locality, type, volume, position);
        };
        stop.Timer1->setInterval(1); // the count runs out at once
    }

    QList<shell::RecordingShell::Request> requests(const QString &action) const
    {
        QList<shell::RecordingShell::Request> found;
        for (const auto &r : desktop.requests)
            if (r.action == action)
                found << r;
        return found;
    }
};

TEST(SelRAL, TheEditorsButtonOpensThePageOfItsPosition)
{
    PrintRun run;
    QString name, position;
    run.commune.open([&] {
        name = run.commune.editor.HouseholdValue("NUME1").toString().trimmed();
        position = run.commune.editor.HouseholdValue("POZ").toString();
        QPushButton *button = nullptr;
        for (QPushButton *b : run.commune.editor.findChildren<QPushButton *>())
            if (b->text() == "Listeaza Pozitie")
                button = b;
        ASSERT_NE(button, nullptr);
        button->click();
    });
    ASSERT_EQ(run.requests("open").size(), 1);
    EXPECT_TRUE(run.requests("print").isEmpty());
    const QString page = run.requests("open").first().path;
    EXPECT_TRUE(QFileInfo(page).fileName().startsWith("POZ")) << page.toStdString();
    EXPECT_FALSE(run.dialog.isVisible());
    EXPECT_EQ(run.dialog.LocalitC->count(), 1) << "the dialog's lists hold the position alone";

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    const QString out = run.commune.root.filePath("txt");
    const auto converted = testsupport::runProgram(
        soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(run.commune.root.filePath("profile")).toString(),
                  "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out, page},
        120000);
    ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    const QString text =
        QString::fromUtf8(testsupport::readFile(QDir(out).filePath(QFileInfo(page).completeBaseName() + ".txt")));
    EXPECT_TRUE(text.contains(name)) << name.toStdString();
    EXPECT_TRUE(text.contains("Pozitia nr.: " + position.rightJustified(3, '0'))) << position.toStdString();
}

TEST(SelRAL, ARangeOfThreePositionsPrintsThreePagesInOrder)
{
    PrintRun run;
    QStringList hints;
    testsupport::whenShown(run.dialog, [&] {
        run.dialog.DeLaPoz->setText("2");
        run.dialog.PanaLaPoz->setText("1");
        run.dialog.MemoBut->click();
        EXPECT_TRUE(run.dialog.isVisible()) << "Interval ales incorect! keeps the dialog open";
        run.dialog.DeLaPoz->setText("900");
        run.dialog.PanaLaPoz->setText("990");
        run.dialog.MemoBut->click();
        EXPECT_TRUE(run.dialog.isVisible()) << "no position in the range keeps the dialog open";
        EXPECT_TRUE(run.dialog.MemoBut->isEnabled());
        run.dialog.DeLaPoz->setText("1");
        run.dialog.PanaLaPoz->setText("3");
        run.dialog.MemoBut->click();
    });
    run.dialog.Execute();
    const auto printed = run.requests("print");
    ASSERT_EQ(printed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QFileInfo(printed[i].path).fileName(), QStringLiteral("POZ%1.rtf").arg(i));
        EXPECT_TRUE(testsupport::readFile(printed[i].path).contains("Pozitia nr.: 00" + QByteArray::number(i + 1)))
            << "position " << i + 1 << " in order";
    }
    EXPECT_EQ(run.dialog.DeLaPoz->text(), "4");
    EXPECT_TRUE(run.commune.form.Context.TempDeleteAllowed);
}

} // namespace
