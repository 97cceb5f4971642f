/*
 * Builds the accept and cancel row of a dialog and hands both buttons back; close is already wired
 * to reject, while the caller must connect memo.
 */
#include "records/buildingdialogs/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace records {

void AddMemoAndClose(QDialog &dialog, QBoxLayout *layout, QPushButton *&memo, QPushButton *&close)
{
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    memo = new QPushButton(QStringLiteral("&Memoreaza"), &dialog);
    memo->setObjectName(QStringLiteral("MemoBut"));
    close = new QPushButton(QStringLiteral("&Renunt"), &dialog);
    close->setObjectName(QStringLiteral("CloseBut"));
    for (QPushButton *b : {memo, close}) {
        // Keeps Enter in a field from pressing either button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
}

} // namespace records
