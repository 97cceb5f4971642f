// TParcelaAdd: the parcel dialog "Identificarea pe parcele".
#include "records/parceldialogs/ParcelaAddU.h"

#include "core/startup/Unit1.h"
#include "core/controls/DateEdit.h"
#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/helpers/Texts.h"
#include "core/helpers/Vocab.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "records/parcels/ParcelRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using dialogkit::LetterCase;

namespace {

QPlainTextEdit *memo(QWidget *parent, const QString &name)
{
    auto *field = new QPlainTextEdit(parent);
    field->setObjectName(name);
    field->setFixedHeight(60);
    return field;
}

// Blank lines are kept: "A", an empty line and "B" give three entries, and an empty field gives
// one empty entry, not an empty list. Callers that need real holders must drop the blanks
// themselves.
QStringList lines(const QPlainTextEdit *memo)
{
    return memo->toPlainText().split(u'\n');
}


} // namespace

TParcelaAdd::TParcelaAdd(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    using namespace dialogkit;
    setObjectName(QStringLiteral("ParcelaAdd"));
    setWindowTitle(QStringLiteral("Identificarea pe parcele"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Adaugare parcela"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    Rand = dialogkit::NumberField(this, QStringLiteral("Rand"), 6, 0);
    Act = SuggestionField(this, QStringLiteral("Act"), 45, LetterCase::Upper);
    NrAct = TextField(this, QStringLiteral("NrAct"), 15, LetterCase::Upper);
    DataElib = new TDateEdit(this);
    DataElib->setObjectName(QStringLiteral("DataElib"));
    DataElib->setMinimumDate(QDate(1753, 1, 1));
    Titulari = memo(this, QStringLiteral("Titulari"));
    Titulari->setToolTip(QStringLiteral("( * scrieti persoanele unele sub altele)"));
    Mentiuni = memo(this, QStringLiteral("Mentiuni"));
    Tarla = SuggestionField(this, QStringLiteral("Tarla"), 32, LetterCase::Upper);
    NrTarla = TextField(this, QStringLiteral("NrTarla"), 16, LetterCase::Upper);
    NrParc = TextField(this, QStringLiteral("NrParc"), 64, LetterCase::Upper);
    NrCad = TextField(this, QStringLiteral("NrCad"), 30, LetterCase::Upper);
    BlocF = TextField(this, QStringLiteral("BlocF"), 20, LetterCase::Upper);
    // The order matters: ParcelValues and FillFrom take index 0 as inside the built-up area and
    // index 1 as outside it.
    Incadrare = FixedList(this, QStringLiteral("Incadrare"), {QStringLiteral("INTRAVILAN"), QStringLiteral("EXTRAVILAN")});
    // A category is stored as its list index plus 1, so the order of this list fixes the meaning
    // of the stored numbers.
    Categ = FixedList(this, QStringLiteral("Categ"), LandCategories());
    InLoc = new QCheckBox(QStringLiteral("Situat in localitate"), this);
    InLoc->setObjectName(QStringLiteral("InLoc"));
    Ha = dialogkit::NumberField(this, QStringLiteral("Ha"), 6, 4);
    Ari = dialogkit::NumberField(this, QStringLiteral("Ari"), 8, 2);
    mp = dialogkit::NumberField(this, QStringLiteral("mp"), 10, 0);
    VecN = TextField(this, QStringLiteral("VecN"), 60, LetterCase::Upper);
    VecS = TextField(this, QStringLiteral("VecS"), 60, LetterCase::Upper);
    VecE = TextField(this, QStringLiteral("VecE"), 60, LetterCase::Upper);
    VecV = TextField(this, QStringLiteral("VecV"), 60, LetterCase::Upper);

    // Each grid line holds two captioned fields, at columns 0 and 2. The row advances only with
    // the last cell of a line, so a field inserted in between must keep that pattern or later
    // fields would overlap.
    int row = 0;
    AddRow(grid, row, 0, QStringLiteral("Cod rand"), Rand);
    AddRow(grid, row++, 2, QStringLiteral("Act doveditor"), Act);
    AddRow(grid, row, 0, QStringLiteral("Nr. act"), NrAct);
    AddRow(grid, row++, 2, QStringLiteral("Din data"), DataElib);
    AddRow(grid, row, 0, QStringLiteral("Titulari"), Titulari);
    AddRow(grid, row++, 2, QStringLiteral("Adresa / mentiuni"), Mentiuni);
    AddRow(grid, row, 0, QStringLiteral("Denumire tarla"), Tarla);
    AddRow(grid, row++, 2, QStringLiteral("Numar tarla"), NrTarla);
    AddRow(grid, row, 0, QStringLiteral("Numar parcela"), NrParc);
    AddRow(grid, row++, 2, QStringLiteral("Numar cadastral"), NrCad);
    AddRow(grid, row, 0, QStringLiteral("Numar bloc fizic"), BlocF);
    AddRow(grid, row++, 2, QStringLiteral("Incadrare"), Incadrare);
    AddRow(grid, row, 0, QStringLiteral("Categoria de folosinta"), Categ);
    grid->addWidget(InLoc, row++, 3);
    AddRow(grid, row, 0, QStringLiteral("- ha -"), Ha);
    AddRow(grid, row++, 2, QStringLiteral("- ari -"), Ari);
    AddRow(grid, row++, 0, QStringLiteral("- mp -"), mp);
    AddRow(grid, row, 0, QStringLiteral("Nord"), VecN);
    AddRow(grid, row++, 2, QStringLiteral("Sud"), VecS);
    AddRow(grid, row, 0, QStringLiteral("Est"), VecE);
    AddRow(grid, row++, 2, QStringLiteral("Vest"), VecV);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    MemoBut = dialogkit::Button(this, QStringLiteral("MemoBut"), QStringLiteral("&Memoreaza"), buttons);
    Button1 = dialogkit::Button(this, QStringLiteral("Button1"), QStringLiteral("&Goleste casutele"), buttons);
    CloseBut = dialogkit::Button(this, QStringLiteral("CloseBut"), QStringLiteral("&Inchide"), buttons);
    connect(MemoBut, &QPushButton::clicked, this, &TParcelaAdd::MemoButClick);
    connect(Button1, &QPushButton::clicked, this, &TParcelaAdd::Button1Click);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    // Puts in the starting values, which needs the fields to exist already.
    ClearFields(false);
    PreviewKeys();
}

TParcelaAdd::~TParcelaAdd() = default;

// Resets Categ to the first category each time, so it has to run before FillFrom, or the category
// of the loaded parcel would be lost.
void TParcelaAdd::FillChoices()
{
    for (QComboBox *combo : {Act, Tarla}) {
        // Clearing the list also clears what was typed, so the text is saved first and put back
        // afterwards. Without Form1 or Store the list stays empty, but the text still survives.
        const QString kept = combo->currentText();
        combo->clear();
        if (Form1 && Store)
            Form1->FillComboDistinct(combo, schema::tableFile(Store->dataFolder(), QStringLiteral("Cap2B")),
                                     combo == Act ? QStringLiteral("ACT") : QStringLiteral("TARLA"),
                                     QStringLiteral("ANUL = ?"), {Year});
        combo->setEditText(kept);
    }
    Categ->setCurrentIndex(0);
}

// Always resets what differs from parcel to parcel: code, parcel and cadastral numbers, block and
// area. Incadrare and Categ are left alone in both modes, so they carry over to the next parcel.
void TParcelaAdd::ClearFields(bool keepDocument)
{
    Rand->setText(QStringLiteral("1"));
    for (QLineEdit *e : {NrParc, NrCad, BlocF})
        e->clear();
    for (TNumericF *e : {Ha, Ari, mp})
        e->setText(QStringLiteral("0"));
    InLoc->setChecked(true);
    if (keepDocument)
        return;
    Act->setEditText({});
    NrAct->clear();
    // This date stands for "no document". It is also the earliest one checksPass accepts, so an
    // untouched field passes.
    DataElib->setDate(records::NoDocumentDate());
    for (QLineEdit *e : {NrTarla, VecN, VecS, VecE, VecV})
        e->clear();
    Tarla->setEditText({});
    Mentiuni->clear();
    Titulari->clear();
}

void TParcelaAdd::FillTitularsFromMembers(const QStringList &memberLines)
{
    QStringList holders;
    for (const QString &line : memberLines) {
        // Takes what follows the first dot, so "1. A . B" becomes "A . B" and then "A B" below. In
        // a line without a dot indexOf gives -1, the start becomes 0 and the whole line is kept.
        QString holder = line.mid(line.indexOf(u'.') + 1).trimmed();
        holder.replace(QStringLiteral(" . "), QStringLiteral(" "));
        holders << holder;
    }
    Titulari->setPlainText(holders.join(u'\n'));
}

// Sets up the state that checksPass and Button1Click work with, then runs the dialog modally. It
// doesn't load a parcel: when modifying, the caller has to call FillFrom first, as only the code
// is set here.
bool TParcelaAdd::ExecuteParcelDialog(bool adding, qint64 idid, const QString &code, const QString &otherCodes,
                                      const QStringList &memberLines)
{
    Label2->setText(adding ? QStringLiteral("Adaugare parcela") : QStringLiteral("Modificare parcela"));
    memberLines_ = memberLines;
    // Holders already in the field win, such as those kept by ClearFields(true). The members are
    // filled in only when a new parcel has none.
    if (adding && Titulari->toPlainText().trimmed().isEmpty())
        FillTitularsFromMembers(memberLines);
    adding_ = adding;
    idid_ = idid;
    // The code before any edit. checksPass needs it to recognise the parcel being modified even
    // after the user has typed another code.
    oldCode_ = code.toLongLong();
    Rand->setText(code);
    otherCodes_ = otherCodes;
    // Reset on each run, otherwise closing the dialog after an earlier accepted run would still
    // return true.
    Ok = false;
    Act->setFocus();
    exec();
    return Ok;
}

// Collects the fields as they stand, without checking them. The texts are cleaned in checksPass,
// so the values are ready to store only after the dialog was accepted.
records::Parcel TParcelaAdd::ParcelValues() const
{
    records::Parcel p;
    p.rand = qint64(Rand->Value());
    p.mentiuni = Mentiuni->toPlainText().trimmed();
    p.act = Act->currentText();
    p.nrAct = NrAct->text();
    p.dataElib = DataElib->date();
    p.tarla = Tarla->currentText();
    p.nrTarla = NrTarla->text();
    p.nrParc = NrParc->text();
    // With nothing chosen the index is -1 and the stored category 0, which FillFrom turns back
    // into no choice.
    p.categ = Categ->currentIndex() + 1;
    p.nrCad = NrCad->text();
    p.blocF = BlocF->text();
    p.vecN = VecN->text();
    p.vecS = VecS->text();
    p.vecE = VecE->text();
    p.vecV = VecV->text();
    // The three area fields add up to one whole number of square metres, which goes entirely to
    // one side. An area of 500 gives supIn 500 and supEx 0 for INTRAVILAN, and the reverse for
    // EXTRAVILAN.
    const qint64 area = std::llround(records::AreaSquareMetres(Ha->Value(), Ari->Value(), mp->Value()));
    const bool inside = Incadrare->currentIndex() == 0;
    p.supIn = inside ? area : 0;
    p.supEx = inside ? 0 : area;
    QStringList holders;
    for (const QString &line : lines(Titulari))
        holders << helpers::SqlSafe(line);
    p.titulari = records::JoinHolders(holders);
    p.inLoc = InLoc->isChecked();
    return p;
}

void TParcelaAdd::FillFrom(const records::Parcel &p)
{
    Rand->setText(QString::number(p.rand));
    Act->setEditText(p.act);
    NrAct->setText(p.nrAct);
    // An invalid date or one before the "no document" date is replaced, since checksPass would
    // refuse it.
    DataElib->setDate(p.dataElib.isValid() && p.dataElib >= records::NoDocumentDate() ? p.dataElib
                                                                                       : records::NoDocumentDate());
    Titulari->setPlainText(records::HolderLines(p.titulari).join(u'\n'));
    Mentiuni->setPlainText(p.mentiuni.trimmed());
    Tarla->setEditText(p.tarla);
    NrTarla->setText(p.nrTarla);
    NrParc->setText(p.nrParc);
    NrCad->setText(p.nrCad);
    BlocF->setText(p.blocF);
    InLoc->setChecked(p.inLoc);
    // The inside area alone decides, so a parcel whose two areas are both 0 opens as EXTRAVILAN.
    Incadrare->setCurrentIndex(p.supIn < 1 ? 1 : 0);
    // Categories 1 to CategoryCount map to indexes from 0. Any other number leaves the list
    // without a choice instead of pointing at a wrong entry.
    Categ->setCurrentIndex(p.categ >= 1 && p.categ <= records::CategoryCount ? int(p.categ - 1) : -1);
    VecN->setText(p.vecN);
    VecS->setText(p.vecS);
    VecE->setText(p.vecE);
    VecV->setText(p.vecV);
    // ParcelValues leaves one of the two areas at 0, so the sum is the parcel's area whichever
    // side it is on.
    const records::AreaParts parts = records::SplitArea(p.supIn + p.supEx);
    Ha->setText(QString::number(parts.ha));
    Ari->setText(QString::number(parts.ari));
    mp->setText(QString::number(parts.mp));
}

// Stops at the first problem, puts it to the user and returns false. On the way it rewrites the
// fields with their cleaned texts, and this has to come before the width checks and the duplicate
// check, which read them.
bool TParcelaAdd::checksPass()
{
    // Returns false every time, so a failed check can report and leave in one statement.
    const auto problem = [](const QString &text, QWidget *control) {
        dialogkit::ShowProblem(text, control);
        return false;
    };
    if (DataElib->date() < records::NoDocumentDate())
        return problem(QStringLiteral("Data aiurita!"), DataElib);
    if (Rand->Value() < 1)
        return problem(QStringLiteral("Codul Rand lipseste!"), Rand);
    QStringList holders;
    // Lines that are empty after cleaning are dropped, so "A", an empty line and "B" leave two
    // holders.
    for (const QString &line : lines(Titulari)) {
        const QString clean = helpers::SqlSafe(line);
        if (!clean.isEmpty())
            holders << clean;
    }
    Titulari->setPlainText(holders.join(u'\n'));
    for (QComboBox *combo : {Act, Tarla})
        dialogkit::CleanField(combo);
    for (QLineEdit *e : {NrAct, NrTarla, NrParc, NrCad, BlocF, VecN, VecS, VecE, VecV})
        dialogkit::CleanField(e);
    // The joined text is measured, not the field, because that is the form ParcelValues hands on
    // in titulari.
    if (records::JoinHolders(holders).size() > records::HoldersWidth)
        return problem(QStringLiteral("Titularii depasesc %1 de caractere!").arg(records::HoldersWidth), Titulari);
    if (Mentiuni->toPlainText().trimmed().size() > records::RemarksWidth)
        return problem(QStringLiteral("Mentiunile depasesc %1 de caractere!").arg(records::RemarksWidth), Mentiuni);
    // The sum is tested, so any one of the three fields is enough. The message points at Ari
    // whichever was left empty.
    if (records::AreaSquareMetres(Ha->Value(), Ari->Value(), mp->Value()) < 1)
        return problem(QStringLiteral("Nu ati scris suprafata!"), Ari);
    const qint64 code = qint64(Rand->Value());
    // Writes the code back as a plain whole number, so the field shows exactly the value that is
    // checked and stored.
    Rand->setText(QString::number(code));
    // When modifying, otherCodes_ must not contain the parcel's own code, or leaving the code
    // unchanged would be refused.
    if (records::CodeTaken(code, otherCodes_))
        return problem(QStringLiteral("Acest Cod Rand exista deja !"), Rand);
    // The register-wide check needs a database and is left out when the caller has set no Store.
    if (Store) {
        std::optional<records::ParcelKey> except;
        // The parcel being modified is excluded by its household and old code, so that it isn't
        // reported as its own duplicate. A new parcel has nothing to exclude.
        if (!adding_)
            except = records::ParcelKey{idid_, oldCode_};
        const std::optional<QString> warning = records::DuplicateParcelWarning(*Store, Year, ParcelValues(), except);
        // A duplicate is a question and not a refusal: Da goes on with saving, and any other
        // answer returns to the dialog.
        if (warning
            && ui::Mesaj(QStringLiteral("Verificare Parcela"), *warning, TErori::Warning, TErori::Da | TErori::Nu)
                   != TErori::ResultDa)
            return false;
    }
    return true;
}

void TParcelaAdd::MemoButClick()
{
    // The button is off while the checks run, since they query the register and may open a
    // message, and a second click shouldn't start them again.
    MemoBut->setEnabled(false);
    bool passed = false;
    // If a check throws, the error is shown and passed stays false. The dialog then remains open
    // with its fields, and the button comes back on.
    ui::RunShowingError([&] { passed = checksPass(); });
    MemoBut->setEnabled(true);
    if (!passed)
        return;
    // The one place that sets Ok to true, so every other way of closing the dialog makes
    // ExecuteParcelDialog return false.
    Ok = true;
    accept();
}

// Empties all but Incadrare and Categ and proposes the members as holders again. The mode,
// household and old code stay, so a parcel being modified is still the one being modified.
void TParcelaAdd::Button1Click()
{
    ClearFields(false);
    FillTitularsFromMembers(memberLines_);
}
