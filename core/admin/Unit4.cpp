// TForm4, the administration window "Administrare program".
#include "core/admin/Unit4.h"

#include "core/startup/Unit1.h"
#include "core/admin/AdminCodes.h"
#include "core/admin/AdminFolders.h"
#include "core/admin/Unit5.h"
#include "core/settings/MachineSettings.h"
#include "core/settings/RegisterSettings.h"
#include "core/siruta/SirutaU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "platform/base/Error.h"
#include "platform/shell/FolderIdentity.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

// Set at the end of the constructor and cleared by the destructor, so it is null whenever no
// window has been built.
TForm4 *Form4 = nullptr;

namespace {

namespace kvx = settings::kvx;
namespace halmexset = settings::halmexset;

using ui::Mesaj;

// The label's caption is itself the record of the folder. "-" and "  -" both trim to one character
// and so come back as an empty path.
QString folderOf(const QLabel *label)
{
    const QString caption = label->text().trimmed();
    return admin::IsFolderSet(caption) ? caption : QString();
}

// Closes the code list on every way out of the scope that opened it.
class OpenCodeList {
public:
    explicit OpenCodeList(TSirutaF &codes)
        : codes_(codes)
    {
        // The destructor does not run for an object whose constructor throws, so the list has to
        // be closed by hand before the error travels on.
        try {
            codes_.OpenCodes();
        } catch (...) {
            codes_.CloseCodes(); // a list that failed half-way is closed too
            throw;
        }
    }
    ~OpenCodeList() { codes_.CloseCodes(); }
    // A copy would close the same list a second time.
    OpenCodeList(const OpenCodeList &) = delete;
    OpenCodeList &operator=(const OpenCodeList &) = delete;

private:
    TSirutaF &codes_;
};

} // namespace

// One row of the code list as trimmed text. tipLoc is still the type letter here; applyCodeRow
// turns it into an index.
struct TForm4::CodeRow {
    QString judet;
    QString tipLoc;
    QString uat;
    QString suat;
};

namespace {

// The row of the open code list whose field holds code, when there is one.
bool findCode(TSirutaF &codes, const QString &field, const QString &code, auto &row)
{
    // A blank code never reaches locate. The fields below are read from the row locate found, so
    // they must come after it; on false, row is left untouched.
    if (code.trimmed().isEmpty() || !codes.Sx.locate(field, code.trimmed()))
        return false;
    row.judet = codes.Sx.value(QStringLiteral("JUDET")).toString().trimmed();
    row.tipLoc = codes.Sx.value(QStringLiteral("TIPLOC")).toString().trimmed();
    row.uat = codes.Sx.value(QStringLiteral("UAT")).toString().trimmed();
    row.suat = codes.Sx.value(QStringLiteral("SUAT")).toString().trimmed();
    return true;
}

} // namespace

// Reads no settings: the widgets keep the texts given in buildWindow until LoadSettings runs,
// which needs Form1.
TForm4::TForm4(QWidget *parent)
    : QDialog(parent, ui::FixedDialogFlags)
    , DefaultFolderRoots(admin::DefaultFolderRoots())
{
    buildWindow();
    // Set only after buildWindow, so code that goes through Form4 finds all the widgets in place.
    Form4 = this;
}

TForm4::~TForm4()
{
    // If another window has taken over the pointer meanwhile, it must stay.
    if (Form4 == this)
        Form4 = nullptr;
}

// Places every widget at fixed coordinates in a window of fixed size. Each one has this window or
// GroupBox1 as its parent, so Qt deletes them and the destructor need not.
void TForm4::buildWindow()
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Administrare program"));
    setFixedSize(560, 560);

    const auto label = [this](const QString &name, const QString &text, int x, int y, int w) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 22);
        return l;
    };
    const auto edit = [this](const QString &name, int y) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(150, y, 390, 24);
        // Sends the field's key presses through eventFilter, where Enter moves on to the next
        // field.
        e->installEventFilter(this);
        return e;
    };
    const auto button = [this](const QString &name, const QString &text, const QString &hint, int x, int y, int w) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setGeometry(x, y, w, 24);
        // In a QDialog a push button is auto-default unless told otherwise, and Enter could then
        // click it.
        b->setAutoDefault(false);
        return b;
    };
    const auto combo = [this](const QString &name, const QStringList &items, int y) {
        auto *c = new QComboBox(this);
        c->setObjectName(name);
        c->addItems(items);
        c->setGeometry(150, y, 390, 24);
        // Not open to the user: the selection comes from the stored settings, from a row of the
        // code list or from SaveUatIdentity.
        c->setEnabled(false);
        c->installEventFilter(this);
        return c;
    };
    const auto check = [this](const QString &name, const QString &text, const QString &hint, int y) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(name);
        c->setToolTip(hint);
        c->setGeometry(16, y, 524, 22);
        return c;
    };

    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Judetul"), 16, 12, 130);
    JudetC = combo(QStringLiteral("JudetC"), admin::CountyNames(), 12);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("U.A.T."), 16, 44, 130);
    ComunaE = edit(QStringLiteral("ComunaE"), 44);
    // Filled the same way as the two combos, so name, county and kind stay those of one UAT.
    ComunaE->setEnabled(false);
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("Tip localitate"), 16, 76, 130);
    TipLocC = combo(QStringLiteral("TipLocC"), admin::LocalityKinds(), 76);
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("SIRUTA U.A.T."), 16, 108, 130);
    // This label's text is where the chosen UAT code is kept; saving, checking and refreshOptions
    // all read it back from here.
    Siruta = label(QStringLiteral("Siruta"), QStringLiteral("SIRUTA U.A.T."), 150, 108, 250);
    SirSearch = button(QStringLiteral("SirSearch"), QStringLiteral("Alege  "), QStringLiteral("Cauta codul Siruta."), 420, 107, 120);
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("Cod fiscal"), 16, 140, 130);
    CFE = edit(QStringLiteral("CFE"), 140);
    Label6 = label(QStringLiteral("Label6"), QStringLiteral("Primar"), 16, 172, 130);
    PrimarE = edit(QStringLiteral("PrimarE"), 172);
    Label7 = label(QStringLiteral("Label7"), QStringLiteral("Secretar general"), 16, 204, 130);
    SecretarE = edit(QStringLiteral("SecretarE"), 204);

    Indexare = check(QStringLiteral("Indexare"), QStringLiteral("Indexare tabele (creste viteza la lucru in retea)"),
                     QStringLiteral("Bifati casuta daca doriti cresterea vitezei de lucru."), 240);
    CuOffice = check(QStringLiteral("CuOffice"), QStringLiteral("Adeverintele se deschid cu Office 2019"), QString(), 264);
    SatuMare = check(QStringLiteral("SatuMare"), QStringLiteral("Listare pozitie cu Cap.2b) in fomat Satu-Mare"), QString(), 288);

    GroupBox1 = new QGroupBox(QStringLiteral(" Schimbare parola  "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 318, 524, 92);
    Label8 = new QLabel(QStringLiteral("Parola noua"), GroupBox1);
    Label8->setGeometry(12, 24, 100, 22);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(112, 24, 220, 24);
    Label9 = new QLabel(QStringLiteral("Inca odata"), GroupBox1);
    Label9->setGeometry(12, 56, 100, 22);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(112, 56, 220, 24);
    for (QLineEdit *password : {Edit1, Edit2}) {
        password->setEchoMode(QLineEdit::Password);
        password->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'
        // Both fields have the same limit, so a long password is cut alike in each and MemoPass
        // compares equal texts.
        password->setMaxLength(32);
        password->installEventFilter(this);
    }
    MemoPassB = new QPushButton(QStringLiteral("&Schimba parola"), GroupBox1);
    MemoPassB->setObjectName(QStringLiteral("MemoPassB"));
    MemoPassB->setGeometry(352, 40, 156, 26);
    MemoPassB->setAutoDefault(false);

    Label10 = label(QStringLiteral("Label10"), QStringLiteral("Cale Server :"), 16, 422, 120);
    // The three folder labels start with the caption that folderOf reads as no folder.
    CaleServer = label(QStringLiteral("CaleServer"), admin::NoFolderCaption(), 136, 422, 300);
    ModiCaleB = button(QStringLiteral("ModiCaleB"), QStringLiteral("..."), QStringLiteral("Modificare cale server."), 444, 421, 44);
    DelCaleB = button(QStringLiteral("DelCaleB"), QStringLiteral("X"), QStringLiteral("Stergere cale server. Lucru local."), 496, 421, 44);
    Label11 = label(QStringLiteral("Label11"), QStringLiteral("Cale Salvari :"), 16, 452, 120);
    CaleSalvari = label(QStringLiteral("CaleSalvari"), admin::NoFolderCaption(), 136, 452, 300);
    ModiSaveB = button(QStringLiteral("ModiSaveB"), QStringLiteral("..."), QStringLiteral("Modificare cale salvari automate."), 444, 451, 44);
    DelSaveB = button(QStringLiteral("DelSaveB"), QStringLiteral("X"), QStringLiteral("Stergere cale salvari automate."), 496, 451, 44);
    Label12 = label(QStringLiteral("Label12"), QStringLiteral("Cale Adeverinte :"), 16, 482, 120);
    CaleAdev = label(QStringLiteral("CaleAdev"), admin::NoFolderCaption(), 136, 482, 300);
    ModiAdevB = button(QStringLiteral("ModiAdevB"), QStringLiteral("..."), QString(), 444, 481, 44);
    DelAdevB = button(QStringLiteral("DelAdevB"), QStringLiteral("X"), QString(), 496, 481, 44);

    SaveBut = button(QStringLiteral("SaveBut"), QStringLiteral("&Memoreaza"), QString(), 150, 520, 120);
    CloseBut = button(QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QString(), 290, 520, 120);

    connect(SaveBut, &QPushButton::clicked, this, &TForm4::SaveButClick);
    // reject leaves kept_ false, which makes ExecuteAdministration reload the stored values over
    // whatever was typed.
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(SirSearch, &QPushButton::clicked, this, &TForm4::SirSearchClick);
    connect(MemoPassB, &QPushButton::clicked, this, &TForm4::MemoPass);
    connect(ModiCaleB, &QPushButton::clicked, this, &TForm4::ModiCaleBClick);
    connect(DelCaleB, &QPushButton::clicked, this, &TForm4::DelCaleBClick);
    connect(ModiSaveB, &QPushButton::clicked, this, &TForm4::ModiSaveBClick);
    connect(DelSaveB, &QPushButton::clicked, this, &TForm4::DelSaveBClick);
    connect(ModiAdevB, &QPushButton::clicked, this, &TForm4::ModiAdevBClick);
    connect(DelAdevB, &QPushButton::clicked, this, &TForm4::DelAdevBClick);
}

// Makes Enter walk through the fields: from Edit1 to Edit2, from Edit2 into the password change,
// and from any other watched widget to the next in the focus chain. Other keys keep their usual
// handling.
bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Edit1)
                Edit2->setFocus();
            else if (watched == Edit2)
                MemoPass();
            else
                focusNextChild();
            // Swallows the key, so neither the field nor the dialog acts on the same Enter again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Settings ----

void TForm4::loadFolder(QLabel *label, const QString &key, const QString &defaultName)
{
    // Any stored text is shown as it is, including the "-" that switchOffFolder writes, so a
    // folder switched off stays off. Only an empty value leads to a default folder being made.
    const QString stored = Form1->ReadMachineSetting(key);
    if (!stored.isEmpty()) {
        label->setText(stored);
        return;
    }
    const QString made = admin::CreateDefaultFolder(DefaultFolderRoots, defaultName);
    if (made.isEmpty()) {
        // Nothing is stored in this case, so the next load tries the default roots again.
        label->setText(admin::NoFolderCaption());
        return;
    }
    // Stored before it is shown: if the write throws, the label keeps its earlier caption.
    Form1->WriteMachineSetting(key, made);
    label->setText(made);
}

// Fills the widgets from the two settings files and then the options from the widgets. It also
// serves as the undo of a cancelled window. Without Form1 there are no files to read and nothing
// changes.
void TForm4::LoadSettings()
{
    if (!Form1)
        return;
    loadFolder(CaleSalvari, kvx::CaleSalvari, QStringLiteral("Salvari_RA"));
    loadFolder(CaleAdev, kvx::CaleAdev, QStringLiteral("Adeverinte_RA"));
    // Unlike the other two folders, the server folder gets no default: an empty value simply means
    // none.
    const QString server = kvx::ReadServerFolder(Form1->MachineSettingsFile());
    CaleServer->setText(server.isEmpty() ? admin::NoFolderCaption() : server);

    const halmexset::ConstSection stored = halmexset::ReadConst(Form1->SettingsFile());
    TipLocC->setCurrentIndex(stored.localityKind);
    JudetC->setCurrentIndex(stored.county);
    ComunaE->setText(stored.commune);
    CFE->setText(stored.fiscalCode);
    PrimarE->setText(stored.mayor);
    SecretarE->setText(stored.secretary);
    Siruta->setText(stored.siruta);

    Indexare->setChecked(stored.indexare);
    CuOffice->setChecked(stored.cuOffice);
    SatuMare->setChecked(stored.satuMare);
    // The state SaveSettings compares with to tell whether the index option was switched.
    indexareLoaded_ = Indexare->isChecked();
    // Must come last, since it copies what the widgets show at that moment.
    refreshOptions();
}

// Writes what the widgets hold, then refreshes the options, then brings the table indexes in line.
// The folders are not part of this: their buttons store them at once. Errors go to the caller.
void TForm4::SaveSettings()
{
    if (!Form1)
        return;
    halmexset::ConstSection values;
    values.localityKind = TipLocC->currentIndex();
    values.county = JudetC->currentIndex();
    // The four free texts pass through SqlSafe before being stored; the code is taken from its
    // label unchanged.
    values.commune = TForm1::SqlSafe(ComunaE->text());
    values.fiscalCode = TForm1::SqlSafe(CFE->text());
    values.mayor = TForm1::SqlSafe(PrimarE->text());
    values.secretary = TForm1::SqlSafe(SecretarE->text());
    values.siruta = Siruta->text();
    values.indexare = Indexare->isChecked();
    values.cuOffice = CuOffice->isChecked();
    values.satuMare = SatuMare->isChecked();
    halmexset::WriteIdentityAndOptions(Form1->SettingsFile(), values);
    refreshOptions();
    // Indexes are touched only when the option has changed since the last load or save. Loaded off
    // and now ticked means a rebuild; saving again without a change does nothing.
    if (Indexare->isChecked() != indexareLoaded_) {
        if (Indexare->isChecked())
            Form1->RebuildIndexes();
        else
            Form1->DropIndexes();
        // Updated only after the index work, so if that throws, the next save sees the difference
        // and tries again.
        indexareLoaded_ = Indexare->isChecked();
    }
}

// Puts the new values into the widgets first, because SaveSettings reads only from there. All the
// other fields are therefore saved along with them as they stand.
void TForm4::SaveUatIdentity(int localityKind, const QString &commune)
{
    TipLocC->setCurrentIndex(localityKind);
    ComunaE->setText(commune);
    SaveSettings();
}

// Copies in one direction, from widgets to options_, so it has to be called after a widget is
// changed by code. It writes no file.
void TForm4::refreshOptions()
{
    admin::CommuneIdentity &id = options_.identity;
    id.countyIndex = JudetC->currentIndex();
    id.county = JudetC->currentText();
    id.commune = ComunaE->text();
    id.localityKind = TipLocC->currentIndex();
    id.localityKindName = TipLocC->currentText();
    id.siruta = Siruta->text();
    id.fiscalCode = CFE->text();
    id.mayor = PrimarE->text();
    id.secretary = SecretarE->text();
    options_.indexare = Indexare->isChecked();
    options_.cuOffice = CuOffice->isChecked();
    options_.satuMare = SatuMare->isChecked();
    // Through folderOf, so readers get an empty string rather than the "-" caption.
    options_.saveFolder = folderOf(CaleSalvari);
    options_.certificatesFolder = folderOf(CaleAdev);
    options_.serverFolder = folderOf(CaleServer);
}

// Changes only the caption and the option; the callers here store the setting before they call it.
void TForm4::ShowServerFolder(const QString &folder)
{
    // The padded dash still counts as no folder: trimmed it has length 1, below the 2 that
    // IsFolderSet asks for.
    CaleServer->setText(folder.isEmpty() ? QStringLiteral("  -") : folder);
    options_.serverFolder = folderOf(CaleServer);
}

// Runs the window modally and decides afterwards what becomes of the edits. The password fields
// are emptied first, so nothing typed at an earlier opening is left in them.
void TForm4::ExecuteAdministration()
{
    Edit1->clear();
    Edit2->clear();
    // Has to be reset before exec: SaveButClick sets it during the loop, and a value left from an
    // earlier run would turn a cancel into a save.
    kept_ = false;
    // Centres the window. For a free area of 1920 x 1040 at the origin the centre is (959, 519);
    // less the window's own (279, 279) this gives (680, 240).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    CFE->setFocus();
    exec();
    // Saving waits until exec has returned. On a cancel, reloading brings both the widgets and the
    // options back to the stored values.
    ui::RunShowingError([this] {
        if (kept_)
            SaveSettings();
        else
            LoadSettings();
    });
}

// ---- SIRUTA code ----

void TForm4::ConnectSirutaPicker(TSirutaF &picker)
{
    // The picker may outlive this window. The QPointer turns null when the window is deleted, and
    // the callbacks then answer with an empty text.
    const QPointer<TForm4> self(this);
    // The callbacks read the widgets when they are called, so the picker gets the current county
    // and UAT, not those of the moment of connecting.
    picker.AdminCounty = [self] { return self ? self->JudetC->currentText() : QString(); };
    picker.AdminUat = [self] { return self ? self->ComunaE->text() : QString(); };
}

// Takes kind, name and county from one row, which keeps the three consistent. The Siruta label is
// not touched: SirSearchClick sets it itself, and in CheckSiruta it already holds the code
// searched for.
void TForm4::applyCodeRow(const CodeRow &row)
{
    TipLocC->setCurrentIndex(admin::LocalityKindIndex(row.tipLoc));
    ComunaE->setText(row.uat.toUpper());
    TForm1::SelectComboText(JudetC, row.judet);
}

// Accepts the window only when the shown code is a UAT code of the list. The settings themselves
// are written later, by ExecuteAdministration.
void TForm4::SaveButClick()
{
    // Keeps a second click out while the list is searched; each way out below enables the button
    // again.
    SaveBut->setEnabled(false);
    // Two results are kept apart: looked is false when an error stopped the search and was shown,
    // found is false when the search ran without a match.
    bool found = false;
    const bool looked = ui::RunShowingError([this, &found] {
        if (SirutaF) {
            OpenCodeList open(*SirutaF);
            CodeRow row;
            // A text of up to 3 characters is not searched for at all. The row is filled but not
            // applied, so saving here does not alter the shown name, kind or county.
            found = Siruta->text().size() > 3 && findCode(*SirutaF, QStringLiteral("SUAT"), Siruta->text(), row);
        }
    });
    if (!looked) {
        SaveBut->setEnabled(true);
        return;
    }
    if (found) {
        // Set before accept, because ExecuteAdministration reads it as soon as the modal loop
        // ends.
        kept_ = true;
        accept();
    } else if (Form1) {
        Form1->ShowProblem(QStringLiteral("Alegeti un cod SIRUTA!"), SirSearch);
    }
    SaveBut->setEnabled(true);
}

// Lets the user pick a locality and takes over the UAT it belongs to. Only the widgets change; the
// choice is stored when the window is saved.
void TForm4::SirSearchClick()
{
    if (!SirutaF)
        return;
    ui::RunShowingError([this] {
        // Connected before ChooseCode, so the picker can ask for the current county and UAT while
        // it is open.
        ConnectSirutaPicker(*SirutaF);
        const QString locality = SirutaF->ChooseCode(Siruta->text());
        // No code came back, so the fields keep their values.
        if (locality.isEmpty())
            return;
        OpenCodeList open(*SirutaF);
        CodeRow row;
        // The picker returns a locality's code, so the search is by SLOC here, while the saved
        // code is searched by SUAT elsewhere. Without a match nothing changes.
        if (findCode(*SirutaF, QStringLiteral("SLOC"), locality, row)) {
            Siruta->setText(row.suat); // the UAT's code, not the locality's
            applyCodeRow(row);
        }
    });
}

// Tells whether the register may go on with the code in the window. When the code is too short or
// not in the list, the user gets a message and the administration window, and the answer is still
// false.
bool TForm4::CheckSiruta()
{
    // A read-only user passes without any check, and so without the save further down.
    if (Form1 && Form1->Context.ReadOnlyUser == 1)
        return true;
    // The register opens only after a log-in, when the administration button is so captioned.
    if (Siruta->text().size() <= 3) {
        Mesaj(QStringLiteral("Problema"),
            QStringLiteral("Nu ati completat codul SIRUTA la Administrare!\rCompletati-o si mai discutam!"),
            TErori::Error, TErori::OK);
        ExecuteAdministration();
        // False even if the user has just entered a good code; the caller has to ask again for it
        // to be checked.
        return false;
    }
    bool found = false;
    const bool looked = ui::RunShowingError([this, &found] {
        if (SirutaF) {
            OpenCodeList open(*SirutaF);
            CodeRow row;
            found = findCode(*SirutaF, QStringLiteral("SUAT"), Siruta->text(), row);
            if (found) {
                // A good code also refreshes name, kind and county from the list and stores them,
                // so stored texts follow the list. If that save throws, looked is false and so is
                // the answer.
                applyCodeRow(row);
                SaveSettings();
            }
        }
    });
    if (!looked)
        return false;
    if (found)
        return true;
    Mesaj(QStringLiteral("Problema"),
        QStringLiteral("\rCodul SIRUTA este incorect!\rAlegeti SIRUTA U.A.T. de la butonul Alege !"),
        TErori::Error, TErori::OK);
    ExecuteAdministration();
    return false;
}

// ---- Folders ----

void TForm4::ModiCaleBClick()
{
    // The order is choose, check, store, show, then end the program. A refusal or error at any
    // step leaves the stored server folder as it was.
    QString folder;
    if (!Form1 || !Form1->SelectFolder(folder))
        return;
    // Brought to one spelling before it is compared, stored and shown.
    folder = QDir::toNativeSeparators(shell::WithoutTrailingSeparator(folder));
    // Refuses both the data folder in use and the local one, since neither would be a change to a
    // server.
    if (shell::SameFolder(folder, Form1->Context.DataFolder) || shell::SameFolder(folder, Form1->Context.LocalDataFolder)) {
        Mesaj(QStringLiteral("Selectare Cale Server"), QStringLiteral("\rAcesta este directorul local cu date!"),
            TErori::Error, TErori::OK);
        return;
    }
    // One absent table is enough to refuse the folder.
    if (!admin::MissingTables(folder).isEmpty()) {
        Mesaj(QStringLiteral("Conectare server"),
            QStringLiteral("Baza de date ") + folder + QStringLiteral("\rNU este corecta!\rVerificati ce-ati ales!"),
            TErori::Error, TErori::OK);
        return;
    }
    // A failed write ends here, before the caption changes or the program is asked to close.
    if (!ui::RunShowingError([&] { Form1->WriteMachineSetting(kvx::Server, folder); }))
        return;
    ShowServerFolder(folder);
    Mesaj(QStringLiteral("Conectat la server"), QStringLiteral("Conectarea la server a reusit!\rPorniti programul din nou !"),
        TErori::Information, TErori::OK);
    // Closes the window as cancelled, so other unsaved edits are dropped. The modal loop ends only
    // after this method returns, so the signal below is emitted first.
    reject();
    Q_EMIT EndProgramRequested();
}

void TForm4::DelCaleBClick()
{
    if (!Form1)
        return;
    // Checked first, so the user is not asked to confirm a removal when there is no server folder.
    if (!admin::IsFolderSet(CaleServer->text())) {
        Form1->ShowProblem(QStringLiteral("Nu aveti ce sterge."), CaleServer);
        return;
    }
    // Only an explicit yes goes on; any other result counts as no.
    if (Mesaj(QStringLiteral("Stergere cale server"), QStringLiteral("Doriti sa va deconectati de la server?"),
            TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    // An empty value is enough here, unlike in switchOffFolder, because no default folder is ever
    // made for the server.
    if (!ui::RunShowingError([&] { Form1->WriteMachineSetting(kvx::Server, QString()); }))
        return;
    ShowServerFolder(QString());
    Mesaj(QStringLiteral("Deconectat de la server"), QStringLiteral("Sunteti deconectat de la server!\rPorniti programul din nou !"),
        TErori::Information, TErori::OK);
    reject();
    Q_EMIT EndProgramRequested();
}

// Shared by the save and certificates folders. It uses Form1 unchecked, so callers must test it
// first. The choice is stored at once and does not depend on the window being saved later.
void TForm4::pickWritableFolder(QLabel *label, const QString &key, const QString &errorTitle,
                                const QString &infoTitle, const QString &infoText)
{
    QString folder;
    if (!Form1->SelectFolder(folder))
        return;
    folder = QDir::toNativeSeparators(shell::WithoutTrailingSeparator(folder));
    // Tested before storing, so a folder that takes no new file never replaces one that does.
    if (!admin::CanWriteIn(folder)) {
        Mesaj(errorTitle,
            QStringLiteral("\rNu pot scrie in ") + folder + QStringLiteral(" !\rAlegeti alta cale, unde sa pot scrie!"),
            TErori::Error, TErori::OK);
        return;
    }
    if (!ui::RunShowingError([&] { Form1->WriteMachineSetting(key, folder); }))
        return;
    // The caption has to change before refreshOptions, which reads the folder from it.
    label->setText(folder);
    refreshOptions();
    Mesaj(infoTitle, infoText + folder + QStringLiteral("."), TErori::Information, TErori::OK);
}

// The counterpart of pickWritableFolder, with the same need for a tested Form1. The folder on disk
// and its files are left alone; only the setting changes.
void TForm4::switchOffFolder(QLabel *label, const QString &key, const QString &hint, const QString &question,
                             const QString &questionTitle, const QString &infoTitle, const QString &infoText)
{
    if (!admin::IsFolderSet(label->text())) {
        Form1->ShowProblem(hint, label);
        return;
    }
    if (Mesaj(questionTitle, question, TErori::Confirmation, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    // Stores "-" and not an empty text: loadFolder takes an empty value as never set and would
    // make the default folder again.
    if (!ui::RunShowingError([&] { Form1->WriteMachineSetting(key, admin::NoFolderCaption()); }))
        return;
    label->setText(admin::NoFolderCaption());
    refreshOptions();
    Mesaj(infoTitle, infoText, TErori::Information, TErori::OK);
}

void TForm4::ModiSaveBClick()
{
    if (!Form1)
        return;
    // The two folders are the same only when this machine works on its own data; one connected to
    // a server is refused.
    if (!shell::SameFolder(Form1->Context.DataFolder, Form1->Context.LocalDataFolder)) {
        Mesaj(QStringLiteral("Salvare Automata"), QStringLiteral("Numai Serverul poate salva automat!"),
            TErori::Error, TErori::OK);
        return;
    }
    pickWritableFolder(CaleSalvari, kvx::CaleSalvari, QStringLiteral("Stabilire Cale Salvari"),
                       QStringLiteral("Salvari automate"), QStringLiteral("\rCalea pentru Salvari Automate este acum \r"));
}

// Not limited to the machine with the data: automatic saving can be switched off while connected
// to a server too.
void TForm4::DelSaveBClick()
{
    if (!Form1)
        return;
    switchOffFolder(CaleSalvari, kvx::CaleSalvari, QStringLiteral("Salvarea automata este deja dezactivata."),
                    QStringLiteral("Doriti sa dezactivati salvarea automata?"), QStringLiteral("Stergere cale salvari"),
                    QStringLiteral("Salvare Automata"), QStringLiteral("Salvarea automata a fost dezactivata!"));
}

void TForm4::ModiAdevBClick()
{
    if (!Form1)
        return;
    // No server condition as for the save folder, so each machine can have its own certificates
    // folder.
    pickWritableFolder(CaleAdev, kvx::CaleAdev, QStringLiteral("Stabilire Cale Adeverinte"),
                       QStringLiteral("Cale Adeverinte"), QStringLiteral("\rCalea pentru Adeverinte este acum \r"));
}

void TForm4::DelAdevBClick()
{
    if (!Form1)
        return;
    switchOffFolder(CaleAdev, kvx::CaleAdev, QStringLiteral("Calea Adeverintelor este deja dezactivata."),
                    QStringLiteral("\rDoriti sa stergeti Calea Adeverintelor?"), QStringLiteral("Stergere Cale Adeverinte"),
                    QStringLiteral("Cale Adeverinte"), QStringLiteral("\rAdeverintele nu se mai salveaza!"));
}

// ---- Administrator password ----

QString TForm4::CodeazaStr(const QString &Text)
{
    // Gives only the old form; new passwords are stored through HashPassword.
    return admin::LegacyTransform(Text);
}

// Changes or removes the administrator password at once, whether or not the window is saved
// afterwards. Two empty fields also count as equal and lead to the question about removing it.
void TForm4::MemoPass()
{
    if (!Form1)
        return;
    const QString first = Edit1->text();
    if (first != Edit2->text()) {
        Mesaj(QStringLiteral("Eroare la completare"), QStringLiteral("Nu ati scris parola noua la fel in cele doua casute !"),
            TErori::Error, TErori::OK); // the error kind sounds the beep
        return;
    }
    ui::RunShowingError([this, &first] {
        if (!first.isEmpty()) {
            QString stored;
            {
                // The inner block ends the wait cursor before the message appears.
                ui::WaitCursor wait;
                stored = admin::HashPassword(first, PasswordIterations);
            }
            // If the write throws, the lines below are skipped: the typed password stays in the
            // fields and no success is reported.
            halmexset::WritePasswordValue(Form1->SettingsFile(), stored);
            Edit1->clear();
            Edit2->clear();
            Mesaj(QStringLiteral("Confirmare"), QStringLiteral("Parola a fost schimbata cu succes!"),
                TErori::Information, TErori::OK);
            return;
        }
        // After a yes the stored value is empty, HasAdminPassword turns false and AskAdminLogin no
        // longer asks.
        if (Mesaj(QStringLiteral("Eroare la completare"),
                QStringLiteral("ATENTIE !\r\nDoriti sa dezactivati parola de administrator?"), TErori::Warning,
                TErori::Da | TErori::Nu)
            == TErori::ResultDa)
            halmexset::WritePasswordValue(Form1->SettingsFile(), QString());
    });
}

// Reads the file at each call, so a change made by MemoPass counts at once. A value of blanks is
// the same as none.
bool TForm4::HasAdminPassword() const
{
    return Form1 && !halmexset::ReadPasswordValue(Form1->SettingsFile()).trimmed().isEmpty();
}

// Checks one answer and keeps the waiting time up to date. With no password stored every answer
// fails, so HasAdminPassword should be asked first, as AskAdminLogin does.
bool TForm4::CheckAdminPassword(const QString &Answer)
{
    if (!Form1)
        return false;
    const QString stored = halmexset::ReadPasswordValue(Form1->SettingsFile());
    admin::PasswordMatch match;
    {
        ui::WaitCursor wait; // the slow hash
        match = admin::MatchPassword(Answer, stored);
    }
    if (match == admin::PasswordMatch::No) {
        // Returns only after the wait that is due, so the caller is held up before it can ask
        // again.
        PasswordDelay.Failed();
        return false;
    }
    PasswordDelay.Succeeded();
    // The plain password is at hand only now, after a match, so this is the moment to replace the
    // old form with a hash.
    if (match == admin::PasswordMatch::Legacy) {
        try {
            halmexset::WritePasswordValue(Form1->SettingsFile(), admin::HashPassword(Answer, PasswordIterations));
        } catch (const platform::Error &) {
            // The old value stays valid; it is stored hashed at a later log-in.
        }
    }
    return true;
}

// Turns the prompt's outcome into one of five answers and leaves it to the caller to act on them.
// The prompt is not shown when no password is stored.
TForm4::LoginAnswer TForm4::AskAdminLogin(TForm5 &prompt)
{
    if (!HasAdminPassword())
        return LoginAnswer::NoPassword;
    QString answer;
    if (!prompt.InputQuery2(answer))
        return LoginAnswer::Cancelled;
    // An empty answer asks for read-only use. It never reaches CheckAdminPassword, so it neither
    // counts as a wrong answer nor causes a wait.
    if (answer.isEmpty())
        return LoginAnswer::ReadOnly;
    return CheckAdminPassword(answer) ? LoginAnswer::FullRights : LoginAnswer::WrongPassword;
}
