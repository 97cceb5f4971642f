#include "core/controls/DialogFields.h"

#include "core/controls/NumarF.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

namespace controls {

TNumericF *NumberField(QWidget *parent, const QString &name, int digits, int decimals)
{
    auto *field = new TNumericF(parent);
    field->setObjectName(name);
    field->MaskInt = digits;
    field->MaskZec = decimals;
    return field;
}

QDateEdit *DateField(QWidget *parent, const QString &name)
{
    auto *field = new QDateEdit(parent);
    field->setObjectName(name);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    field->setCalendarPopup(true);
    return field;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *row)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (row)
        row->addWidget(button);
    return button;
}

void AddMemoAndClose(QDialog &dialog, QBoxLayout *layout, QPushButton *&memo, QPushButton *&close, const QString &memoCaption)
{
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    memo = Button(&dialog, QStringLiteral("MemoBut"), memoCaption, row);
    close = Button(&dialog, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), row);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
}

} // namespace controls
