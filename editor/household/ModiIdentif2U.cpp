/*
 * Runs a modal form for the identification data of a legal entity and, for kind 4, of its subunit.
 * The caller sets Reg, fills the controls, for instance through the column map of TextFields, and
 * calls ExecuteEntityIdentification, which blocks until the dialog closes. Saving goes through
 * MemoButClick to confirm, which cleans and checks the fields and sets Ok only when all checks
 * pass; the caller then reads the controls back, as nothing is written to the register here.
 * ShownKind is shared by the list filling and the checks, so it has to be right before
 * FillEntityLists is called.
 */
#include "editor/household/ModiIdentif2U.h"

#include "core/startup/Unit1.h"
#include "core/ui/WindowHelpers.h"
#include "core/controls/CNPEdit.h"
#include "core/controls/NumMeu.h"
#include "core/helpers/Vocab.h"
#include "core/siruta/SirutaU.h"
#include "editor/household/Identification.h"
#include "editor/household/IdentificationForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dialogkit;
using namespace household;

TModiIdentif2 *ModiIdentif2 = nullptr;

TModiIdentif2::TModiIdentif2(QWidget *parent) : TKeyPreviewDialog(parent)
{
    // The newest dialog takes over the global pointer.
    ModiIdentif2 = this;
    setObjectName(QStringLiteral("ModiIdentif2"));
    setWindowTitle(QStringLiteral("Date de identificare"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading(this));

    Tip3P = new QGroupBox(this);
    Tip3P->setObjectName(QStringLiteral("Tip3P"));
    auto *g3 = new QGridLayout(Tip3P);
    Nume3 = TextField(Tip3P, QStringLiteral("Nume3"), 68, LetterCase::Upper);
    Jud3 = CountyField(Tip3P, QStringLiteral("Jud3"));
    Loc3 = SuggestionField(Tip3P, QStringLiteral("Loc3"), 40, LetterCase::Upper);
    Strada3 = SuggestionField(Tip3P, QStringLiteral("Strada3"), 32, LetterCase::AsTyped);
    Nr3 = TextField(Tip3P, QStringLiteral("Nr3"), 32, LetterCase::Upper);
    Bloc3 = TextField(Tip3P, QStringLiteral("Bloc3"), 16, LetterCase::Upper);
    Scara3 = TextField(Tip3P, QStringLiteral("Scara3"), 10, LetterCase::Upper);
    Etaj3 = SuggestionField(Tip3P, QStringLiteral("Etaj3"), 8, LetterCase::AsTyped);
    Apart3 = TextField(Tip3P, QStringLiteral("Apart3"), 8, LetterCase::Upper);
    Siruta3 = SirutaField(Tip3P, QStringLiteral("Siruta3"));
    BitBtn1 = new QPushButton(QStringLiteral("Alege  "), Tip3P);
    // Leaves out the first two holding types, so an index in this box is two lower than in the
    // full list: entry 5 of HoldingTypes() is index 3 here. Code that turns the index back into a
    // type must add 2.
    QStringList holdings = HoldingTypes().mid(2);
    TipExploat = FixedList(Tip3P, QStringLiteral("TipExploat"), holdings);
    Telefon = TextField(Tip3P, QStringLiteral("Telefon"), 32, LetterCase::Upper);
    Email = TextField(Tip3P, QStringLiteral("Email"), 80, LetterCase::Lower);
    NumeR = TextField(Tip3P, QStringLiteral("NumeR"), 68, LetterCase::AsTyped);
    LocR = TextField(Tip3P, QStringLiteral("LocR"), 40, LetterCase::Upper);
    SirutaR = SirutaField(Tip3P, QStringLiteral("SirutaR"));
    SirSearch = new QPushButton(QStringLiteral("Alege  "), Tip3P);
    StradaR = TextField(Tip3P, QStringLiteral("StradaR"), 32, LetterCase::AsTyped);
    NrR = TextField(Tip3P, QStringLiteral("NrR"), 32, LetterCase::Upper);
    BlocR = TextField(Tip3P, QStringLiteral("BlocR"), 16, LetterCase::Upper);
    ScaraR = TextField(Tip3P, QStringLiteral("ScaraR"), 10, LetterCase::Upper);
    EtajR = SuggestionField(Tip3P, QStringLiteral("EtajR"), 8, LetterCase::AsTyped);
    ApartR = TextField(Tip3P, QStringLiteral("ApartR"), 8, LetterCase::Upper);
    NUIR = TextField(Tip3P, QStringLiteral("NUIR"), 12, LetterCase::Upper);
    CUIR = new TCNPEdit(Tip3P);
    CUIR->setObjectName(QStringLiteral("CUIR"));
    AddRow(g3, 0, 0, QStringLiteral("Denumirea"), Nume3);
    AddRow(g3, 1, 0, QStringLiteral("Judetul"), Jud3);
    AddRow(g3, 1, 2, QStringLiteral("Localitatea"), Loc3);
    AddRow(g3, 2, 0, QStringLiteral("Strada"), Strada3);
    AddRow(g3, 2, 2, QStringLiteral("Nr."), Nr3);
    AddRow(g3, 3, 0, QStringLiteral("Bloc"), Bloc3);
    AddRow(g3, 3, 2, QStringLiteral("Scara"), Scara3);
    AddRow(g3, 4, 0, QStringLiteral("Etaj"), Etaj3);
    AddRow(g3, 4, 2, QStringLiteral("Apartament"), Apart3);
    AddRow(g3, 5, 0, QStringLiteral("Cod SIRUTA"), Siruta3);
    // Row 5 has no second field, so the button can take column 2; in row 9 a second field starts
    // there, and that button goes to column 4.
    g3->addWidget(BitBtn1, 5, 2);
    AddRow(g3, 6, 0, QStringLiteral("Tipul exploatatiei"), TipExploat);
    AddRow(g3, 7, 0, QStringLiteral("Telefon"), Telefon);
    AddRow(g3, 7, 2, QStringLiteral("E-mail"), Email);
    AddRow(g3, 8, 0, QStringLiteral("Reprezentant legal"), NumeR);
    AddRow(g3, 9, 0, QStringLiteral("Localitatea"), LocR);
    AddRow(g3, 9, 2, QStringLiteral("Cod SIRUTA"), SirutaR);
    g3->addWidget(SirSearch, 9, 4);
    AddRow(g3, 10, 0, QStringLiteral("Strada"), StradaR);
    AddRow(g3, 10, 2, QStringLiteral("Nr."), NrR);
    AddRow(g3, 11, 0, QStringLiteral("Bloc"), BlocR);
    AddRow(g3, 11, 2, QStringLiteral("Scara"), ScaraR);
    AddRow(g3, 12, 0, QStringLiteral("Etaj"), EtajR);
    AddRow(g3, 12, 2, QStringLiteral("Apartament"), ApartR);
    AddRow(g3, 13, 0, QStringLiteral("NUI: RO"), NUIR);
    AddRow(g3, 13, 2, QStringLiteral("CNP / CUI"), CUIR);
    layout->addWidget(Tip3P);

    // Built for both kinds and only hidden for kind 3, so the pointers to its controls are valid
    // in either case.
    Tip4P = new QGroupBox(QStringLiteral("Subunitate"), this);
    Tip4P->setObjectName(QStringLiteral("Tip4P"));
    auto *g4 = new QGridLayout(Tip4P);
    Nume4 = TextField(Tip4P, QStringLiteral("Nume4"), 68, LetterCase::Upper);
    Jud4 = CountyField(Tip4P, QStringLiteral("Jud4"));
    Loc4 = TextField(Tip4P, QStringLiteral("Loc4"), 40, LetterCase::Upper);
    Strada4 = TextField(Tip4P, QStringLiteral("Strada4"), 32, LetterCase::AsTyped);
    Nr4 = TextField(Tip4P, QStringLiteral("Nr4"), 32, LetterCase::Upper);
    Bloc4 = TextField(Tip4P, QStringLiteral("Bloc4"), 16, LetterCase::Upper);
    Scara4 = TextField(Tip4P, QStringLiteral("Scara4"), 10, LetterCase::Upper);
    Etaj4 = SuggestionField(Tip4P, QStringLiteral("Etaj4"), 8, LetterCase::AsTyped);
    Apart4 = TextField(Tip4P, QStringLiteral("Apart4"), 8, LetterCase::Upper);
    CodExpl4 = TextField(Tip4P, QStringLiteral("CodExpl4"), 12, LetterCase::Upper);
    AddRow(g4, 0, 0, QStringLiteral("Denumirea"), Nume4);
    AddRow(g4, 1, 0, QStringLiteral("Judetul"), Jud4);
    AddRow(g4, 1, 2, QStringLiteral("Localitatea"), Loc4);
    AddRow(g4, 2, 0, QStringLiteral("Strada"), Strada4);
    AddRow(g4, 2, 2, QStringLiteral("Nr."), Nr4);
    AddRow(g4, 3, 0, QStringLiteral("Bloc"), Bloc4);
    AddRow(g4, 3, 2, QStringLiteral("Scara"), Scara4);
    AddRow(g4, 4, 0, QStringLiteral("Etaj"), Etaj4);
    AddRow(g4, 4, 2, QStringLiteral("Apartament"), Apart4);
    AddRow(g4, 5, 0, QStringLiteral("Cod exploatatie"), CodExpl4);
    layout->addWidget(Tip4P);

    MemoBut = new QPushButton(QStringLiteral("&Memoreaza"), this);
    CloseBut = new QPushButton(QStringLiteral("&Renunt"), this);
    layout->addLayout(ButtonRow(MemoBut, CloseBut));
    connect(MemoBut, &QPushButton::clicked, this, &TModiIdentif2::MemoButClick);
    // Leaves through reject without touching Ok, so the caller gets false.
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &TModiIdentif2::BitBtn1Click);
    connect(SirSearch, &QPushButton::clicked, this, &TModiIdentif2::SirSearchClick);
    PreviewKeys();
}

// Clears the pointer only if it still refers to this dialog; otherwise destroying an older one
// would wipe out the pointer to a newer one.
TModiIdentif2::~TModiIdentif2()
{
    if (ModiIdentif2 == this)
        ModiIdentif2 = nullptr;
}

// Returns true only after a successful save. Any kind other than 3 or 4 returns false at once,
// without showing the dialog or changing its state.
bool TModiIdentif2::ExecuteEntityIdentification(int Kind)
{
    if (Kind != 3 && Kind != 4)
        return false;
    // The same dialog can be run again, so a true left from an earlier save must not survive into
    // a run that is cancelled.
    Ok = false;
    ShownKind = Kind;
    // Also decides which field counts as the last one in EnterPressed.
    Tip4P->setVisible(Kind == 4);
    Nume3->setFocus();
    exec();
    return Ok;
}

// Pairs each column name with its control: 23 pairs for kind 3, 33 for kind 4. The controls are of
// different classes, line edits and combo boxes, so they come back as plain QWidget pointers and
// the caller has to tell them apart. The kind is a parameter, not ShownKind, so the map can be
// used before the dialog is run. TipExploat is not in it and must be handled separately.
QList<std::pair<QString, QWidget *>> TModiIdentif2::TextFields(int kind) const
{
    QList<std::pair<QString, QWidget *>> fields{
        {QStringLiteral("NUMER"), NumeR},     {QStringLiteral("NUME3"), Nume3},   {QStringLiteral("JUD3"), Jud3},
        {QStringLiteral("LOC3"), Loc3},       {QStringLiteral("SIRUTA3"), Siruta3}, {QStringLiteral("STRADA3"), Strada3},
        {QStringLiteral("NR3"), Nr3},         {QStringLiteral("BLOC3"), Bloc3},   {QStringLiteral("SCARA3"), Scara3},
        {QStringLiteral("ETAJ3"), Etaj3},     {QStringLiteral("APART3"), Apart3}, {QStringLiteral("LOCR"), LocR},
        {QStringLiteral("SIRUTAR"), SirutaR}, {QStringLiteral("TELEFON"), Telefon}, {QStringLiteral("EMAIL"), Email},
        {QStringLiteral("STRADAR"), StradaR}, {QStringLiteral("NRR"), NrR},       {QStringLiteral("BLOCR"), BlocR},
        {QStringLiteral("SCARAR"), ScaraR},   {QStringLiteral("ETAJR"), EtajR},   {QStringLiteral("APARTR"), ApartR},
        {QStringLiteral("NUIR"), NUIR},       {QStringLiteral("CUIR"), CUIR}};
    if (kind == 4)
        fields << QList<std::pair<QString, QWidget *>>{
            {QStringLiteral("NUME4"), Nume4},   {QStringLiteral("JUD4"), Jud4},   {QStringLiteral("LOC4"), Loc4},
            {QStringLiteral("STRADA4"), Strada4}, {QStringLiteral("NR4"), Nr4},   {QStringLiteral("BLOC4"), Bloc4},
            {QStringLiteral("SCARA4"), Scara4}, {QStringLiteral("ETAJ4"), Etaj4}, {QStringLiteral("APART4"), Apart4},
            {QStringLiteral("CODEXPL4"), CodExpl4}};
    return fields;
}

// Works from ShownKind, which ExecuteEntityIdentification sets only when the dialog opens. A
// caller that fills the lists earlier must set ShownKind itself, or the value of the previous run,
// at first 3, decides whether Etaj4 is filled.
void TModiIdentif2::FillEntityLists()
{
    QList<std::pair<QComboBox *, const char *>> lists{{Loc3, "LOC3"}, {Strada3, "STRADA3"}, {Etaj3, "ETAJ3"}, {EtajR, "ETAJR"}};
    if (ShownKind == 4)
        lists << std::pair{Etaj4, "ETAJ4"};
    FillSuggestions(Reg, lists);
}

// Offers the present code to the locality picker and takes over the chosen code, county and
// locality together, so that the three agree. An empty result changes nothing.
void TModiIdentif2::BitBtn1Click()
{
    if (!SirutaF)
        return;
    const QString code = SirutaF->ChooseCode(Siruta3->text());
    if (code.isEmpty())
        return;
    Siruta3->setText(code);
    // The names are read from the picker's own boxes after ChooseCode has returned. Setting the
    // edit text also works for a locality that is not among the suggestions.
    Jud3->setEditText(SirutaF->Judet->currentText());
    Loc3->setEditText(SirutaF->Loc->currentText());
}

// Same steps for the representative, who has no county field, so only the code and the locality
// are copied.
void TModiIdentif2::SirSearchClick()
{
    if (!SirutaF)
        return;
    const QString code = SirutaF->ChooseCode(SirutaR->text());
    if (code.isEmpty())
        return;
    SirutaR->setText(code);
    LocR->setText(SirutaF->Loc->currentText());
}

// Enter saves on the last field: CodExpl4 when the subunit group is visible, CUIR otherwise. For
// other controls the base class decides. The cast gives both branches of the conditional one
// pointer type.
void TModiIdentif2::EnterPressed(QWidget *control)
{
    if (control == (Tip4P->isVisible() ? static_cast<QWidget *>(CodExpl4) : CUIR))
        MemoButClick();
    else
        TKeyPreviewDialog::EnterPressed(control);
}

// Keeps the checks in a separate method because confirm returns early in many places; this way the
// button is enabled again after each of them, and it cannot be clicked a second time while a check
// is running.
void TModiIdentif2::MemoButClick()
{
    MemoBut->setEnabled(false);
    confirm();
    MemoBut->setEnabled(true);
}

// The checks run in a fixed order and the first failure ends the attempt with the dialog still
// open, so one problem is reported at a time. Text that was already cleaned stays cleaned.
void TModiIdentif2::confirm()
{
    // The search goes through all levels of children, so it also reaches the line edits inside
    // editable combo boxes. The three code fields are left out and keep their text as typed.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        if (edit != CUIR && edit != Siruta3 && edit != SirutaR)
            CleanField(edit);
    // The code is optional, but when present it must pass as either CNP or CUI. IsCUI gets a copy,
    // so the text in the field stays the same whatever the function does with its argument.
    if (!CUIR->text().isEmpty()) {
        QString copy = CUIR->text();
        if (!CUIR->Corect() && !TForm1::IsCUI(copy))
            return Form1->ShowProblem(QStringLiteral("Asta nu e nici CNP, nici CUI!"), CUIR);
    }
    if (Nume3->text().isEmpty())
        return Form1->ShowProblem(QStringLiteral("Lipseste Denumirea unitatii!"), Nume3);
    if (TipExploat->currentIndex() < 0)
        return Form1->ShowProblem(QStringLiteral("Lipseste Tipul Exploatatiei!"), TipExploat);
    // Depends on the Nume3 check above: with an empty Nume3 the copy would leave Nume4 empty too,
    // and each press would end here again. The county is overwritten, while a locality already
    // typed is kept.
    if (ShownKind == 4 && Nume4->text().isEmpty()) {
        // The subunit is the entity itself until told otherwise; the next press saves.
        Nume4->setText(Nume3->text());
        Jud4->setEditText(Jud3->currentText());
        if (Loc4->text().isEmpty())
            Loc4->setText(Loc3->currentText());
        return;
    }
    // Both codes are required, the seat's first. With no SirutaF the code counts as unknown and is
    // refused. If RunShowingError returns false, the lookup itself failed and the attempt stops
    // without the message about a wrong code.
    for (TNumeric *code : {Siruta3, SirutaR}) {
        bool known = false;
        if (!ui::RunShowingError([&] { known = SirutaF && IsKnownLocalityCode(*SirutaF, code->text()); }))
            return;
        if (!known)
            return Form1->ShowProblem(QStringLiteral("Cod SIRUTA lipsa sau inexistent pe Pamant!"), code);
    }
    // An empty address is accepted; only a filled one is checked.
    if (!Email->text().isEmpty() && !TForm1::IsEmail(Email->text()))
        return Form1->ShowProblem(QStringLiteral("E-mail incorect!"), Email);
    // The only place that sets Ok to true; accept then ends exec, and ExecuteEntityIdentification
    // returns this value.
    Ok = true;
    accept();
}
