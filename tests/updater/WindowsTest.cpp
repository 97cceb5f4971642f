#include "FakeScreens.h"

#include "platform/shell/InUse.h"
#include "tests/support/TestSupport.h"
#include "updater/DownloadU.h"
#include "updater/Unit1.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdaterWindows.h"
#include "updater/ViewUpU.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace upgrade;

TEST(UpdaterWindows, StatusWindowSlidesUpInTheCornerAndHandsOver)
{
    TViewUp view;
    EXPECT_EQ(view.windowTitle(), "Actualizare RA");
    EXPECT_EQ(view.Closer.interval(), 4000);
    EXPECT_FALSE(view.Closer.isActive());
    view.Bar->setMaximum(3);
    view.setBarPosition(7);
    EXPECT_EQ(view.Bar->value(), 3);

    view.SlideUp();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.size(), QSize(222, 42));
    // The frame included, the window ends one pixel inside its screen's free area.
    const QRect area = view.screen()->availableGeometry();
    const QRect frame = view.frameGeometry();
    EXPECT_EQ(frame.bottomRight(), area.bottomRight() - QPoint(1, 1));
    view.move(5, 5);
    view.SlideUp(); // already shown: stays where it is
    EXPECT_EQ(view.pos(), QPoint(5, 5));

    int handOvers = 0;
    view.onHandOver = [&] { ++handOvers; };
    view.Closer.setInterval(10);
    view.Closer.start();
    QElapsedTimer clock;
    clock.start();
    while (handOvers == 0 && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(view.isVisible());
}

TEST(UpdaterWindows, ChangeListDialogAcceptsOrIsEscaped)
{
    TDownload dialog;
    EXPECT_EQ(dialog.windowTitle(), "Tirnak");
    EXPECT_EQ(dialog.MemoBut->text(), "&Actualizeaza programul");
    EXPECT_EQ(dialog.CloseBut->text(), "&Nu ma intereseaza");
    UpdateList list;
    list.verOld = "1.0183";
    list.verNou = "1.0190";
    list.changes = QStringList{"Liste noi", "Corectii"};

    QTimer::singleShot(0, &dialog, [&] { dialog.MemoBut->click(); });
    EXPECT_TRUE(dialog.Offer(list));
    EXPECT_EQ(dialog.VerOld->text(), "1.0183");
    EXPECT_EQ(dialog.VerNou->text(), "1.0190");
    EXPECT_EQ(dialog.ModiList->toPlainText(), "Liste noi\nCorectii");
    EXPECT_TRUE(dialog.ModiList->isReadOnly());

    QTimer::singleShot(0, &dialog, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &escape);
    });
    EXPECT_FALSE(dialog.Offer(list));
    QTimer::singleShot(0, &dialog, [&] { dialog.CloseBut->click(); });
    EXPECT_FALSE(dialog.Offer(list));
}

TEST(UpdaterWindows, TrayIconWithoutANotificationArea)
{
    TCiaTray tray;
    EXPECT_EQ(tray.Hint(), "Actualizare Halmex");
    EXPECT_EQ(tray.Version, "1.00");
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        EXPECT_FALSE(tray.isShown());
    }

    QMenu menu;
    QAction *close = menu.addAction("Inchide.");
    int closes = 0;
    QObject::connect(close, &QAction::triggered, [&] { ++closes; });
    tray.setPopupMenu(&menu);
    tray.DoubleClicked(); // no default item: nothing
    EXPECT_EQ(closes, 0);
    int doubleClicks = 0;
    tray.OnDblClick = [&] { ++doubleClicks; };
    menu.setDefaultAction(close);
    tray.DoubleClicked();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(doubleClicks, 1);
}

namespace {

class UpdaterMainTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::writeFile(programPath, "updater"); }

    std::unique_ptr<TForm1> makeForm(const QStringList &arguments)
    {
        auto form = std::make_unique<TForm1>(programPath, arguments);
        form->check = &check;
        form->quit = [this] { ++quits; };
        return form;
    }

    QTemporaryDir dir;
    QString programPath = dir.filePath("UpGrade.exe");
    FakeScreens screens;
    UpdateCheck check{screens, CheckSettings{QUrl("http://127.0.0.1:1"), dir.path(), QByteArray(), 1000}};
    int quits = 0;
};

} // namespace

TEST_F(UpdaterMainTest, FewerThanFiveArgumentsEndAtOnce)
{
    auto form = makeForm({"86", "1.0183", "", "Sat"});
    EXPECT_EQ(form->Timer1.interval(), 2000);
    EXPECT_TRUE(form->Timer1.isActive());
    form->Timer1Timer();
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(check.checkTimer().isActive());
    EXPECT_TRUE(screens.statusTexts.isEmpty());
}

TEST_F(UpdaterMainTest, ArgumentsStartTheCheckWhichTheMenuCanStop)
{
    auto form = makeForm({"86", "1.0183", "", "Sat \"Nou\"", "Anexa_2"});
    EXPECT_TRUE(shell::isInUse(programPath));
    EXPECT_EQ(form->Opreste1->text(), "Inchide.");
    EXPECT_EQ(form->Cia.PopupMenu(), &form->PopupMenu1);
    form->Timer1Timer();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(form->ProgramFolder, dir.path());
    EXPECT_EQ(form->ProductCode, "86");
    EXPECT_EQ(form->RunningVersion, 10183);
    EXPECT_EQ(form->County, "");
    EXPECT_EQ(form->Commune, "Sat \"Nou\"");
    EXPECT_EQ(form->Remark, "Anexa_2");
    EXPECT_TRUE(check.checkTimer().isActive());
    EXPECT_EQ(check.checkTimer().interval(), 2000);

    form->Opreste1->trigger();
    EXPECT_FALSE(check.checkTimer().isActive());
    EXPECT_EQ(form->Cia.Hint(), "Inchidere Actualizare.");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(QFile::exists(programPath)); // closing keeps the file
}

TEST_F(UpdaterMainTest, HandOverDeletesTheUpdatersOwnFile)
{
    auto form = makeForm({});
    form->HandOver();
    EXPECT_FALSE(QFile::exists(programPath));
    EXPECT_EQ(quits, 1);
}

TEST(UpdaterWindows, MessagesWaitForAShownMessageBox)
{
    TViewUp view;
    TDownload dialog;
    TCiaTray tray;
    UpdaterWindows windows(view, dialog, tray);
    bool shown = true;
    QStringList messages;
    windows.messageShown = [&] { return shown; };
    windows.message = [&](const QString &title, const QString &text, int kind) {
        messages.append(QStringLiteral("%1|%2|%3|%4").arg(title, text).arg(kind).arg(shown));
    };
    QTimer::singleShot(50, [&] { shown = false; });
    windows.showMessage("Actualizare program", "Redeschideti programul pentru a fi actualizat!", 0);
    EXPECT_EQ(messages, QStringList{"Actualizare program|Redeschideti programul pentru a fi actualizat!|0|0"});

    windows.setBarMaximum(2);
    windows.setBarPosition(3);
    EXPECT_EQ(view.Bar->value(), 2);
    windows.setStatusText("Eroare de conectare.");
    EXPECT_EQ(view.Descr->text(), "Eroare de conectare.");
    windows.setTrayHint("Am preluat 3Kb...");
    EXPECT_EQ(tray.Hint(), "Am preluat 3Kb...");
    windows.startCloser();
    EXPECT_TRUE(view.Closer.isActive());
}
