// TEviPop, the persons list window "Evidenta Populatiei", and TSelBordGospF, the chooser of the
// household composition slip.
#include "reports/EviPopU.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/ChoiceLists.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/ui/WindowHelpers.h"
#include "reports/PopulationLists.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// Stands first in the lists that offer it, so index 0 means no restriction.
const QString kAny = QStringLiteral("* indiferent *");

// The list's first entry and the register's localities (of type 1 when asked), the first chosen.
bool FillLocalities(const reg::RegisterContext &context, QComboBox *list, bool typeOneOnly)
{
    // A false result tells both Execute methods not to open their window. Clearing the list drops
    // the locality chosen last time, which is why the choice goes back to the first entry.
    return ui::RunShowingError([&] {
        list->clear();
        list->addItem(kAny);
        helpers::FillComboDistinct(context.Db, list, schema::tableFile(context.DataFolder, QStringLiteral("Volume")),
                                   QStringLiteral("LOCALIT"), typeOneOnly ? QStringLiteral("TIPRA = 1") : QString());
        list->setCurrentIndex(0);
    });
}

} // namespace

// The context is kept by reference and must outlive the window. The locality list holds just its
// first entry until Execute reads the register.
TEviPop::TEviPop(const reg::RegisterContext &context, QWidget *parent) : TKeyPreviewDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("EviPop"));
    setWindowTitle(QStringLiteral("Evidenta Populatiei"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(380, 250);
    auto *heading = new QLabel(QStringLiteral("Criterii de alegere a persoanelor"), this);
    heading->setGeometry(12, 10, 356, 20);
    dialogkit::FieldLabel(this, QStringLiteral("Sex"), 12, 46);
    // PersonsList passes on the index, not the text: 0 for any, 1 for "masculin", 2 for "feminin".
    // Reordering the entries changes what is selected.
    Sex = dialogkit::FixedList(this, QStringLiteral("Sex"), {kAny, QStringLiteral("masculin"), QStringLiteral("feminin")},
                               QRect(150, 42, 218, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Localitatea"), 12, 80);
    Localit = dialogkit::FixedList(this, QStringLiteral("Localit"), {kAny}, QRect(150, 76, 218, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Data nasterii"), 12, 114);
    dialogkit::FieldLabel(this, QStringLiteral("incepand cu data de"), 12, 140);
    Data0 = dialogkit::DateField(this, QStringLiteral("Data0"));
    Data0->setGeometry(150, 136, 120, 24);
    dialogkit::FieldLabel(this, QStringLiteral("terminand cu data de"), 12, 172);
    Data1 = dialogkit::DateField(this, QStringLiteral("Data1"));
    Data1->setGeometry(150, 168, 120, 24);
    // From the picker's first day (no lower bound) to the day the program started.
    Data0->setMinimumDate(QDate(1899, 12, 31));
    // A date edit keeps its date inside its range, so the minimum is set before the date that
    // equals it.
    Data0->setDate(QDate(1899, 12, 31));
    Data1->setDate(QDate::currentDate());
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Arata Lista"), QRect(12, 206, 170, 32));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(198, 206, 170, 32));
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

// The list is made after exec has returned, so the modal window is already closed while the report
// is built. If the localities cannot be read, nothing is shown.
void TEviPop::Execute()
{
    if (!FillLocalities(context_, Localit, true))
        return;
    Localit->setFocus();
    if (exec() == QDialog::Accepted)
        PersonsList();
}

// Reads the controls as they stand, so it also works without Execute; the locality is then
// unrestricted, as the list has no other entry.
void TEviPop::PersonsList()
{
    reports::PersonsChoice choice;
    // For the first entry choice.locality stays empty, so the words "* indiferent *" are never
    // taken for a locality name. The shown texts are passed separately below.
    if (Localit->currentIndex() > 0)
        choice.locality = Localit->currentText();
    choice.sex = Sex->currentIndex();
    choice.from = Data0->date();
    choice.to = Data1->date();
    choice.localityText = Localit->currentText();
    choice.sexText = Sex->currentText();
    ui::RunShowingError([&] {
        TExportXLSModel filler(context_.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        // Assigned only when the report call returns; if it throws, the previous report's name
        // stays.
        lastReport_ = reports::PersonsList(context_, filler, choice, true);
    });
}

// The lists are public because Execute returns only whether the choice was confirmed; the caller
// reads the values from them. Their order matters to a reader by index: in CuCasa 1 is "DA" and 2
// "NU", in Decedat 1 is "DECEDATE" and 2 "VII".
TSelBordGospF::TSelBordGospF(const reg::RegisterContext &context, QWidget *parent)
    : TKeyPreviewDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("SelBordGospF"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(420, 210);
    dialogkit::FieldLabel(this, QStringLiteral("Localitatea"), 12, 16);
    LocalitC = dialogkit::FixedList(this, QStringLiteral("LocalitC"), {kAny}, QRect(230, 12, 178, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Gospodariile sa aiba locuinta ?"), 12, 50);
    CuCasa = dialogkit::FixedList(this, QStringLiteral("CuCasa"), {kAny, QStringLiteral("DA"), QStringLiteral("NU")},
                                  QRect(230, 46, 178, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Persoanele sa fie (Decedate/Vii)"), 12, 84);
    Decedat = dialogkit::FixedList(this, QStringLiteral("Decedat"), {kAny, QStringLiteral("DECEDATE"), QStringLiteral("VII")},
                                   QRect(230, 80, 178, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Tipul gospodariei"), 12, 118);
    // Index 0 covers both types; for the other entries index and register type are the same
    // number.
    TipRA = dialogkit::FixedList(this, QStringLiteral("TipRA"), {QStringLiteral("* 1 si 2 *"), QStringLiteral("1"), QStringLiteral("2")},
                                 QRect(230, 114, 178, 24));
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Am ales"), QRect(12, 162, 190, 32));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(218, 162, 190, 32));
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

// False stands for a cancelled chooser as well as for localities that could not be read, so the
// caller should simply stop. Only the locality is reset here.
bool TSelBordGospF::Execute(const QString &caption)
{
    if (!FillLocalities(context_, LocalitC, false))
        return false;
    setWindowTitle(caption);
    LocalitC->setFocus();
    return exec() == QDialog::Accepted;
}
