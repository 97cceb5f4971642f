/*
 * Runs a modal form for a person's identification data and fiscal address, for kinds 1 and 2. The
 * caller sets Reg and Year, fills the controls and calls ExecuteIdentification, which keeps the
 * query result Cx open just while the dialog runs. During that time Loc2Change uses Cx to turn a
 * typed locality into its SIRUTA code. changeLock_ is shared by Loc2Change and
 * FillIdentificationLists, so that filling the lists does not start lookups. MemoButClick checks
 * the fields and sets Ok; the caller reads the controls afterwards, as nothing is stored here.
 */
#include "editor/household/ModiIdentifU.h"

#include "core/startup/Unit1.h"
#include "core/admin/AdminCodes.h"
#include "core/controls/CNPEdit.h"
#include "core/controls/NumMeu.h"
#include "core/siruta/SirutaU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/household/IdentificationForm.h"
#include "editor/household/Members.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dialogkit;
using namespace household;

TModiIdentif *ModiIdentif = nullptr;

TModiIdentif::TModiIdentif(QWidget *parent) : TKeyPreviewDialog(parent)
{
    ModiIdentif = this;
    setObjectName(QStringLiteral("ModiIdentif"));
    setWindowTitle(QStringLiteral("Date de identificare"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading(this));

    Tip1P = new QGroupBox(this);
    Tip1P->setObjectName(QStringLiteral("Tip1P"));
    auto *g1 = new QGridLayout(Tip1P);
    Nume1 = TextField(Tip1P, QStringLiteral("Nume1"), 68, LetterCase::Upper);
    Strada1 = SuggestionField(Tip1P, QStringLiteral("Strada1"), 32, LetterCase::AsTyped);
    Nr1 = TextField(Tip1P, QStringLiteral("Nr1"), 32, LetterCase::Upper);
    Bloc1 = TextField(Tip1P, QStringLiteral("Bloc1"), 16, LetterCase::Upper);
    Scara1 = TextField(Tip1P, QStringLiteral("Scara1"), 10, LetterCase::Upper);
    Etaj1 = SuggestionField(Tip1P, QStringLiteral("Etaj1"), 8, LetterCase::AsTyped);
    Apart1 = TextField(Tip1P, QStringLiteral("Apart1"), 8, LetterCase::Upper);
    CodExpl1 = TextField(Tip1P, QStringLiteral("CodExpl1"), 6, LetterCase::Upper);
    NUI1 = TextField(Tip1P, QStringLiteral("NUI1"), 12, LetterCase::Upper);
    CNP1 = new TCNPEdit(Tip1P);
    CNP1->setObjectName(QStringLiteral("CNP1"));
    Telefon = TextField(Tip1P, QStringLiteral("Telefon"), 32, LetterCase::Upper);
    Email = TextField(Tip1P, QStringLiteral("Email"), 80, LetterCase::Lower);
    TipGosp = new QCheckBox(QStringLiteral("Tip Gospodarie"), Tip1P);
    TipExploat = FixedList(Tip1P, QStringLiteral("TipExploat"),
                           {QStringLiteral("a) Gospodarie/Exploatatie agricola individuala"),
                            QStringLiteral("b) Persoana fizica autorizata/ Întreprindere individuala/ Întreprindere familiala")});
    AddRow(g1, 0, 0, QStringLiteral("Nume si prenume"), Nume1);
    AddRow(g1, 1, 0, QStringLiteral("Strada"), Strada1);
    AddRow(g1, 1, 2, QStringLiteral("Nr."), Nr1);
    AddRow(g1, 2, 0, QStringLiteral("Bloc"), Bloc1);
    AddRow(g1, 2, 2, QStringLiteral("Scara"), Scara1);
    AddRow(g1, 3, 0, QStringLiteral("Etaj"), Etaj1);
    AddRow(g1, 3, 2, QStringLiteral("Apartament"), Apart1);
    AddRow(g1, 4, 0, QStringLiteral("Cod exploatatie"), CodExpl1);
    AddRow(g1, 4, 2, QStringLiteral("NUI: RO"), NUI1);
    AddRow(g1, 5, 0, QStringLiteral("CNP / CUI"), CNP1);
    AddRow(g1, 5, 2, QStringLiteral("Telefon"), Telefon);
    AddRow(g1, 6, 0, QStringLiteral("E-mail"), Email);
    g1->addWidget(TipGosp, 6, 3);
    AddRow(g1, 7, 0, QStringLiteral("Tipul exploatatiei"), TipExploat);
    layout->addWidget(Tip1P);

    Tip2P = new QGroupBox(QStringLiteral("Domiciliul fiscal:"), this);
    Tip2P->setObjectName(QStringLiteral("Tip2P"));
    auto *g2 = new QGridLayout(Tip2P);
    Nume2 = new QLabel(Tip2P);
    Jud2 = CountyField(Tip2P, QStringLiteral("Jud2"));
    Loc2 = SuggestionField(Tip2P, QStringLiteral("Loc2"), 40, LetterCase::Upper);
    Strada2 = SuggestionField(Tip2P, QStringLiteral("Strada2"), 32, LetterCase::AsTyped);
    Nr2 = TextField(Tip2P, QStringLiteral("Nr2"), 32, LetterCase::Upper);
    Bloc2 = TextField(Tip2P, QStringLiteral("Bloc2"), 16, LetterCase::Upper);
    Scara2 = TextField(Tip2P, QStringLiteral("Scara2"), 10, LetterCase::Upper);
    Etaj2 = SuggestionField(Tip2P, QStringLiteral("Etaj2"), 8, LetterCase::AsTyped);
    Apart2 = TextField(Tip2P, QStringLiteral("Apart2"), 8, LetterCase::Upper);
    Siruta2 = SirutaField(Tip2P, QStringLiteral("Siruta2"));
    SirSearch = new QPushButton(QStringLiteral("Alege  "), Tip2P);
    SirSearch->setToolTip(QStringLiteral("Cauta codul Siruta."));
    g2->addWidget(Nume2, 0, 0, 1, 4);
    AddRow(g2, 1, 0, QStringLiteral("Judetul"), Jud2);
    AddRow(g2, 1, 2, QStringLiteral("Localitatea"), Loc2);
    AddRow(g2, 2, 0, QStringLiteral("Strada"), Strada2);
    AddRow(g2, 2, 2, QStringLiteral("Nr."), Nr2);
    AddRow(g2, 3, 0, QStringLiteral("Bloc"), Bloc2);
    AddRow(g2, 3, 2, QStringLiteral("Scara"), Scara2);
    AddRow(g2, 4, 0, QStringLiteral("Etaj"), Etaj2);
    AddRow(g2, 4, 2, QStringLiteral("Apartament"), Apart2);
    AddRow(g2, 5, 0, QStringLiteral("Cod SIRUTA"), Siruta2);
    g2->addWidget(SirSearch, 5, 2);
    layout->addWidget(Tip2P);

    MemoBut = new QPushButton(QStringLiteral("&Memoreaza"), this);
    CloseBut = new QPushButton(QStringLiteral("&Inchide"), this);
    layout->addLayout(ButtonRow(MemoBut, CloseBut));
    connect(MemoBut, &QPushButton::clicked, this, &TModiIdentif::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(SirSearch, &QPushButton::clicked, this, &TModiIdentif::SirSearchClick);
    // textChanged also fires when code sets the name, so the label in the second group follows a
    // caller's setText as well.
    connect(Nume1, &QLineEdit::textChanged, this, &TModiIdentif::Nume1Change);
    // Also fires when code changes the text. Before the dialog runs Cx is not open, so a changed
    // locality then blanks Siruta2; a caller must therefore fill the code after the locality.
    connect(Loc2, &QComboBox::editTextChanged, this, &TModiIdentif::Loc2Change);
    PreviewKeys();
}

// Leaves the global pointer alone if another dialog has taken it over.
TModiIdentif::~TModiIdentif()
{
    if (ModiIdentif == this)
        ModiIdentif = nullptr;
}

// Other kinds return false before any state is touched. IdidText is kept for the duplicate check
// in MemoButClick.
bool TModiIdentif::ExecuteIdentification(const QString &IdidText, int Kind)
{
    if (Kind != 1 && Kind != 2)
        return false;
    Ok = false;
    ShownKind = Kind;
    idid_ = IdidText;
    Strada1->setFocus();
    // Grouping gives one row for each distinct pair of locality and code already in the register.
    // Column 0 is the locality and column 1 the code, which Loc2Change reads by position. Reg
    // needs a usable database by now.
    Cx = Reg.db()->select(QStringLiteral("SELECT LOC2, SIRUTA2 FROM %1 GROUP BY LOC2, SIRUTA2 ORDER BY LOC2")
                            .arg(Reg.table(QStringLiteral("Identificare"))));
    exec();
    Cx.close();
    return Ok;
}

// SIRUTA2 comes last, after LOC2, and the order matters: a caller that fills the controls in
// sequence triggers Loc2Change on LOC2, which overwrites Siruta2, and then puts the stored code in
// place. Nume1, TipGosp and TipExploat are not in the list and must be handled separately.
QList<std::pair<QString, QWidget *>> TModiIdentif::TextFields() const
{
    return {{QStringLiteral("STRADA1"), Strada1}, {QStringLiteral("NR1"), Nr1},       {QStringLiteral("BLOC1"), Bloc1},
            {QStringLiteral("SCARA1"), Scara1},   {QStringLiteral("ETAJ1"), Etaj1},   {QStringLiteral("APART1"), Apart1},
            {QStringLiteral("CODEXPL1"), CodExpl1}, {QStringLiteral("NUI1"), NUI1},   {QStringLiteral("CNP1"), CNP1},
            {QStringLiteral("TELEFON"), Telefon}, {QStringLiteral("EMAIL"), Email},   {QStringLiteral("JUD2"), Jud2},
            {QStringLiteral("LOC2"), Loc2},       {QStringLiteral("STRADA2"), Strada2}, {QStringLiteral("NR2"), Nr2},
            {QStringLiteral("BLOC2"), Bloc2},     {QStringLiteral("SCARA2"), Scara2}, {QStringLiteral("ETAJ2"), Etaj2},
            {QStringLiteral("APART2"), Apart2},   {QStringLiteral("SIRUTA2"), Siruta2}};
}

// Raises the lock first, because refilling Loc2 can change its text, and the lookup this starts
// would replace the code in Siruta2. ShownKind must already be set, since the address lists are
// filled only for kind 2.
void TModiIdentif::FillIdentificationLists()
{
    ++changeLock_;
    QList<std::pair<QComboBox *, const char *>> lists{{Strada1, "STRADA1"}, {Etaj1, "ETAJ1"}};
    if (ShownKind == 2)
        lists << std::pair{Loc2, "LOC2"} << std::pair{Strada2, "STRADA2"} << std::pair{Etaj2, "ETAJ2"};
    FillSuggestions(Reg, lists);
    // Reset to 0, not counted down: each blocked Loc2Change has raised the lock too. Two signals
    // during the fill take it from 1 to 3, and a single decrement would leave lookups blocked for
    // good.
    changeLock_ = 0;
}

void TModiIdentif::Nume1Change()
{
    Nume2->setText(Nume1->text());
}

// Looks up the code for the typed locality and copes with being called again while it runs. The
// first call takes the lock from 0 to 1 and does the work; a nested call only raises the counter
// and returns. If one arrives during the first pass, the counter is 2 while seen is 1, so the loop
// runs again with the newest text, and it ends once a pass brings no further change.
void TModiIdentif::Loc2Change()
{
    if (changeLock_++ > 0)
        return;
    int seen = 0;
    do {
        seen = changeLock_;
        const QString locality = TForm1::SqlSafe(Loc2->currentText());
        // Stays empty when the locality is empty, Cx is closed or nothing matches, so Siruta2 is
        // cleared and does not keep the code of another place.
        QString code;
        if (!locality.isEmpty() && Cx.isOpen() && Cx.locate(QStringLiteral("LOC2"), locality))
            code = Cx.value(1).toString();
        Siruta2->setText(code);
        ui::PaintWindows();
    } while (changeLock_ != seen);
    changeLock_ = 0;
}

void TModiIdentif::SirSearchClick()
{
    if (!SirutaF)
        return;
    const QString code = SirutaF->ChooseCode(Siruta2->text());
    if (code.isEmpty())
        return;
    Siruta2->setText(code);
    Jud2->setEditText(SirutaF->Judet->currentText());
    // Runs Loc2Change at once if the text differs. That lookup knows only localities already in
    // the register, so it may put in another code or none.
    Loc2->setEditText(SirutaF->Loc->currentText());
    Siruta2->setText(code); // the locality's own lookup must not undo the choice
}

// Checks in order and stops at the first problem with the dialog open and Ok still false.
void TModiIdentif::MemoButClick()
{
    // Includes the line edits inside the editable combo boxes; the two code fields are skipped.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        if (edit != CNP1 && edit != Siruta2)
            CleanField(edit);
    if (!CNP1->text().isEmpty()) {
        // Either form of code will do. The copy protects the field's text from anything IsCUI does
        // to its argument.
        QString copy = CNP1->text();
        if (!CNP1->Corect() && !TForm1::IsCUI(copy))
            return Form1->ShowProblem(QStringLiteral("Asta nu e nici CNP, nici CUI!"), CNP1);
        // idid_ is passed as a number; text that is not a number becomes 0.
        const auto holder = FindCodeHolder(Reg, Year, CNP1->text(), idid_.toLongLong());
        // A code that is already in use is a warning, not a refusal: only an explicit yes goes on
        // to the remaining checks, and any other answer returns to the form.
        if (holder
            && ui::Mesaj(QStringLiteral("Verificare CNP/CUI"), IdentificationDuplicateText(*holder), TErori::Warning,
                            TErori::Da | TErori::Nu)
                   != TErori::ResultDa)
            return;
    }
    if (Nume1->text().isEmpty())
        return Form1->ShowProblem(QStringLiteral("Lipseste Numele!"), Nume1);
    if (TipExploat->currentIndex() < 0)
        return Form1->ShowProblem(QStringLiteral("Lipseste Tipul exploatatiei!"), TipExploat);
    // The fiscal locality is required for kind 2 only.
    if (ShownKind == 2 && Loc2->currentText().isEmpty())
        return Form1->ShowProblem(QStringLiteral("Lipseste Localitatea domiciliului fiscal!"), Loc2);
    if (!Email->text().isEmpty() && !TForm1::IsEmail(Email->text()))
        return Form1->ShowProblem(QStringLiteral("Email incorect!"), Email);
    // Reached only when no check has returned earlier; ExecuteIdentification hands this value to
    // its caller once exec ends.
    Ok = true;
    accept();
}
