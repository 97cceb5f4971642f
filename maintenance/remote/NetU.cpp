/*
 * Runs the dialog for keeping copies of the register on a remote server. Execute resets the state
 * and shows the login panel; after that the button handlers send command lines through Request,
 * hand the reply to CitesteRaspuns and pick the next panels with ArataPanouri. Files travel
 * through the register's temp folder: the archive to send, the list of saved copies and a copy to
 * restore. Request pumps events while it waits, so handlers can be entered during an exchange, and
 * it refuses a second one.
 */
#include "maintenance/remote/NetU.h"

#include "core/admin/NotAvailable.h"
#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/helpers/Checks.h"
#include "core/helpers/Texts.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/remote/EditPassU.h"
#include "maintenance/remote/RememberedAccount.h"
#include "maintenance/remote/RemotePanels.h"
#include "maintenance/remote/RemoteTexts.h"
#include "maintenance/remote/ServerAddress.h"
#include "platform/base/Error.h"
#include "platform/secret/SecretStore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TNetF *NetF = nullptr;

namespace {

const QString Title = QStringLiteral("Copie la Distanta");

// The controls inside are placed by coordinates and give the layout no size, so the height must be
// fixed. A hidden panel takes no room in the stack.
QWidget *Panel(QWidget *parent, const QString &name, int height, QVBoxLayout *stack) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    stack->addWidget(panel);
    return panel;
}

QLabel *Label(QWidget *parent, const QString &text, int x, int y) {
    QLabel *label = dialogkit::FieldLabel(parent, text, x, y);
    // The minimum width of 120 keeps a label usable when it is created empty and gets its text
    // later, as EmailL and DataInL do.
    label->resize(qMax(120, label->sizeHint().width()), 18);
    return label;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, const QRect &at) {
    return dialogkit::DialogButton(parent, name, caption, at);
}

// Re-enables the control when the exchange ends, also when it raises.
class Disabled {
public:
    // The destructor always enables the control and does not restore an earlier state, so pass
    // only a control that is enabled.
    explicit Disabled(QWidget *control) : control_(control) { control_->setEnabled(false); }
    ~Disabled() { control_->setEnabled(true); }
    Disabled(const Disabled &) = delete;
    Disabled &operator=(const Disabled &) = delete;

private:
    QWidget *control_;
};

// Used when Secrets is null, because the account functions are given a store object and not a
// pointer.
secret::MemoryStore NoStore(false);

} // namespace

TNetF::TNetF(QWidget *parent)
    : QDialog(parent)
{
    NetF = this;
    setObjectName(QStringLiteral("NetF"));
    setWindowTitle(QStringLiteral("Copie / Recupereaza date la Distanta"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // The panels are added from top to bottom in the order of remote::PanelHeights, which is also
    // the order of the flags in ArataPanouri. A panel moved here must be moved in both.
    Panel2 = Panel(this, QStringLiteral("Panel2"), remote::PanelHeights[0], stack);
    Label(Panel2, QStringLiteral("Contul dvs.:"), 12, 8);
    Label(Panel2, QStringLiteral("E-mail"), 24, 36);
    Label(Panel2, QStringLiteral("Parola"), 24, 66);
    Email = dialogkit::TextField(Panel2, QStringLiteral("Email"), 300, dialogkit::LetterCase::AsTyped);
    Email->setMaxLength(100);
    Email->move(90, 32);
    Pass = dialogkit::TextField(Panel2, QStringLiteral("Pass"), 200, dialogkit::LetterCase::Upper);
    Pass->setMaxLength(40);
    Pass->setEchoMode(QLineEdit::Password);
    Pass->setStyleSheet(QStringLiteral("lineedit-password-character: 88")); // "X"
    Pass->move(90, 62);
    MemoCheck = new QCheckBox(QStringLiteral("Memoreaza-mi datele"), Panel2);
    MemoCheck->setObjectName(QStringLiteral("MemoCheck"));
    MemoCheck->move(300, 64);
    LoginB = Button(Panel2, QStringLiteral("LoginB"), QStringLiteral("Conectare la cont"), {90, 94, 150, 26});
    SendPassB = Button(Panel2, QStringLiteral("SendPassB"), QStringLiteral("Trimte-mi parola pe email !"), {250, 94, 200, 26});
    // Offered only after the server has refused the password; see CitesteRaspuns.
    SendPassB->hide();

    Panel1 = Panel(this, QStringLiteral("Panel1"), remote::PanelHeights[1], stack);
    Label(Panel1, QStringLiteral("V-am trimis pe E-mail un cod de verificare!"), 12, 8);
    Label(Panel1, QStringLiteral("Cod de verificare primit pe e-mail"), 12, 36);
    CodConf = dialogkit::NumberField(Panel1, QStringLiteral("CodConf"), 8, 0);
    CodConf->setGeometry(230, 32, 100, 24);
    CheckCodB = Button(Panel1, QStringLiteral("CheckCodB"), QStringLiteral("Verifica Codul din e-mail"), {140, 62, 200, 26});

    Panel4 = Panel(this, QStringLiteral("Panel4"), remote::PanelHeights[2], stack);
    Label(Panel4, QStringLiteral("Contul dvs."), 12, 8);
    Label(Panel4, QStringLiteral("E-mail"), 24, 34);
    Label(Panel4, QStringLiteral("Parola"), 24, 58);
    Label(Panel4, QStringLiteral("Data crearii"), 24, 82);
    EmailL = Label(Panel4, QString(), 120, 34);
    EmailL->setObjectName(QStringLiteral("EmailL"));
    EmailL->setFixedWidth(340);
    PassOkL = Label(Panel4, QStringLiteral("XXXXXXX"), 120, 58);
    PassOkL->setObjectName(QStringLiteral("PassOkL"));
    DataInL = Label(Panel4, QString(), 120, 82);
    DataInL->setObjectName(QStringLiteral("DataInL"));
    DataInL->setFixedWidth(340);
    PassChangeB = Button(Panel4, QStringLiteral("PassChangeB"), QStringLiteral("Schimba Parola"), {330, 100, 130, 26});

    Panel5 = Panel(this, QStringLiteral("Panel5"), remote::PanelHeights[3], stack);
    SaveBut = Button(Panel5, QStringLiteral("SaveBut"), QStringLiteral("Salveaza o copie a datelor"), {90, 16, 300, 40});
    LoadBut = Button(Panel5, QStringLiteral("LoadBut"), QStringLiteral("Incarca o salvare anterioara"), {90, 70, 300, 40});

    Panel6 = Panel(this, QStringLiteral("Panel6"), remote::PanelHeights[4], stack);
    SMDBGrid3 = new QTableView(Panel6);
    SMDBGrid3->setObjectName(QStringLiteral("SMDBGrid3"));
    SMDBGrid3->setGeometry(8, 4, 464, 168);
    SMDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    SMDBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid3->setAlternatingRowColors(true);
    SMDBGrid3->verticalHeader()->hide();
    SMDBGrid3->horizontalHeader()->setStretchLastSection(true);
    S1Model = new QStandardItemModel(0, 3, this);
    S1Model->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Ora"), QStringLiteral("Observatii")});
    SMDBGrid3->setModel(S1Model);
    LoadSB = Button(Panel6, QStringLiteral("LoadSB"), QStringLiteral("Incarca datele in program"), {8, 178, 180, 28});
    DelSB = Button(Panel6, QStringLiteral("DelSB"), QStringLiteral("Sterge salvarea"), {196, 178, 130, 28});
    BackBut = Button(Panel6, QStringLiteral("BackBut"), QStringLiteral("Inapoi"), {372, 178, 100, 28});
    stack->addStretch(1);

    // Not part of the panel mask: ShowProgress alone shows and hides it, below whatever panels are
    // on.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(remote::ProgressHeight);
    Descr = Label(Panel3, QString(), 8, 2);
    Descr->setObjectName(QStringLiteral("Descr"));
    Descr->setFixedWidth(464);
    Bar1 = new QProgressBar(Panel3);
    Bar1->setObjectName(QStringLiteral("Bar1"));
    Bar1->setGeometry(8, 18, 464, 14);
    // A fixed scale of thousandths, so that 64-bit byte counts never have to fit the bar's int
    // range.
    Bar1->setRange(0, 1000);
    Bar1->setTextVisible(false);
    stack->addWidget(Panel3);
    Panel3->hide();

    // Built once and reused by SaveButClick, which empties the field before each showing.
    RemarkBox = new QDialog(this);
    RemarkBox->setObjectName(QStringLiteral("RemarkBox"));
    RemarkBox->setWindowTitle(QStringLiteral("Transmitere salvare"));
    RemarkBox->setModal(true);
    auto *remarkLayout = new QVBoxLayout(RemarkBox);
    remarkLayout->addWidget(new QLabel(QStringLiteral("Observatii"), RemarkBox));
    RemarkEdit = new QLineEdit(RemarkBox);
    RemarkEdit->setMinimumWidth(320);
    remarkLayout->addWidget(RemarkEdit);
    auto *remarkButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, RemarkBox);
    connect(remarkButtons, &QDialogButtonBox::accepted, RemarkBox, &QDialog::accept);
    connect(remarkButtons, &QDialogButtonBox::rejected, RemarkBox, &QDialog::reject);
    remarkLayout->addWidget(remarkButtons);

    connect(LoginB, &QPushButton::clicked, this, &TNetF::LoginBClick);
    connect(CheckCodB, &QPushButton::clicked, this, &TNetF::CheckCodBClick);
    connect(SendPassB, &QPushButton::clicked, this, &TNetF::SendPassBClick);
    connect(PassChangeB, &QPushButton::clicked, this, &TNetF::PassChangeBClick);
    connect(SaveBut, &QPushButton::clicked, this, &TNetF::SaveButClick);
    connect(LoadBut, &QPushButton::clicked, this, &TNetF::LoadButClick);
    connect(BackBut, &QPushButton::clicked, this, &TNetF::BackButClick);
    connect(DelSB, &QPushButton::clicked, this, &TNetF::DelSBClick);
    connect(LoadSB, &QPushButton::clicked, this, &TNetF::LoadSBClick);
    dialogkit::EnterMovesToNextField(this, {Email, Pass, MemoCheck, CodConf});

    Cli1.setAuthorities(remote::BackupAuthorities());
    Cli1.setPingInterval(30000);
    // The waits look at their limit at least this often, events or none.
    wake_ = new QTimer(this);
    wake_->setInterval(100);
    // WaitForMoreEvents sleeps until an event comes, so wake_ has to be running during an
    // exchange; on a silent connection its ticks are what brings this call back. User events are
    // handled here too, which keeps the window alive and lets buttons be clicked in the middle of
    // an exchange.
    Net.pump = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
    // Context and WebServer are read when the address is asked for, not now, so they may be set
    // after construction. Without a Context the address is empty.
    Net.serverAddress = [this] {
        return Context ? remote::FetchServerAddress(WebServer, Context->TempFileName(QStringLiteral("Down"), QStringLiteral(".txt")))
                       : QString();
    };
    Net.onProgress = [this](const QString &text, qint64 position, qint64 maximum) { ShowProgress(text, position, maximum); };
    ArataPanouri(QStringLiteral("100000"));
}

TNetF::~TNetF()
{
    // A dialog created later may have taken over the global pointer, which must then be left
    // alone.
    if (NetF == this)
        NetF = nullptr;
}

// Returns without showing the dialog when there is no register or the service cannot be reached.
// With FileToSend given, a successful login leads straight to the upload of that file; when it is
// empty the user chooses what to do.
void TNetF::Execute(const QString &FileToSend)
{
    if (!Context || !remote::RemoteBackupReachable(WebServer)) {
        ShowNotAvailable(QStringLiteral("Copia datelor la distanta"), NameGender::Feminine);
        return;
    }
    FisierDeTrimis = FileToSend;
    // The dialog object is reused, so what the last run left behind is cleared before the new one.
    // Restored stays readable after the return and becomes true only in LoadSBClick.
    Restored = false;
    CloseS1();
    SendPassB->hide();
    EmailL->clear();
    DataInL->clear();
    CodConf->setText(QStringLiteral("0"));
    remote::RememberedAccount account;
    // A failure to read the remembered account is shown but does not stop the dialog: the account
    // stays empty and the user types it.
    try {
        account = remote::LoadRememberedAccount(Context->SettingsFile(), Context->LocalSettingsFile(),
                                                Secrets ? *Secrets : NoStore);
    } catch (const platform::Error &e) {
        ui::Mesaj(Title, QStringLiteral("\r") + e.message(), TErori::Error, TErori::OK);
    }
    MemoCheck->setChecked(account.remember);
    Email->setText(account.email);
    Pass->setText(account.password);
    if (account.noStore)
        TellNoStore();
    ArataPanouri(QStringLiteral("100000"));
    Email->setFocus();
    exec();
    // Drops the list read during this run, however the dialog was closed.
    CloseS1();
}

// Makes Mask the current panel state, from which Resize later computes the height again when the
// progress strip comes or goes.
void TNetF::ArataPanouri(const QString &Mask)
{
    mask_ = Mask;
    const std::array<bool, 5> shown = remote::PanelsOfMask(Mask);
    // Stacking order, which differs from the numbers in the names: the second flag is for Panel1
    // and the third for Panel4.
    QWidget *panels[5] = {Panel2, Panel1, Panel4, Panel5, Panel6};
    for (int i = 0; i < 5; ++i)
        panels[i]->setVisible(shown[i]);
    // Evaluated again at each panel change, so it follows the Context in use at that time.
    PassChangeB->setEnabled(!ReadOnly());
    // Must come before the centring below, which uses the new height.
    Resize();
    // Centres the window again, since its height changes with the panels. With a screen centre at
    // 960, 540 and a window of 480 by 300, whose own centre is 239, 149, the corner goes to 721,
    // 391.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TNetF::Resize()
{
    setFixedSize(480, remote::WindowHeight(remote::PanelsOfMask(mask_), progress_));
}

// Called by Net during an exchange; an empty text means there is nothing to show and hides the
// strip.
void TNetF::ShowProgress(const QString &text, qint64 position, qint64 maximum)
{
    const bool shown = !text.isEmpty();
    Descr->setText(text);
    // Scales to the bar's thousandths: 512 of 2048 gives 250. An unknown total of 0 gives 0
    // instead of a division by zero, and a position past the total stays at 1000.
    Bar1->setValue(maximum > 0 ? int(std::clamp<qint64>(position * 1000 / maximum, 0, 1000)) : 0);
    // The window is resized only when the strip appears or disappears, not at each progress step.
    if (shown != progress_) {
        progress_ = shown;
        Panel3->setVisible(shown);
        Resize();
    }
}

bool TNetF::ReadOnly() const
{
    // No register counts as read-only, so the handlers that call RefuseReadOnly may use Context
    // after it.
    return !Context || Context->ReadOnlyUser != 0;
}

bool TNetF::RefuseReadOnly()
{
    if (!ReadOnly())
        return false;
    ui::Mesaj(Title, QStringLiteral("Nu aveti dreptul sa va jucati aici!"), TErori::Error, TErori::OK);
    return true;
}

void TNetF::TellNoStore()
{
    if (toldNoStore_)
        return;
    // Set once and not reset by Execute, so this dialog object gives the notice a single time.
    toldNoStore_ = true;
    ui::Mesaj(Title,
              QStringLiteral("\rParola nu poate fi memorata pe acest calculator: nu exista un depozit securizat de parole.\r"
                             "Va trebui sa o scrieti la fiecare conectare."),
              TErori::Information, TErori::OK);
}

QString TNetF::StocFile() const
{
    // Needs a Context. The list handlers reach it after a successful Request, which refuses to run
    // without one.
    return QDir(Context->TempFolder).filePath(QStringLiteral("Stoc.dbf"));
}

// Sends the command lines and files as one exchange and returns the parsed reply, with its
// attachments already written to the temp folder. Errors are shown here, so on nullopt a caller
// has only to stop or add its own consequence. A refused password is not an error at this level:
// the reply comes back with passRefused set.
std::optional<remote::Reply> TNetF::Request(const QStringList &lines, const QStringList &attachments, QWidget *disabled)
{
    // The running timer doubles as the busy mark. A click handled by the pump during an exchange
    // ends here, without a message.
    if (!Context || wake_->isActive()) // one exchange at a time
        return std::nullopt;
    QString replyFile;
    bool ok = false;
    {
        // Lives only in this inner block, so the control is enabled again before any error message
        // is shown.
        std::optional<Disabled> off;
        if (disabled)
            off.emplace(disabled);
        replyFile = Context->TempFileName(QStringLiteral("Primit"), QStringLiteral(".cmd"));
        if (replyFile.isEmpty()) {
            // Uses the same field as a failed exchange, so the one message below serves both
            // cases.
            Net.Eroare = QStringLiteral("Nu pot scrie pe harddisk!");
        } else {
            wake_->start();
            ok = Net.Schimb({lines, attachments}, replyFile);
            wake_->stop();
        }
    }
    if (!ok) {
        if (!replyFile.isEmpty())
            QFile::remove(replyFile);
        ui::Mesaj(QStringLiteral("Transmitere date"), QStringLiteral("\r") + Net.Eroare, TErori::Error, TErori::OK);
        return std::nullopt;
    }
    remote::Reply reply;
    {
        QFile file(replyFile);
        if (file.open(QIODevice::ReadOnly))
            reply = remote::ReadReplyLines(file);
    }
    try {
        // With a refused password nothing is written to the temp folder. Otherwise the files must
        // be in place before the return, because OpenS1 and LoadSBClick read them from there.
        if (!reply.passRefused)
            remote::WriteReplyAttachments(replyFile, reply, Context->TempFolder);
    } catch (const platform::Error &e) {
        QFile::remove(replyFile);
        ui::Mesaj(QStringLiteral("Transmitere date"), QStringLiteral("\r") + e.message(), TErori::Error, TErori::OK);
        return std::nullopt;
    }
    QFile::remove(replyFile);
    return reply;
}

// Applies what every reply may carry: messages, a refused password, the state of the code check
// and the account's date. It chooses no panels; that is left to the handler.
void TNetF::CitesteRaspuns(const remote::Reply &reply)
{
    for (const QString &message : reply.messages)
        ui::Mesaj(QStringLiteral("Mesaj de la Server"), QStringLiteral("\r") + message, TErori::Information, TErori::OK);
    // Returns early, so the code button and the date keep what the last accepted reply gave them.
    if (reply.passRefused) {
        SendPassB->show();
        return;
    }
    // The button's own hidden flag is the record of whether a code is still awaited. isHidden has
    // to be used: isVisible would also be false whenever Panel1 is off, and the state would be
    // lost.
    CheckCodB->setVisible(remote::CodeCheckShown(!CheckCodB->isHidden(), reply));
    if (!reply.dataIn.isEmpty())
        DataInL->setText(reply.dataIn);
}

void TNetF::LoginBClick()
{
    Net.Oprire = false;
    const QString email = dialogkit::CleanField(Email);
    if (!helpers::IsEmail(email)) {
        dialogkit::ShowProblem(QStringLiteral("Email incorect!!"), Email);
        return;
    }
    // Capitals, as the field itself gives, so that the password remembered and the one sent are
    // the same text.
    const QString password = dialogkit::CleanField(Pass).toUpper();
    if (password.isEmpty()) {
        dialogkit::ShowProblem(QStringLiteral("Lipseste parola!!"), Pass);
        return;
    }
    // Done before the server has judged the password. A failure to store it is shown and the login
    // goes on.
    try {
        if (!remote::RememberAccount(Context->SettingsFile(), Context->LocalSettingsFile(), Secrets ? *Secrets : NoStore,
                                     MemoCheck->isChecked(), email, password))
            TellNoStore();
    } catch (const platform::Error &e) {
        ui::Mesaj(Title, QStringLiteral("\r") + e.message(), TErori::Error, TErori::OK);
    }
    // Must precede Request, which passes no credentials of its own. Commune and County are
    // optional; a callback that is not set gives an empty text.
    Net.setLogin(remote::LoginUserName(email),
                 remote::LoginRoom(password, Commune ? Commune() : QString(), County ? County() : QString()));
    const std::optional<remote::Reply> reply = Request({QStringLiteral("/INFO")}, {}, Panel2);
    if (!reply)
        return;
    CodConf->setText(QStringLiteral("0"));
    // Hidden before the reply is read, because CitesteRaspuns shows it again when the password is
    // refused.
    SendPassB->hide();
    CitesteRaspuns(*reply);
    // Depends on CitesteRaspuns having just updated the code button. An empty mask means the login
    // failed, and the login panel stays for another try.
    const QString mask = remote::MaskAfterLogin(*reply, !CheckCodB->isHidden());
    if (mask.isEmpty()) {
        ui::Mesaj(QStringLiteral("Conectare la server"), QStringLiteral("\rParola este incorecta!"), TErori::Error, TErori::OK);
        return;
    }
    EmailL->setText(email);
    ArataPanouri(mask);
    // The whole text is compared, all six characters. A file waiting to be sent goes out only from
    // this state; any other mask first shows its panels to the user.
    if (mask == QLatin1String("001100") && !FisierDeTrimis.isEmpty())
        SaveButClick();
}

void TNetF::CheckCodBClick()
{
    // Returns no value for a text that cannot be a code, and then nothing is sent.
    const std::optional<QString> code = remote::CheckCodeArgument(CodConf->text());
    if (!code) {
        dialogkit::ShowProblem(QStringLiteral("Cod incorect!"), CodConf);
        return;
    }
    const std::optional<remote::Reply> reply =
        Request({QStringLiteral("/CHECKCOD ") + *code, QStringLiteral("/INFO")}, {}, Panel1);
    if (!reply)
        return;
    CitesteRaspuns(*reply);
    // The code was accepted only if CitesteRaspuns has hidden the button; still shown, it means
    // that the server goes on asking for a code.
    if (!CheckCodB->isHidden()) {
        ui::Mesaj(QStringLiteral("Verificare Cod"), QStringLiteral("\rCodul introdus este incorect!"), TErori::Error, TErori::OK);
        return;
    }
    ArataPanouri(QStringLiteral("00110"));
}

void TNetF::SendPassBClick()
{
    // Hidden at once, so a single click asks for one e-mail; a reply that refuses the password
    // brings the button back.
    SendPassB->hide();
    if (const std::optional<remote::Reply> reply = Request({QStringLiteral("/EMAIL_PASS")}, {}, Panel2))
        CitesteRaspuns(*reply);
}

void TNetF::PassChangeBClick()
{
    if (RefuseReadOnly() || !EditPass || !EditPass->Execute())
        return;
    // Cut after SqlSafe, so the limit of 40 holds for the text really sent, whatever that call did
    // to its length.
    const QString password = helpers::SqlSafe(EditPass->PassN->text().toUpper()).left(40);
    if (const std::optional<remote::Reply> reply = Request({QStringLiteral("/SET_PASS ") + password}, {}, PassChangeB))
        CitesteRaspuns(*reply);
}

// Prepares the archive as Srv in the temp folder and uploads it with a remark. The archive is
// either made now by SaveArchive, after asking for a remark, or copied from FisierDeTrimis when
// the dialog was opened to send a file.
void TNetF::SaveButClick()
{
    if (!Context)
        return;
    const QString srv = QDir(Context->TempFolder).filePath(QStringLiteral("Srv"));
    const auto notMade = [] {
        ui::Mesaj(QStringLiteral("Salvare pe server"), QStringLiteral("\rSalvarea nu s-a facut!"), TErori::Error, TErori::OK);
    };
    // An old Srv must go first: QFile::copy does not overwrite, and an archive left from an
    // earlier save must not be sent as the new one.
    if (QFile::exists(srv) && !QFile::remove(srv)) {
        notMade();
        return;
    }
    QString remark;
    if (FisierDeTrimis.isEmpty()) {
        RemarkEdit->clear();
        RemarkEdit->setFocus();
        // The upload goes on whichever button closes the box; a cancelled box gives no remark.
        const QString typed = RemarkBox->exec() == QDialog::Accepted ? RemarkEdit->text() : QString();
        remark = remote::UploadRemark(typed);
        // Stays false when SaveArchive raises or reports failure; both end with the same message,
        // as does a missing callback.
        bool made = false;
        QDir().mkpath(Context->TempFolder);
        if (!SaveArchive || !ui::RunShowingError([&] { made = SaveArchive(srv); }) || !made) {
            notMade();
            return;
        }
    } else {
        remark = QStringLiteral("Salvare la inchiderea programului.");
        QDir().mkpath(Context->TempFolder);
        if (!QFile::copy(FisierDeTrimis, srv)) {
            notMade();
            return;
        }
    }
    const std::optional<remote::Reply> reply = Request({QStringLiteral("/PUT_FILE ") + remark}, {srv}, nullptr);
    if (!reply) {
        notMade();
        return;
    }
    CitesteRaspuns(*reply);
    // With a file given, the upload was the whole purpose, so the dialog closes. Srv then stays
    // until the next save removes it.
    if (!FisierDeTrimis.isEmpty()) {
        accept();
        return;
    }
    QFile::remove(srv);
}

void TNetF::LoadButClick()
{
    // The whole window is disabled during the exchange. Children switched off on their own, such
    // as DelSB, stay off when it is enabled again.
    const std::optional<remote::Reply> reply = Request({QStringLiteral("/GET_STOC")}, {}, this);
    if (!reply)
        return;
    CitesteRaspuns(*reply);
    // Request has already written the list file that OpenS1 reads. If it cannot be read, the
    // present panels stay.
    if (OpenS1())
        ArataPanouri(QStringLiteral("00101"));
}

bool TNetF::OpenS1()
{
    // Emptied first, so rows are not doubled when the list is read again, and a failed read leaves
    // an empty list with both buttons off.
    CloseS1();
    try {
        S1 = remote::ReadSavesList(StocFile());
    } catch (const platform::Error &e) {
        ui::Mesaj(QStringLiteral("Lista salvarilor"),
                  QStringLiteral("\rLista salvarilor de pe server nu poate fi citita!\r") + e.message(), TErori::Error,
                  TErori::OK);
        return false;
    }
    // Row n of the grid must remain entry n of S1, because ChosenSave finds the id by row number.
    // Sorting or filtering the model alone would make the buttons act on another copy.
    for (const remote::SavedCopy &copy : S1)
        S1Model->appendRow({new QStandardItem(remote::DayCountDate(copy.dayCount)),
                            new QStandardItem(remote::DayCountTime(copy.dayCount)), new QStandardItem(copy.remark)});
    if (!S1.isEmpty())
        SMDBGrid3->selectRow(0);
    // S1AfterOpen: nothing to load or delete in an empty list.
    const bool rows = !S1.isEmpty();
    DelSB->setEnabled(rows && !ReadOnly());
    LoadSB->setEnabled(rows && !ReadOnly());
    return true;
}

void TNetF::CloseS1()
{
    S1.clear();
    S1Model->removeRows(0, S1Model->rowCount());
    DelSB->setEnabled(false);
    LoadSB->setEnabled(false);
}

std::optional<qint64> TNetF::ChosenSave() const
{
    const QModelIndex current = SMDBGrid3->currentIndex();
    // An empty list has no valid current index; the second test keeps the row inside S1.
    if (!current.isValid() || current.row() >= S1.size())
        return std::nullopt;
    return S1[current.row()].id;
}

void TNetF::BackButClick()
{
    CloseS1();
    // The list file goes as well; LoadButClick asks the server for a new one.
    if (Context)
        QFile::remove(StocFile());
    ArataPanouri(QStringLiteral("00110"));
}

void TNetF::DelSBClick()
{
    if (RefuseReadOnly())
        return;
    // The id is taken before the question and the exchange, so a later change of the selection
    // cannot alter which copy is deleted.
    const std::optional<qint64> id = ChosenSave();
    if (!id
        || ui::Mesaj(QStringLiteral("Stergere Salvare"), QStringLiteral("\rDoriti sa stergeti salvarea selectata?"),
                     TErori::Warning, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    const std::optional<remote::Reply> reply = Request({QStringLiteral("/DEL %1").arg(*id)}, {}, this);
    if (!reply)
        return;
    CitesteRaspuns(*reply);
    // The entry is taken out of the local list file and the grid is filled from it again, with no
    // second request to the server.
    if (!ui::RunShowingError([&] { remote::DeleteSavedCopy(StocFile(), *id); }))
        return;
    // Painting is held back while the rows are removed and added, so the grid does not flicker.
    SMDBGrid3->setUpdatesEnabled(false);
    const bool open = OpenS1();
    SMDBGrid3->setUpdatesEnabled(true);
    // OpenS1 has selected the first row; after a deletion the selection goes to the last one.
    if (open && !S1.isEmpty())
        SMDBGrid3->selectRow(S1.size() - 1);
}

void TNetF::LoadSBClick()
{
    if (RefuseReadOnly())
        return;
    const std::optional<qint64> id = ChosenSave();
    if (!id
        || ui::Mesaj(QStringLiteral("Incarcare date"), QStringLiteral("\rDoriti sa inlocuim datele cu cele din Salvarea selectata?"),
                     TErori::Warning, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    // The copy is looked for in the temp folder under its bare id: for id 37 the command is
    // /GET_FILE 37 and the file read afterwards is 37.
    const std::optional<remote::Reply> reply = Request({QStringLiteral("/GET_FILE %1").arg(*id)}, {}, this);
    if (!reply)
        return;
    CitesteRaspuns(*reply);
    // From here on the list is empty, whether the restore succeeds or not; choosing another copy
    // takes a return with Inapoi and a new request.
    CloseS1();
    QFile::remove(StocFile());
    // The restore says itself when the file is no archive; the data stay as they were.
    if (RestoreArchive && RestoreArchive(QDir(Context->TempFolder).filePath(QString::number(*id)))) {
        Restored = true;
        accept(); // the program ends, so that the restored data are used at the next start
    }
}

// Accepting, rejecting and closing the window all pass through here, so this one place covers
// every way out.
void TNetF::done(int result)
{
    // Stops the exchange that may still be waiting in Request further up the call stack, before
    // the dialog is closed.
    Net.Stop();
    QDialog::done(result);
}
