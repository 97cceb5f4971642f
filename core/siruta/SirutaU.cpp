// TSirutaF, the locality code picker "Coduri Siruta" and its code list.
#include "core/siruta/SirutaU.h"

#include "core/startup/Unit1.h"
#include "core/resources/Resources.h"
#include "core/siruta/CodeChoice.h"
#include "core/sirutatable/CodeTable.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/sql/Database.h"
#include "core/ui/WindowHelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TSirutaF *SirutaF = nullptr;

namespace {

// Holds the busy flag for a scope, so that the change handlers stay quiet while code fills lists.
class BusyScope {
public:
    // The earlier value is put back rather than false, so an inner scope that ends does not wake
    // the handlers while an outer one still runs.
    explicit BusyScope(bool &flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = before_; }
    // A copy would restore the flag a second time, when its own scope ends.
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &flag_;
    bool before_;
};

QComboBox *makeList(QWidget *parent, const QString &name, int top)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setGeometry(112, top, 264, 24);
    return list;
}

// The place comes from the buddy, so the list needs its geometry first: a list at 48 puts its
// label at 51.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(16, buddy->y() + 3, 92, 18);
    label->setBuddy(buddy);
    return label;
}

// Clearing and filling emit currentIndexChanged, so callers hold a BusyScope around this.
// Afterwards the first item is selected, or none when there are no items.
void fillList(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

} // namespace

TSirutaF::TSirutaF(QWidget *parent)
    : QDialog(parent, ui::FixedDialogFlags)
{
    setObjectName(QStringLiteral("SirutaF"));
    setWindowTitle(QStringLiteral("Coduri Siruta"));
    setFixedSize(392, 160);

    Judet = makeList(this, QStringLiteral("Judet"), 16);
    UAT = makeList(this, QStringLiteral("UAT"), 48);
    Loc = makeList(this, QStringLiteral("Loc"), 80);
    Judet->addItems(siruta::counties());
    // Adding items to an empty combo box selects the first one; this takes that back, so no county
    // counts as chosen yet.
    Judet->setCurrentIndex(-1);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Judetul"), Judet);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("U.A.T."), UAT);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Localitatea"), Loc);

    MemoBut = new QPushButton(QStringLiteral("&Am ales"), this);
    MemoBut->setObjectName(QStringLiteral("MemoBut"));
    MemoBut->setGeometry(112, 120, 100, 27);
    CloseBut = new QPushButton(QStringLiteral("&Inchide"), this);
    CloseBut->setObjectName(QStringLiteral("CloseBut"));
    CloseBut->setGeometry(276, 120, 100, 27);
    for (QPushButton *button : {MemoBut, CloseBut})
        button->setCursor(Qt::PointingHandCursor);
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);

    for (QComboBox *list : {Judet, UAT, Loc})
        list->installEventFilter(this);
    // Connected after the counties are in, so setting up the window runs no handler. Loc needs
    // none: its text is read only once the dialog is accepted.
    connect(Judet, &QComboBox::currentIndexChanged, this, &TSirutaF::JudetChange);
    connect(UAT, &QComboBox::currentIndexChanged, this, &TSirutaF::UATChange);

    SirutaF = this;
}

TSirutaF::~TSirutaF()
{
    // A picker constructed later may have taken the pointer over, and that entry must stay.
    if (SirutaF == this)
        SirutaF = nullptr;
}

void TSirutaF::BuildCodeTable(const QString &FileName)
{
    // PaintWindows runs after each block of rows, so the windows are repainted during a long
    // build.
    siruta::buildCodeTableFromProgramList(FileName, ui::PaintWindows);
}

void TSirutaF::OpenCodes()
{
    if (!Form1 || !Form1->Context.Db)
        throw platform::Error(QStringLiteral("Codurile SIRUTA nu pot fi deschise: baza de date nu este deschisa!"));
    tableFile_ = QDir(Form1->Context.DataFolder).filePath(siruta::tableFileName());
    if (!dbf::tableExists(tableFile_)) {
        try {
            BuildCodeTable(tableFile_);
        } catch (const platform::Error &) {
            // Another workstation of a shared folder may have built it meanwhile.
            if (!dbf::tableExists(tableFile_))
                throw;
        }
    }
    // Sx may still be open from an earlier call, so it is closed before the new selection replaces
    // it. The ORDER BY matters to the lists: distinctValues keeps the row order, which is what
    // sorts the UAT and LOC entries.
    Sx.close();
    Sx = Form1->Context.Db->select(QStringLiteral("SELECT * FROM %1 ORDER BY JUDET, UAT, LOC").arg(sql::table(tableFile_)));
    Sx.setFilter(QString());
    Sx.setFiltered(false);
}

void TSirutaF::CloseCodes()
{
    if (Sx.isOpen()) {
        Sx.setFilter(QString());
        Sx.setFiltered(false);
    }
    Sx.close();
}

// Refills the UAT list for the chosen county, then has UATChange do the same for the localities.
// The busy scope must end before that call, since UATChange returns at once while busy_ is set.
void TSirutaF::JudetChange()
{
    if (busy_ || !Sx.isOpen())
        return;
    {
        BusyScope busy(busy_);
        Sx.setFilter(siruta::countyFilter(Judet->currentText()));
        Sx.setFiltered(true);
        fillList(UAT, siruta::distinctValues(Sx, QStringLiteral("UAT")));
    }
    UATChange();
}

// Leaves Sx filtered to one UAT of the county. A caller that needs the whole county or the whole
// list has to set the filter again.
void TSirutaF::UATChange()
{
    if (busy_ || !Sx.isOpen())
        return;
    BusyScope busy(busy_);
    Sx.setFilter(siruta::uatFilter(Judet->currentText(), UAT->currentText()));
    Sx.setFiltered(true);
    fillList(Loc, siruta::distinctValues(Sx, QStringLiteral("LOC")));
}

// Positions the lists from the outside in, county, then UAT, then locality, because each list is
// filled from the choice before it. Changes made by code run under a BusyScope and the handlers
// are then called by hand; during exec busy_ is clear, so the user's changes reach them through
// the signals.
QString TSirutaF::ChooseCode(const QString &Code)
{
    // Closes the list however the choice ends.
    struct Closer {
        TSirutaF *form;
        ~Closer() { form->CloseCodes(); }
    } closer{this};

    QString chosen;
    try {
        Judet->setFocus();
        OpenCodes();
        const QString code = siruta::usableCode(Code);
        {
            BusyScope busy(busy_);
            // OpenCodes left no filter, so the code is searched in all counties, first as a
            // locality's and then as a UAT's. AdminCounty is asked only when that finds nothing.
            QString county = siruta::valueForCode(Sx, code, QStringLiteral("JUDET"));
            if (county.isEmpty() && AdminCounty)
                county = AdminCounty();
            TForm1::SelectComboText(Judet, county);
        }
        // Called directly because the scope silenced the signal, and because selecting the county
        // that is already current would emit none.
        JudetChange();
        {
            // JudetChange ended with Sx narrowed to the county's first UAT, where a code of
            // another UAT would not be found.
            BusyScope busy(busy_);
            // The look-ups of the UAT search the whole county.
            Sx.setFilter(siruta::countyFilter(Judet->currentText()));
            Sx.setFiltered(true);
            QString uat = siruta::valueForCode(Sx, code, QStringLiteral("UAT"));
            if (uat.isEmpty() && AdminUat)
                uat = AdminUat().trimmed();
            if (!uat.isEmpty())
                TForm1::SelectComboText(UAT, uat);
            // With no UAT selected the first one is taken, so that the locality list has a UAT to
            // be filled from.
            if (UAT->currentIndex() < 0 && UAT->count() > 0)
                UAT->setCurrentIndex(0);
        }
        UATChange();
        {
            BusyScope busy(busy_);
            // Only SLOC is compared here: a UAT's code has already set county and UAT, and the
            // locality then stays on the first of the list.
            const QString locality = siruta::valueForCode(Sx, code, QStringLiteral("LOC"), false);
            if (!locality.isEmpty())
                TForm1::SelectComboText(Loc, locality);
        }
        if (exec() != QDialog::Accepted)
            return {};
        BusyScope busy(busy_);
        // The lists hold only names, so the code is read back from the first row that bears all
        // three. If no row is left, chosen stays empty.
        Sx.setFilter(siruta::localityFilter(Judet->currentText(), UAT->currentText(), Loc->currentText()));
        Sx.setFiltered(true);
        Sx.first();
        if (!Sx.eof())
            chosen = Sx.value(QStringLiteral("SLOC")).toString();
    } catch (const platform::Error &e) {
        ui::Mesaj(QStringLiteral("Coduri Siruta"), e.message(), TErori::Error, TErori::OK);
        return {};
    }
    return chosen;
}

bool TSirutaF::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a list moves on to the next control. Returning true consumes the key, so it does
    // not reach the dialog, where it could press a button and end the choice.
    if (event->type() == QEvent::KeyPress && (watched == Judet || watched == UAT || watched == Loc)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSirutaF::showEvent(QShowEvent *event)
{
    // Centres on the part of the primary screen free of taskbars. With 1920 x 1040 available, the
    // centre 959, 519 less the dialog's 195, 79 puts the corner at 764, 440.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
