// TForm3, the main window "Halmex".
#include "core/mainwindow/Unit3.h"

#include "core/startup/Unit1.h"
#include "core/admin/AdminFolders.h"
#include "core/admin/NotAvailable.h"
#include "core/admin/Unit4.h"
#include "core/admin/Unit5.h"
#include "core/mainwindow/KeptSession.h"
#include "core/mainwindow/MainWindowRules.h"
#include "core/settings/RegisterSettings.h"
#include "core/suggestions/MakerWebServer.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TForm3 *Form3 = nullptr;

namespace {

using ui::Mesaj;

// The list index is the distance from the first year: index 3 gives 2020 + 3 = "2023".
QString yearText(int index)
{
    return QString::number(mainwindow::FirstRegisterYear + index);
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
    , KeptSessionRoots(admin::DefaultFolderRoots())
    , WebServer(suggestions::MakerWebServer())
{
    Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Halmex"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);

    MBut1 = makeButton(QStringLiteral("Evidenta"), QStringLiteral("Evidenta Gopodarii."));
    MButP = makeButton(QStringLiteral("Parcele"), QStringLiteral("Parcele. Cautare. Liste."));
    MBut2 = makeButton(QStringLiteral("Rapoarte"), QStringLiteral("Rapoarte diverse."));
    MBut3 = makeButton(QStringLiteral("Utilitare"), QStringLiteral("Operatii cu datele. Sugestii. Explicatii. Legislatie."));
    MButAdm = makeButton(QStringLiteral("Start"), QStringLiteral("Administrare program."));
    OutBut = makeButton(QStringLiteral("Iesire"), QStringLiteral("Inchide programul."));
    // Hidden until ApplyLogin shows them. MBut1's hidden state is also what FormClose reads to
    // tell whether a closing question is due.
    for (QToolButton *b : {MBut1, MButP, MBut2, MBut3})
        b->hide();
    for (QToolButton *b : {MBut1, MButP, MBut2, MBut3, MButAdm, OutBut})
        row->addWidget(b);
    row->addStretch(1);

    LabelX = new QLabel(QStringLiteral("ANUL"), this);
    Anul = new QComboBox(this);
    Anul->setObjectName(QStringLiteral("Anul"));
    // The bound is inclusive: 2024 - 2020 = 4, so indexes 0 to 4 give five years.
    for (int i = 0; i <= mainwindow::LastRegisterYear - mainwindow::FirstRegisterYear; ++i)
        Anul->addItem(yearText(i));
    Anul->setCurrentIndex(0);
    row->addWidget(LabelX);
    row->addWidget(Anul);

    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    // Never shown; it just holds the pixmap that ApplyLogin puts on MButAdm.
    Image1->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(QStringLiteral("ESC - Iesire din program"), StatusBar1);
    // 130 pixels as drawn at the original font; wider where this desktop's font needs it.
    StatusPanel0->setFixedWidth(std::max(130, StatusPanel0->sizeHint().width()));
    StatusPanel1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);
    layout->addWidget(StatusBar1);

    BuildMenus();

    connect(MButAdm, &QToolButton::clicked, this, &TForm3::MButAdmClick);
    connect(MBut1, &QToolButton::clicked, this, &TForm3::MBut1Click);
    connect(MButP, &QToolButton::clicked, this, &TForm3::ParceleBClick);
    connect(OutBut, &QToolButton::clicked, this, &TForm3::OutButClick);
    // activated comes from the user's picks only, so setting the year from code does not run the
    // refusal check. currentIndexChanged, connected below, follows changes from code as well.
    connect(Anul, &QComboBox::activated, this, &TForm3::AnulChange);
    // The register context keeps the year in work for the logic the windows hand it to.
    connect(Anul, &QComboBox::currentIndexChanged, this, [this] {
        if (Form1)
            Form1->Context.YearInWork = YearInWork();
    });
}

TForm3::~TForm3()
{
    if (Form3 == this)
        Form3 = nullptr;
}

QToolButton *TForm3::makeButton(const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(this);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(72, 48);
    return button;
}

// Writes a row with an empty role number. The call goes through RunShowingError, so a failed log
// row does not stop the start or the close of the window.
void TForm3::writeLog(const QString &action)
{
    if (!Form1)
        return;
    ui::RunShowingError([&] { Form1->WriteLog(QString(), action); });
}

// An empty selection has index -1, which counts as index 0 and gives 2020.
int TForm3::YearInWork() const
{
    return mainwindow::FirstRegisterYear + std::max(Anul->currentIndex(), 0);
}

// The order matters: the year is set before the first log row, exec blocks until done lets the
// window close, and only then are the year stored and the database saved, because the last close
// decides SaveOnClose.
void TForm3::RunMainWindow()
{
    int year = Form1 ? settings::halmexset::ReadConst(Form1->SettingsFile()).yearIndex : 0;
    // The stored value is a list index, not a year. One outside the list, such as 7 with five
    // entries, falls back to 0, the year 2020.
    if (year < 0 || year >= Anul->count())
        year = 0;
    Anul->setCurrentIndex(year);
    writeLog(QStringLiteral("Pornire Halmex"));

    // Connecting to or leaving a network data folder ends the program without questions.
    QMetaObject::Connection ending;
    // Connected for this run only and disconnected after exec, so a later run would not react
    // twice.
    if (Form4)
        ending = connect(Form4, &TForm4::EndProgramRequested, this, [this] {
            // With MBut1 hidden, QuestionAtClose answers None and FormClose leaves SaveOnClose
            // false. The zero timer puts the close off until control is back in the event loop,
            // after the signal's sender has finished.
            MBut1->hide();
            QTimer::singleShot(0, this, &QWidget::close);
        });
    // Queued before exec, so the close runs as soon as the modal loop turns. No log-in has
    // happened by then, hence no question.
    if (qEnvironmentVariableIsSet("HALMEX_CLOSE_MAIN_WINDOW"))
        QTimer::singleShot(0, this, &QWidget::close);
    exec();
    disconnect(ending);

    if (Form1) {
        // Stored as an index, the form read back at the next start: 2022 is written as 2.
        ui::RunShowingError([this] { settings::halmexset::WriteYearIndex(Form1->SettingsFile(), std::max(Anul->currentIndex(), 0)); });
    }
    writeLog(QStringLiteral("Inchidere program Halmex"));
    if (SaveOnClose)
        SaveDatabaseAtClose();
}

// Two cases share this path. With an archive open, the target is that archive and the working data
// are removed after a good save; otherwise the target is a new daily file and the data stay where
// they are.
void TForm3::SaveDatabaseAtClose()
{
    if (!Form1 || !Calls.saveArchive)
        return;
    const bool archiveOpen = !Form1->OpenSaveFile.isEmpty();
    QString target = Form1->OpenSaveFile;
    bool saved = false;
    try {
        // The save folder is created if it is missing. With no folder set, or one that cannot be
        // made, target stays empty and the save below counts as failed without calling
        // saveArchive.
        if (!archiveOpen) {
            const QString folder = Form4 ? Form4->Options().saveFolder : QString();
            if (!folder.isEmpty() && QDir().mkpath(folder))
                target = mainwindow::DailyArchiveName(folder, Today());
        }
        // The archive is written beside its target and renamed over it only once complete, so
        // an earlier archive of that name is never left half written.
        saved = !target.isEmpty() && Calls.saveArchive(target);
    } catch (const platform::Error &) {
        saved = false;
    }

    // A false result and a platform::Error end here alike. The return skips both the remote copy
    // and the deletion below, so data that did not reach the archive are not removed with the
    // tree.
    if (!saved) {
        QString text = QStringLiteral("\rEroare la salvare!");
        // Only an open archive needs its working data moved away; a failed daily copy leaves the
        // local data in place.
        if (archiveOpen) {
            const QString kept = keepSessionData();
            text += kept.isEmpty() ? QStringLiteral("\rModificarile facute nu au putut fi pastrate!")
                                   : QStringLiteral("\rModificarile facute au ramas in folderul\r") + QDir::toNativeSeparators(kept);
        }
        Mesaj(QStringLiteral("Salvare automata"), text, TErori::Error, TErori::OK);
        return;
    }
    if (Mesaj(QStringLiteral("Copie la Distanta"), QStringLiteral("\rDoriti sa transmiteti salvarea si pe Server?"),
            TErori::Confirmation, TErori::Da | TErori::Nu)
            == TErori::ResultDa
        && Calls.openRemoteBackup)
        Calls.openRemoteBackup(target);
    ui::PaintWindows();
    // Reached only after a successful save. The database is released first, so that it no longer
    // holds files in the tree about to be deleted.
    if (archiveOpen) {
        if (Form1->Context.Db)
            Form1->Context.Db->releaseAll();
        Form1->DeleteTree(Form1->Context.ProgramFolder);
    }
}

QString TForm3::keepSessionData()
{
    // TempFolder stays the program's own folder's Temp while an archive is open.
    QStringList roots{QFileInfo(Form1->Context.TempFolder).absolutePath()};
    roots += KeptSessionRoots;
    // Released before the data folder is moved, since files still open could block the move.
    if (Form1->Context.Db)
        Form1->Context.Db->releaseAll();
    return mainwindow::KeepSessionData(Form1->Context.DataFolder, roots, Form1->OpenSaveFile, QDateTime::currentDateTime());
}

// Context.ReadOnlyUser must be set before this call: 0 means full rights, another value hides
// MButAdm and closes the restricted entries. LoggedIn set here turns later clicks on MButAdm from
// log-in into administration.
void TForm3::ApplyLogin()
{
    const bool fullRights = Form1 && Form1->Context.ReadOnlyUser == 0;
    if (Form1)
        Form1->LoggedIn = true;
    MButAdm->setIcon(QIcon(Image1->pixmap()));
    for (QToolButton *b : {MBut1, MButP, MBut2, MBut3})
        b->show();
    MButAdm->setVisible(fullRights);
    applyEntryRights(fullRights);
    MButAdm->setText(QStringLiteral("Administrare"));
}

// One button with two roles: it asks for the log-in until LoggedIn is set, then opens the
// administration. Cancelled and WrongPassword change no rights, so the user can simply click
// again.
void TForm3::MButAdmClick()
{
    if (!Form1 || !Form4 || !Form5)
        return;
    ui::RunShowingError([this] {
        if (Form1->LoggedIn) {
            if (Form1->Context.ReadOnlyUser == 0)
                Form4->ExecuteAdministration();
            return;
        }
        switch (Form4->AskAdminLogin(*Form5)) {
        case TForm4::LoginAnswer::NoPassword:
            Mesaj(QStringLiteral("Administrare"), QStringLiteral("\rATENTIE!\rNu aveti nicio parola!"), TErori::Warning, TErori::OK);
            Form1->Context.ReadOnlyUser = 0;
            ApplyLogin();
            break;
        case TForm4::LoginAnswer::Cancelled:
            break;
        case TForm4::LoginAnswer::ReadOnly:
            // The rights are set before ApplyLogin reads them, and the menus are already
            // restricted when the message appears.
            Form1->Context.ReadOnlyUser = 1;
            ApplyLogin();
            Mesaj(QStringLiteral("Bine ati venit!"), QStringLiteral("Nu aveti dreptul sa modificati datele!"), TErori::Warning, TErori::OK);
            break;
        case TForm4::LoginAnswer::FullRights:
            Form1->Context.ReadOnlyUser = 0;
            ApplyLogin();
            break;
        case TForm4::LoginAnswer::WrongPassword:
            Mesaj(QStringLiteral("Greseala!"), QStringLiteral("PAROLA INCORECTA !"), TErori::Error, TErori::OK);
            break;
        }
    });
}

// The button is disabled while the messages and the editor call run, because their event loops
// could otherwise deliver a second click. F1 checks the same enabled state.
void TForm3::MBut1Click()
{
    MBut1->setEnabled(false);
    const QDate today = Today();
    for (const mainwindow::Warning &w : mainwindow::RegisterWarnings(today, YearInWork())) {
        Mesaj(w.title, w.text, w.kind, TErori::OK);
        if (w.hintAtYear && Form1)
            Form1->ShowProblem(QStringLiteral("Anul ales este incorect!"), Anul);
    }
    ui::RunShowingError([this] {
        // Unlike the warnings above, a failed CheckSiruta does keep the register closed.
        if (!Form4 || !Form4->CheckSiruta())
            return;
        if (Calls.openRegisterEditor)
            Calls.openRegisterEditor();
        else
            ShowNotAvailable(QStringLiteral("Evidenta gospodariilor"), NameGender::Feminine);
    });
    MBut1->setEnabled(true);
}

// Runs after the pick, when the context already holds the refused year; choosing again from code
// corrects it through currentIndexChanged.
void TForm3::AnulChange()
{
    const QDate today = Today();
    const std::optional<QString> refused = mainwindow::RefusedYearText(today, YearInWork());
    if (!refused)
        return;
    Mesaj(QStringLiteral("ANUL ESTE INCORECT"), *refused, TErori::Error, TErori::OK);
    // The current year is sure to be in the list: a refusal needs it to be 2020 or later and below
    // the picked year, which is 2024 at most. Picking 2024 in 2023 goes back to "2023".
    TForm1::SelectComboText(Anul, QString::number(today.year()));
}

void TForm3::OutButClick()
{
    close();
}

void TForm3::SaveBClick()
{
    if (!Form1 || Form1->Context.ReadOnlyUser != 0)
        return;
    if (!Calls.saveOrLoadDatabase) {
        ShowNotAvailable(QStringLiteral("Salvarea bazei de date"), NameGender::Feminine);
        return;
    }
    // A false answer leaves the window open as it was.
    if (Calls.saveOrLoadDatabase()) {
        // The data were replaced: no question and no save follow.
        MBut1->hide();
        close();
    }
}

void TForm3::AddSaveBClick()
{
    if (!Calls.mergeBackup) {
        ShowNotAvailable(QStringLiteral("Adaugarea datelor dintr-o salvare"), NameGender::Feminine);
        return;
    }
    // Stays false when the merge throws, so the success message follows only a merge that returned
    // true.
    bool merged = false;
    ui::RunShowingError([&] { merged = Calls.mergeBackup(); });
    if (merged)
        Mesaj(QStringLiteral(" Adaugare date din salvare"), QStringLiteral("Adaugarea s-a facut cu bine!"), TErori::Information,
            TErori::OK);
}

bool TForm3::RefuseReadOnly(const QString &title)
{
    // Without Form1 there are no rights to check, and nothing is refused.
    if (!Form1 || Form1->Context.ReadOnlyUser == 0)
        return false;
    Mesaj(title, QStringLiteral("\rNu puteti umbla aici fara parola!"), TErori::Error, TErori::OK);
    return true;
}

void TForm3::writeHouseholdLog(const QString &action)
{
    if (!Form1)
        return;
    ui::RunShowingError([&] { Form1->WriteLog(Calls.currentHouseholdRol ? Calls.currentHouseholdRol() : QString(), action); });
}

// Called by done at each attempt to close. It gathers the state, asks the question QuestionAtClose
// picks and records the answer in SaveOnClose, which RunMainWindow reads after exec.
bool TForm3::FormClose()
{
    // Reset at each attempt, so a "yes" from an earlier one cannot cause a save.
    SaveOnClose = false;
    const QString saveFolder = Form4 ? Form4->Options().saveFolder : QString();
    mainwindow::CloseState state;
    // isHidden reports the button's own hidden state; isVisible would also depend on whether the
    // window itself is shown.
    state.registerButtonShown = !MBut1->isHidden();
    state.archiveOpen = Form1 && !Form1->OpenSaveFile.isEmpty();
    state.localData = Form1 && Form1->Context.DataFolder == Form1->Context.LocalDataFolder;
    state.saveFolderExists = !saveFolder.isEmpty() && QFileInfo(saveFolder).isDir();

    // For the two save questions both answers close the window, Da with a save and Nu without.
    // Another result, such as a dismissed message, keeps it open. In CloseProgram below, Nu keeps
    // it open too.
    const auto saveOrNot = [this](const QString &title, const QString &text) {
        switch (Mesaj(title, text, TErori::Confirmation, TErori::Da | TErori::Nu)) {
        case TErori::ResultDa:
            SaveOnClose = true;
            return true;
        case TErori::ResultNu:
            return true;
        default:
            return false;
        }
    };
    switch (mainwindow::QuestionAtClose(state)) {
    case mainwindow::CloseQuestion::None:
        return true;
    case mainwindow::CloseQuestion::KeepChanges:
        return saveOrNot(QStringLiteral("Salvare modificari"), QStringLiteral("Doriti sa pastrati modificarile facute?"));
    case mainwindow::CloseQuestion::DailyCopy:
        return saveOrNot(QStringLiteral("Salvare Automata"), QStringLiteral("\rDoriti sa facem o copie la datele de azi?"));
    case mainwindow::CloseQuestion::CloseProgram:
        return Mesaj(QStringLiteral("Inchidere program"), QStringLiteral("\rDoriti sa inchideti programul?"),
                   TErori::Confirmation, TErori::Da | TErori::Nu)
               == TErori::ResultDa;
    }
    return false;
}

void TForm3::done(int result)
{
    // Every way of closing (Esc, the exit button, the window's close box) passes here.
    if (!FormClose())
        return;
    QDialog::done(result);
}

void TForm3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeOnce();
    // No messages are pumped here: a close handled inside the show would leave the modal run
    // without its loop.
    setWindowState(Qt::WindowNoState);
}

void TForm3::placeOnce()
{
    const QScreen *screen = this->screen();
    if (placed_ || !screen)
        return;
    // Set before the window is resized and moved, so a later show leaves its place alone.
    placed_ = true;
    const QRect area = screen->availableGeometry();
    // The frame, title bar included, inside the area; known only on a window shown before.
    const QSize frame = frameGeometry().size() - size();
    // resize takes the size without the frame, move the corner with it. In an area 1920 wide with
    // a frame adding 16, the width becomes 1904; the height stays.
    resize(area.width() - frame.width(), height());
    move(area.topLeft());
}

// Esc and F12 go through close and so reach the questions in done. F1 and F2 act only where the
// button itself could be clicked, which makes them idle before the log-in. Other keys keep
// QDialog's handling.
void TForm3::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F12:
        close();
        return;
    case Qt::Key_F1:
        if (!MBut1->isHidden() && MBut1->isEnabled())
            MBut1->click();
        return;
    case Qt::Key_F2:
        if (!MBut2->isHidden() && MBut2->isEnabled())
            MBut2->showMenu();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm3::wheelEvent(QWheelEvent *event)
{
    // Left unaccepted, so the event can pass on to a parent widget.
    event->ignore();
}
