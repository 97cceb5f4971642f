/*
 * Builds the controls common to both identification dialogs and fills their suggestion lists.
 * Placing the controls in a layout is left to the caller.
 */
#include "editor/household/IdentificationForm.h"

#include "core/admin/AdminCodes.h"
#include "core/controls/DialogKit.h"
#include "core/controls/NumMeu.h"
#include "core/helpers/ChoiceLists.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace household {

using namespace dialogkit;

QLabel *Heading(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("Modificare Date de identificare"), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QComboBox *CountyField(QWidget *parent, const QString &name)
{
    QComboBox *combo = SuggestionField(parent, name, 24, LetterCase::Upper);
    combo->addItems(admin::CountyNames());
    // Adding items to an empty combo box selects the first one, so the selection is cleared;
    // otherwise a new field would open with the first county.
    combo->setCurrentIndex(-1);
    return combo;
}

TNumeric *SirutaField(QWidget *parent, const QString &name)
{
    auto *edit = new TNumeric(parent);
    edit->setObjectName(name);
    edit->Mask = 6;
    edit->setMaxLength(6);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    return edit;
}

QHBoxLayout *ButtonRow(QPushButton *save, QPushButton *close)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(save);
    row->addWidget(close);
    return row;
}

void FillSuggestions(const Register &reg, const QList<std::pair<QComboBox *, const char *>> &lists)
{
    sql::Database *db = reg.context ? reg.context->Db : nullptr;
    for (const auto &[combo, column] : lists) {
        combo->clear();
        helpers::FillComboDistinct(db, combo, reg.file(QStringLiteral("Identificare")), QLatin1String(column));
        // Filling can select the first entry and show it, so the text is emptied last. A row's own
        // texts must be set after this call, or they are lost.
        combo->setEditText(QString());
    }
}

} // namespace household
