/*
 * Shows the identification of the current household in panels and edits it through one of two
 * dialogs. Load reads the household through the Current and CurrentRow callbacks, while ModiDateIP
 * asks RefuseWrite first and then hands the row to EditIdentification. That function picks the
 * dialog by register type, and the edit functions fill it, run it and, when it is accepted, save
 * its fields. HouseholdChanged is emitted only after such a save.
 */
#include "editor/household/IdentificationPage.h"

#include "core/startup/Unit1.h"
#include "core/controls/DialogKit.h"
#include "core/ui/WindowHelpers.h"
#include "core/controls/NumMeu.h"
#include "core/helpers/AsciiCase.h"
#include "editor/household/ModiIdentif2U.h"
#include "editor/household/ModiIdentifU.h"
#include "core/admin/Unit4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dialogkit;
using namespace household;

namespace {

QString text(const RowValue &row, const QString &column)
{
    const QVariant v = row(column);
    return v.isNull() ? QString() : v.toString();
}

int number(const RowValue &row, const QString &column)
{
    return ascii::trim(text(row, column)).toInt();
}

void fill(const QList<std::pair<QString, QWidget *>> &fields, const RowValue &row)
{
    for (const auto &[column, field] : fields)
        SetFieldText(field, text(row, column));
}

// Values are collected under the same column names that fill reads, so the map can go straight to
// SaveIdentification.
void read(const QList<std::pair<QString, QWidget *>> &fields, QVariantMap &values)
{
    for (const auto &[column, field] : fields)
        values[column] = FieldText(field);
}

// A code not yet given shows the field's own "0".
void showCode(QLineEdit *field, const QString &code)
{
    field->setText(ascii::trim(code).isEmpty() ? QStringLiteral("0") : code);
}

} // namespace

TIdentificationPage::TIdentificationPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("P2"));
    auto *layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < Tabel.size(); ++i) {
        Tabel[i] = new QGroupBox(this);
        Tabel[i]->setObjectName(QStringLiteral("Tabel%1").arg(i + 1));
        TabelText[i] = new QLabel(Tabel[i]);
        // Register values may hold characters such as <, which plain text shows as they are
        // instead of reading them as markup.
        TabelText[i]->setTextFormat(Qt::PlainText);
        TabelText[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        (new QVBoxLayout(Tabel[i]))->addWidget(TabelText[i]);
        Tabel[i]->hide();
        layout->addWidget(Tabel[i]);
    }
    layout->addStretch(1);
    Panel5 = new QWidget(this);
    auto *buttons = new QVBoxLayout(Panel5);
    DateIdB = new QPushButton(QStringLiteral("M&odifica Datele de identificare"), Panel5);
    buttons->addWidget(DateIdB);
    layout->addWidget(Panel5);
    connect(DateIdB, &QPushButton::clicked, this, &TIdentificationPage::ModiDateIP);
}

void TIdentificationPage::Load()
{
    // All panels are hidden first, so those of the last household do not stay when the new one has
    // others or there is none.
    for (QGroupBox *panel : Tabel)
        panel->hide();
    const CurrentHousehold h = Current ? Current() : CurrentHousehold{};
    if (!h.idid || !CurrentRow)
        return;
    for (const IdentificationPanel &p : IdentificationPanels(CurrentRow(), h.registerType)) {
        // The digit ending the name gives the place: Tabel3 is index 2.
        const std::size_t i = std::size_t(p.name.back().digitValue() - 1);
        Tabel[i]->setTitle(p.title);
        TabelText[i]->setText(p.lines.join(u'\n'));
        if (p.height > 0)
            Tabel[i]->setFixedHeight(p.height);
        Tabel[i]->show();
    }
}

void TIdentificationPage::ModiDateIP()
{
    if (RefuseWrite && RefuseWrite(QStringLiteral("Date de identificare")))
        return;
    const CurrentHousehold h = Current ? Current() : CurrentHousehold{};
    if (!h.idid || !CurrentRow)
        return;
    if (EditIdentification(Reg, h, CurrentRow(), Dialog, EntityDialog))
        Q_EMIT HouseholdChanged();
}

namespace {

bool editIndividual(const Register &reg, const CurrentHousehold &h, const RowValue &row, TModiIdentif *d)
{
    // A dialog that was not set counts as cancelled.
    if (!d)
        return false;
    d->Reg = reg;
    d->Year = h.year;
    d->ShownKind = h.registerType;
    d->FillIdentificationLists();
    fill(d->TextFields(), row);
    showCode(d->Siruta2, text(row, QStringLiteral("SIRUTA2"))); // after the locality's own lookup
    d->TipGosp->setChecked(ascii::trim(text(row, QStringLiteral("TIPGOSP"))) == u"X");
    // TIPEXPLOAT counts from 1 and the list from 0, so 2 selects entry 1, and a value outside the
    // list selects nothing. Saving adds the 1 back; no selection becomes 0, which holdingText
    // shows as unspecified.
    const int holding = number(row, QStringLiteral("TIPEXPLOAT")) - 1;
    d->TipExploat->setCurrentIndex(holding >= 0 && holding < d->TipExploat->count() ? holding : -1);
    QString name = ascii::trim(text(row, QStringLiteral("NUME1")));
    if (name.isEmpty())
        name = HeadOfHouseholdName(reg, h.idid, h.year);
    d->Nume1->setText(name);
    if (!d->ExecuteIdentification(QString::number(h.idid), h.registerType))
        return false;
    QVariantMap values;
    read(d->TextFields(), values);
    values[QStringLiteral("NUME1")] = d->Nume1->text();
    values[QStringLiteral("TIPGOSP")] = d->TipGosp->isChecked() ? QStringLiteral("X") : QStringLiteral(" ");
    values[QStringLiteral("TIPEXPLOAT")] = d->TipExploat->currentIndex() + 1;
    SaveIdentification(reg, h.idid, values);
    return true;
}

bool editEntity(const Register &reg, const CurrentHousehold &h, const RowValue &row, TModiIdentif2 *d)
{
    if (!d)
        return false;
    d->Reg = reg;
    d->ShownKind = h.registerType == 4 ? 4 : 3;
    d->FillEntityLists();
    // The fields are loaded as for kind 4 whatever the kind, but only those of ShownKind are read
    // back after the dialog, so a save takes no texts from fields outside its kind.
    fill(d->TextFields(4), row);
    // This list starts at code 3: 3 selects entry 0, and 4 selects entry 1 if there is one.
    const int holding = number(row, QStringLiteral("TIPEXPLOAT")) - 3;
    d->TipExploat->setCurrentIndex(holding >= 0 && holding < d->TipExploat->count() ? holding : -1);
    if (d->ShownKind == 3) {
        // An entity's seat lies in the commune's county; a seat not yet given is the volume's locality.
        d->Jud3->setEditText(Form4 ? Form4->Options().identity.county : QString());
        if (ascii::trim(d->Loc3->currentText()).isEmpty())
            d->Loc3->setEditText(h.locality);
        if (ascii::trim(text(row, QStringLiteral("SIRUTA3"))).isEmpty())
            d->Siruta3->setText(h.siruta);
    }
    // This works on the fields, not on the row, and so comes after the defaults above: a blank
    // code taken from the volume is shown as 0 too.
    showCode(d->Siruta3, d->Siruta3->text());
    showCode(d->SirutaR, d->SirutaR->text());
    if (!d->ExecuteEntityIdentification(d->ShownKind))
        return false;
    QVariantMap values;
    read(d->TextFields(d->ShownKind), values);
    values[QStringLiteral("TIPGOSP")] = QStringLiteral(" ");
    values[QStringLiteral("TIPEXPLOAT")] = d->TipExploat->currentIndex() + 3;
    SaveIdentification(reg, h.idid, values);
    return true;
}

} // namespace

bool household::EditIdentification(const Register &reg, const CurrentHousehold &h, const RowValue &row, TModiIdentif *individual,
                                   TModiIdentif2 *entity)
{
    if (!h.idid)
        return false;
    // saved changes only when the edit function returns, so an exception on the way leaves it
    // false. Types 1 and 2 take the individual dialog; any other type takes the entity one, where
    // all but 4 are treated as 3.
    bool saved = false;
    ui::RunShowingError([&] {
        saved = h.registerType == 1 || h.registerType == 2 ? editIndividual(reg, h, row, individual) : editEntity(reg, h, row, entity);
    });
    return saved;
}
