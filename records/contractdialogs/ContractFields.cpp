/*
 * Builds the date field and the sunken value label of the contract windows; the parent passed in
 * owns both.
 */
#include "records/contractdialogs/ContractFields.h"

#include "core/controls/DialogKit.h"

#include <QDateEdit>
#include <QLabel>

namespace contractdialogs {

QDateEdit *DateField(QWidget *parent, const QString &name)
{
    QDateEdit *field = dialogkit::DateField(parent, name);
    // An earlier date is raised to this one: 31.12.1899 shows as 01.01.1900.
    field->setMinimumDate(QDate(1900, 1, 1));
    return field;
}

QLabel *ValueLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(90);
    return label;
}

} // namespace contractdialogs
