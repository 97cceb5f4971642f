// TForm5, the administrator password prompt "Autentificare".
#include "core/admin/Unit5.h"

#include "core/ui/WindowHelpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent)
    : QDialog(parent, ui::FixedDialogFlags)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Autentificare"));
    setFixedSize(260, 118);

    Label1 = new QLabel(QStringLiteral("Introduceti parola"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 12, 228, 18);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'
    Edit1->setGeometry(16, 34, 228, 24);
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm5::CheckButClick);

    CheckBut = new QPushButton(QStringLiteral("&Verifica"), this);
    CheckBut->setObjectName(QStringLiteral("CheckBut"));
    CheckBut->setGeometry(16, 76, 108, 26);
    CheckBut->setAutoDefault(false);
    connect(CheckBut, &QPushButton::clicked, this, &TForm5::CheckButClick);

    CloseBut = new QPushButton(QStringLiteral("&Inchide"), this);
    CloseBut->setObjectName(QStringLiteral("CloseBut"));
    CloseBut->setGeometry(136, 76, 108, 26);
    CloseBut->setAutoDefault(false);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);

    Form5 = this;
}

TForm5::~TForm5()
{
    if (Form5 == this)
        Form5 = nullptr;
}

bool TForm5::InputQuery2(QString &Answer)
{
    Edit1->clear();
    confirmed_ = false;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Edit1->setFocus();
    exec();
    if (!confirmed_)
        return false;
    Answer = Edit1->text();
    Edit1->clear(); // the typed password stays in no control
    return true;
}

void TForm5::CheckButClick()
{
    confirmed_ = true;
    accept();
}
