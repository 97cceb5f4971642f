#include "app/HalmexWindows.h"
#include "core/settings/SettingsFiles.h"
#include "core/startup/HintPause.h"
#include "core/startup/SingleInstance.h"
#include "core/startup/StartSequence.h"
#include "core/startup/StartupFolders.h"
#include "core/ui/QtTranslation.h"
#include "platform/shell/SystemShell.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

// The register program: one instance per user and program folder; the start-up window runs the
// start sequence, which runs the main window and cleans up when it closes.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halmex"));
    const ui::QtTranslation qtTexts;

    startup::StartOptions options;
    options.programFolder = startup::defaultProgramFolder();
    options.windowsFolder = settings::defaultWindowsFolder();
    options.programPath = QCoreApplication::applicationFilePath();
    options.arguments = QCoreApplication::arguments().mid(1);

    // A second start only brings the running one forward: no window, no file.
    startup::SingleInstance instance(options.programFolder);
    if (!instance.claim())
        return 0;
    // Prints go through an office profile of the program's own, so a clerk's open office suite
    // is not disturbed.
    shell::SystemShell::Options desktopOptions;
    desktopOptions.officeProfileFolder = QDir(options.programFolder).filePath(QStringLiteral("OfficeProfile"));
    shell::UseSystemDesktop(desktopOptions);

    // The windows come and go during the start; the program ends when the sequence says so.
    QApplication::setQuitOnLastWindowClosed(false);
    startup::HintPause hintPause(5000);
    app.installEventFilter(&hintPause);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, Qt::white);
    QToolTip::setPalette(hints);

    HalmexWindows windows;
    SetWindowCalls(windows);
    TForm1 &form1 = windows.form1;
    TForm3 &form3 = windows.form3;
    TForm4 &form4 = windows.form4;
    TForm21 &form21 = windows.form21;

    instance.onAnotherStart = [&form1, &form3] { startup::bringForward(form3.isVisible() ? &form3 : static_cast<QWidget *>(&form1)); };

    startup::StartServices services;
    services.loadAdministration = [&form4] { form4.LoadSettings(); };
    services.openArchive = [&form21](const QString &archive, const QString &dataFolder) {
        return form21.OpenArchive(archive, dataFolder);
    };
    services.finishPendingRestore = [&form21](const QString &programFolder, const QString &dataFolder) {
        form21.FinishPendingRestore(programFolder, dataFolder);
    };
    services.showWorkMode = [&form3, &form4](const QString &workMode, const QString &serverFolder) {
        form3.StatusPanel1->setText(workMode);
        if (!serverFolder.isEmpty())
            form4.ShowServerFolder(serverFolder);
    };
    services.setMainCaption = [&form3](const QString &caption) { form3.setWindowTitle(caption); };
    services.runMainWindow = [&form3] { form3.RunMainWindow(); };

    startup::StartSequence sequence(form1.Context, form1, options, services);
    int exitCode = 0;
    QObject::connect(form1.Timer1, &QTimer::timeout, &form1, [&sequence, &exitCode] {
        exitCode = sequence.run() == startup::StartOutcome::Stopped ? 1 : 0;
        QCoreApplication::quit();
    });
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form1.move(screen->availableGeometry().center() - form1.rect().center());
    form1.show();
    app.exec();
    return exitCode;
}
