// TForm1 of the updater, its hidden main window: the tray icon and the start timer.
#include "updater/Unit1.h"

#include "core/ui/WindowHelpers.h"
#include "updater/UpdateCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace upgrade {

TForm1::TForm1(const QString &programPath, const QStringList &arguments, QObject *parent)
    : QObject(parent)
    , Opreste1(PopupMenu1.addAction(QStringLiteral("Inchide.")))
    , programPath_(programPath)
    , arguments_(arguments)
    , running_(std::make_unique<shell::InUseLock>(programPath))
{
    Cia.setPopupMenu(&PopupMenu1);
    Timer1.setInterval(2000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Opreste1, &QAction::triggered, this, &TForm1::Opreste1Click);
    quit = [] { QCoreApplication::quit(); };
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    Timer1.start();
    // Numbers with "." whatever the desktop's regional settings.
    QLocale::setDefault(QLocale::c());
}

void TForm1::Timer1Timer()
{
    Timer1.stop();
    ProgramFolder = QFileInfo(programPath_).absolutePath();
    const std::optional<UpdaterArguments> read = readArguments(arguments_);
    if (!read) {
        quit();
        return;
    }
    ProductCode = read->productCode;
    RunningVersion = read->version;
    County = read->county;
    Commune = read->commune;
    Remark = read->remark;
    if (check)
        check->schedule(*read);
}

void TForm1::Opreste1Click()
{
    if (check)
        check->RequestStop();
    ui::PaintWindows();
    Cia.setHint(QStringLiteral("Inchidere Actualizare."));
    quit();
}

void TForm1::HandOver()
{
    // The file of a running program can be deleted here; the process ends right after.
    running_.reset();
    QFile::remove(programPath_);
    quit();
}

} // namespace upgrade
