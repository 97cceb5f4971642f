// TAddCap11: the building dialog "Cap.11 - Constructii existente".
#include "records/buildingdialogs/AddCap11U.h"

#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/helpers/Texts.h"
#include "core/ui/WindowHelpers.h"
#include "records/buildings/BuildingCodes.h"
#include "records/parcels/ParcelActions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Two decimals without trailing zeros: 120.50 gives "120.5" and 100.00 gives "100". The fixed
// decimals matter, since the pattern is tied to the end of the text and the point keeps it from
// reaching the zeros of the whole part.
QString plainNumber(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

TAddCap11::TAddCap11(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    using namespace dialogkit;
    setObjectName(QStringLiteral("AddCap11"));
    setWindowTitle(QStringLiteral("Cap.11 - Constructii existente"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    TitluF = new QLabel(this);
    TitluF->setObjectName(QStringLiteral("TitluF"));
    layout->addWidget(TitluF);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    Adresa = SuggestionField(this, QStringLiteral("Adresa"), records::BuildingAddressWidth, LetterCase::AsTyped);
    Zona = FixedList(this, QStringLiteral("Zona"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    Supraf = dialogkit::NumberField(this, QStringLiteral("Supraf"), 8, 2);
    // The order of the entries in Tip1 and Tip2 carries meaning: BuildingCode and ShowBuildingCode
    // work with list positions, not with texts.
    Tip1 = FixedList(this, QStringLiteral("Tip1"), records::ConstructionKinds());
    Tip1L = new QLabel(this);
    Tip1L->setObjectName(QStringLiteral("Tip1L"));
    Tip1L->setWordWrap(true);
    Tip1L->setFixedWidth(420);
    Tip2 = FixedList(this, QStringLiteral("Tip2"), records::Destinations());
    for (QComboBox *list : {Tip1, Tip2}) {
        // Keeps long entries from widening the window: the list takes its width from a minimum of
        // 40 characters, and Tip1L shows the chosen kind in full, wrapped.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(40);
    }
    AnulT = dialogkit::NumberField(this, QStringLiteral("AnulT"), 4, 0);
    Det = new QPlainTextEdit(this);
    Det->setObjectName(QStringLiteral("Det"));
    Det->setFixedHeight(60);
    // The column holds 254 characters: the memo takes no more.
    connect(Det, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = Det->toPlainText();
        // setPlainText raises textChanged again; the nested call finds the text within the limit
        // and stops there. The test is needed for that end, and because setPlainText also moves
        // the cursor to the start and drops the undo history.
        if (text.size() > records::RemarksWidth)
            Det->setPlainText(text.left(records::RemarksWidth));
    });

    int row = 0;
    AddRow(grid, row++, 0, QStringLiteral("Adresa cladirii"), Adresa);
    AddRow(grid, row++, 0, QStringLiteral("Zona"), Zona);
    AddRow(grid, row++, 0, QStringLiteral("Suprafata construita desfasurata (mp)"), Supraf);
    grid->addWidget(new QLabel(QStringLiteral("Tipul cladirii"), this), row++, 1);
    AddRow(grid, row++, 0, QStringLiteral("Codul cladirii"), Tip1);
    grid->addWidget(Tip1L, row++, 1);
    AddRow(grid, row++, 0, QStringLiteral("Destinatia cladirii"), Tip2);
    AddRow(grid, row++, 0, QStringLiteral("Anul terminarii"), AnulT);
    AddRow(grid, row++, 0, QStringLiteral("Observatii"), Det);

    // Must come before the connection below, which needs MemoBut to exist.
    dialogkit::AddMemoAndClose(*this, layout, MemoBut, CloseBut);
    connect(MemoBut, &QPushButton::clicked, this, &TAddCap11::MemoButClick);
    connect(Tip1, &QComboBox::currentIndexChanged, this, &TAddCap11::Tip1Change);
    // Runs after all the fields are created, since it writes to each of them.
    ClearFields();
    PreviewKeys();
}

TAddCap11::~TAddCap11() = default;

void TAddCap11::ClearFields()
{
    // Empties the suggestion list as well as the text, so SuggestAddress has to be called after
    // ClearFields.
    Adresa->clear();
    Adresa->setEditText(QString());
    Zona->setCurrentIndex(0);
    Supraf->setText(QStringLiteral("0"));
    Tip1->setCurrentIndex(0);
    // Called directly because the list signals only a change of index: when it already stands at
    // 0, the label would keep its old text.
    Tip1Change();
    Tip2->setCurrentIndex(0);
    AnulT->clear();
    Det->clear();
}

bool TAddCap11::Execute(const QString &title)
{
    // Reset on each run, as the dialog object can be used again. Only MemoButClick sets it, so
    // closing the dialog in another way returns false.
    Ok = false;
    TitluF->setText(title);
    Adresa->setFocus();
    exec();
    return Ok;
}

QString TAddCap11::BuildingCode() const
{
    return records::BuildingCode(Tip1->currentIndex(), Tip2->currentIndex());
}

void TAddCap11::ShowBuildingCode(const QString &code)
{
    // A code part that is not in its list leaves that list without a choice, and checksPass then
    // asks for one before saving.
    Tip1->setCurrentIndex(records::KindOfCode(code));
    Tip1Change();
    Tip2->setCurrentIndex(records::DestinationOfCode(code));
}

void TAddCap11::SuggestAddress(const QString &address)
{
    Adresa->clear();
    Adresa->addItem(address.trimmed());
    // Adding an item to an empty list makes it current and copies it into the edit line. Clearing
    // the line leaves the address offered but not entered.
    Adresa->setEditText(QString());
}

void TAddCap11::FillFrom(const records::Building &building, int year)
{
    // Year sets count from 1 and 0 means none, so set 3 reads index 2, while 0 is raised to 1 and
    // reads index 0.
    const records::BuildingYear y = building.years.at(std::max(records::YearSet(year), 1) - 1);
    Adresa->setEditText(building.address);
    // A zone that is not in the list gives -1, which becomes 0, the first zone.
    Zona->setCurrentIndex(std::max(Zona->findText(building.zone), 0));
    Supraf->setText(plainNumber(y.area));
    Det->setPlainText(building.remarks);
    ShowBuildingCode(y.code);
    AnulT->setText(QString::number(y.finished));
}

records::BuildingFields TAddCap11::Fields() const
{
    // The inner braces hold what belongs to the year: area, code and completion year. Address,
    // zone and remarks belong to the building as a whole.
    return {dialogkit::FieldText(Adresa).trimmed(), Zona->currentText(),
            {Supraf->Value(), BuildingCode(), int(AnulT->Value())}, Det->toPlainText()};
}

bool TAddCap11::IsDwelling(const QString &code)
{
    // The records:: prefix is needed here and in the next two functions: without it the name would
    // find the member itself and call it endlessly.
    return records::IsDwelling(code);
}

QString TAddCap11::BuildingTypeText(const QString &code)
{
    return records::BuildingTypeText(code);
}

QString TAddCap11::BuildingMaterialText(const QString &code)
{
    return records::BuildingMaterialText(code);
}

void TAddCap11::Tip1Change()
{
    Tip1L->setText(Tip1->currentIndex() < 0 ? QString() : Tip1->currentText());
}

// Stops at the first problem and shows it at its field. The numbers are written back in their
// final form before they are tested, so what is checked is what Fields later reads.
bool TAddCap11::checksPass()
{
    const auto problem = [](const QString &text, QWidget *control) {
        dialogkit::ShowProblem(text, control);
        return false;
    };
    // Rounds before the test: 0.004 becomes "0" and is refused.
    Supraf->setText(plainNumber(Supraf->Value()));
    if (Supraf->Value() <= 0)
        return problem(QStringLiteral("Suprafata incorecta!"), Supraf);
    if (Tip1->currentIndex() < 0)
        return problem(QStringLiteral("Nu ati ales Codul cladirii!"), Tip1);
    if (Tip2->currentIndex() < 0)
        return problem(QStringLiteral("Nu ati ales Destinatia cladirii!"), Tip2);
    // Drops any fraction: 1998.7 becomes 1998.
    AnulT->setText(QString::number(std::trunc(AnulT->Value()), 'f', 0));
    // The caller must set Year before Execute; with its initial 0, any completion year above 0
    // would be refused.
    if (AnulT->Value() > Year)
        return problem(QStringLiteral("Anul terminarii este incorect!"), AnulT);
    // The texts are rewritten only after every check has passed, so a refused save leaves them as
    // typed.
    dialogkit::CleanField(Adresa);
    Det->setPlainText(helpers::SqlSafe(Det->toPlainText()));
    return true;
}

void TAddCap11::MemoButClick()
{
    if (!checksPass())
        return;
    // Set before accept, which ends the exec that Execute is waiting in.
    Ok = true;
    accept();
}
