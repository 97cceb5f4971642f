/*
 * Asks for a new password in a modal dialog that can be run again and again. Execute empties the
 * field and waits; MemoButClick closes the dialog with success only for a non-empty password,
 * which the caller then reads from PassN.
 */
#include "maintenance/remote/EditPassU.h"

#include "core/controls/DialogKit.h"
#include "core/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEditPassF::TEditPassF(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EditPassF"));
    setWindowTitle(QStringLiteral("Schimbare parola"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Parola noua"), this);
    layout->addWidget(Label1);
    PassN = dialogkit::TextField(this, QStringLiteral("PassN"), 260, dialogkit::LetterCase::Upper);
    PassN->setMaxLength(40);
    QFont bold = PassN->font();
    bold.setBold(true);
    PassN->setFont(bold);
    layout->addWidget(PassN);
    // Creates both buttons, so the connect to MemoBut has to follow it.
    dialogkit::AddMemoAndClose(*this, layout, MemoBut, CloseBut);
    connect(MemoBut, &QPushButton::clicked, this, &TEditPassF::MemoButClick);
    dialogkit::EnterMovesToNextField(this, {PassN});
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TEditPassF::Execute()
{
    // Reset at each run, or closing the dialog would return the previous run's success.
    Confirmed = false;
    PassN->clear();
    PassN->setFocus();
    exec();
    return Confirmed;
}

void TEditPassF::MemoButClick()
{
    if (dialogkit::CleanField(PassN).isEmpty()) {
        dialogkit::ShowProblem(QStringLiteral("Nu ati scris nicio parola!"), PassN);
        return;
    }
    Confirmed = true;
    accept();
}
