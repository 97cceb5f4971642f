// TAddSiruta, the SIRUTA correction dialog "Verificare".
#include "ranexport/AddSirutaU.h"

#include "core/ui/GradientPanel.h"
#include "core/ui/WindowHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *MakeLabel(QWidget *parent, const QString &caption, const QRect &geometry, bool bold = false)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    if (bold)
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

// Each widget gets the dialog or GP1 as its Qt parent, which deletes it, so the class needs no
// destructor for them.
TAddSiruta::TAddSiruta(QWidget *parent) : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("AddSiruta"));
    setWindowTitle(QStringLiteral("Verificare"));
    setWindowFlags(ui::FixedDialogFlags);
    setFixedSize(440, 200);

    GP1 = new TGradientPanel(this);
    GP1->setObjectName(QStringLiteral("GP1"));
    GP1->setGeometry(0, 0, 440, 40);
    GP1->SetColours(QColor(0x1E, 0x5A, 0xA0), Qt::white);
    TitluF = MakeLabel(GP1, QStringLiteral("Corectare cod SIRUTA"), QRect(0, 10, 440, 20), true);
    TitluF->setObjectName(QStringLiteral("TitluF"));
    TitluF->setAlignment(Qt::AlignCenter);

    MakeLabel(this, QStringLiteral("Localitate necunoscuta : "), QRect(16, 58, 176, 20));
    LocOld = MakeLabel(this, QString(), QRect(196, 58, 228, 20), true);
    LocOld->setObjectName(QStringLiteral("LocOld"));

    Loc = new QComboBox(this);
    Loc->setObjectName(QStringLiteral("Loc"));
    Loc->setEditable(false);
    Loc->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Loc->setGeometry(196, 86, 228, 24);
    MakeLabel(this, QStringLiteral("Alegeti localitatea corecta"), QRect(16, 89, 176, 20))->setBuddy(Loc);

    Siruta = new QComboBox(this);
    Siruta->setObjectName(QStringLiteral("Siruta"));
    Siruta->setEditable(false);
    // The code can't be picked by hand: it is disabled and takes no focus, so its row changes only
    // through LocChange and stays paired with the name.
    Siruta->setEnabled(false);
    Siruta->setFocusPolicy(Qt::NoFocus);
    Siruta->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Siruta->setGeometry(196, 118, 228, 24);
    MakeLabel(this, QStringLiteral("Cod SIRUTA"), QRect(16, 121, 176, 20));

    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Corecteaza"), QRect(196, 160, 108, 27));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(316, 160, 108, 27));
    connect(MemoBut, &QPushButton::clicked, this, &TAddSiruta::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(Loc, &QComboBox::currentIndexChanged, this, &TAddSiruta::LocChange);
    PreviewKeys();
}

void TAddSiruta::FillCombos(const QList<ranexport::CodeRow> &localities)
{
    // Adding the first item to an empty combo box selects it and emits currentIndexChanged.
    // Unblocked, LocChange would run before Siruta had the matching row.
    const QSignalBlocker blocker(Loc);
    Loc->clear();
    Siruta->clear();
    // Row n of both boxes must come from the same entry, since LocChange pairs them by index
    // alone. Sorting or filtering just one box would attach wrong codes to names.
    for (const ranexport::CodeRow &row : localities) {
        Loc->addItem(row.loc);
        Siruta->addItem(row.sloc);
    }
    // Undoes the automatic selection of the first row, so nothing counts as chosen yet.
    Loc->setCurrentIndex(-1);
    Siruta->setCurrentIndex(-1);
}

bool TAddSiruta::Execute(const QString &Locality, const QList<ranexport::CodeRow> &localities)
{
    // Reset on each run, so that giving up after an earlier confirmed run still returns false.
    result_ = false;
    FillCombos(localities);
    LocOld->setText(Locality);
    int chosen = -1;
    // The first match ends the search, so of two equal names the upper row wins. Only the searched
    // name is trimmed: " Valea " finds "VALEA" in row 2 and gives 2, while no match leaves -1.
    for (int i = 0; i < Loc->count() && chosen < 0; ++i)
        if (Loc->itemText(i).compare(Locality.trimmed(), Qt::CaseInsensitive) == 0)
            chosen = i;
    {
        const QSignalBlocker blocker(Loc);
        Loc->setCurrentIndex(chosen);
    }
    // Called directly because the signal was blocked, and because going from -1 to -1 would emit
    // none. Without it MemoBut could stay enabled with nothing chosen.
    LocChange();
    Loc->setFocus();
    exec();
    return result_;
}

std::optional<QString> TAddSiruta::ChooseCode(const QString &Locality, const QList<ranexport::CodeRow> &localities)
{
    if (!Execute(Locality, localities))
        return std::nullopt;
    // The hidden dialog keeps its selection, so the code can still be read after exec returns.
    return Siruta->currentText();
}

void TAddSiruta::LocChange()
{
    // An index of -1 carries over too and clears the code.
    Siruta->setCurrentIndex(Loc->currentIndex());
    // A correction needs a locality chosen.
    MemoBut->setEnabled(Loc->currentIndex() >= 0);
}

void TAddSiruta::MemoButClick()
{
    // The slot is public, so it checks the choice itself besides relying on the disabled button.
    if (Loc->currentIndex() < 0)
        return;
    result_ = true;
    accept();
}
