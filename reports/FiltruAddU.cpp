// TFiltruAdd, the condition dialog "Adaugare Conditie".
#include "reports/FiltruAddU.h"

#include "core/controls/NumarF.h"
#include "core/ui/WindowHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The signals are connected last: CapitolChange uses the row, column, bound and unit controls,
// which are null until they are made here.
TFiltruAdd::TFiltruAdd(QWidget *parent) : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("FiltruAdd"));
    setWindowTitle(QStringLiteral("Adaugare Conditie"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(640, 230);
    dialogkit::FieldLabel(this, QStringLiteral("Capitol"), 12, 16);
    Capitol = new QComboBox(this);
    Capitol->setObjectName(QStringLiteral("Capitol"));
    Capitol->setGeometry(90, 12, 538, 24);
    // The list follows ChapterEntries entry by entry, because CapitolChange uses the list index to
    // find the entry.
    for (const liste::ChapterEntry &entry : liste::ChapterEntries())
        Capitol->addItem(entry.caption);
    // A combo box selects its first item when filled; -1 makes the dialog start without a chapter.
    Capitol->setCurrentIndex(-1);
    dialogkit::FieldLabel(this, QStringLiteral("Rand"), 12, 50);
    Rand = new QComboBox(this);
    Rand->setObjectName(QStringLiteral("Rand"));
    Rand->setGeometry(90, 46, 538, 24);
    dialogkit::FieldLabel(this, QStringLiteral("Coloana"), 12, 84);
    Coloana = new QComboBox(this);
    Coloana->setObjectName(QStringLiteral("Coloana"));
    Coloana->setGeometry(90, 80, 250, 24);
    dialogkit::FieldLabel(this, QStringLiteral("Minim"), 12, 118);
    Minim = dialogkit::NumberField(this, QStringLiteral("Minim"), 12, 4);
    Minim->setGeometry(90, 114, 150, 24);
    UM1 = new QLabel(this);
    UM1->setGeometry(246, 118, 80, 20);
    dialogkit::FieldLabel(this, QStringLiteral("Maxim"), 340, 118);
    Maxim = dialogkit::NumberField(this, QStringLiteral("Maxim"), 12, 4);
    Maxim->setGeometry(400, 114, 150, 24);
    UM2 = new QLabel(this);
    UM2->setGeometry(556, 118, 80, 20);
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Am ales"), QRect(200, 180, 110, 30));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(330, 180, 110, 30));
    connect(Capitol, &QComboBox::currentIndexChanged, this, &TFiltruAdd::CapitolChange);
    connect(MemoBut, &QPushButton::clicked, this, &TFiltruAdd::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

// The answer comes from result_, which is cleared here and set only by MemoButClick, so every
// other way of closing gives false.
bool TFiltruAdd::Execute(int yearInWork)
{
    year_ = yearInWork;
    result_ = false;
    // Called by hand because a chapter kept from the last call sends no change signal. The year
    // must be set before, as the captions depend on it.
    CapitolChange();
    Capitol->setFocus();
    exec();
    return result_;
}

void TFiltruAdd::CapitolChange()
{
    Rand->clear();
    Coloana->clear();
    Minim->setText(QStringLiteral("0"));
    Maxim->setText(QStringLiteral("0"));
    UM1->clear();
    UM2->clear();
    const int index = Capitol->currentIndex();
    // Without a chapter the lists and units stay empty and the bounds "0".
    if (index < 0)
        return;
    const liste::ChapterEntry &entry = liste::ChapterEntries()[index];
    Rand->addItems(liste::RowCaptions(entry, year_));
    // An entry without a grid gets the year as its single column, for example "2023".
    Coloana->addItems(entry.grid.isEmpty() ? QStringList{QString::number(year_)} : entry.columns);
    UM1->setText(entry.unit);
    UM2->setText(entry.unit);
    Rand->setCurrentIndex(0);
    Coloana->setCurrentIndex(0);
}

// Rows and columns count from 1: the third row and second column give 3 and 2. An empty list has
// index -1 and so gives 0. The bounds are passed in the unit shown, unconverted.
liste::Condition TFiltruAdd::Chosen() const
{
    liste::Condition c;
    c.cap = Capitol->currentIndex() < 0 ? QString() : liste::ChapterCode(Capitol->currentText());
    c.rand = Rand->currentIndex() + 1;
    c.coloana = Coloana->currentIndex() + 1;
    c.descriere = Rand->currentText();
    c.minim = Minim->Value();
    c.maxim = Maxim->Value();
    return c;
}

void TFiltruAdd::MemoButClick()
{
    const liste::Problem problem = liste::CheckCondition(Chosen());
    if (!problem.text.isEmpty()) {
        // The order must match problem.control: 0 the chapter, 1 the minimum, 2 the maximum. The
        // dialog stays open after a problem.
        QWidget *controls[] = {Capitol, Minim, Maxim};
        dialogkit::ShowProblem(problem.text, controls[problem.control]);
        return;
    }
    result_ = true;
    accept();
}
