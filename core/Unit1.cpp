#include "core/Unit1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    Form1 = this;
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

QString TForm1::VersionText()
{
    return QString::number(Version, 'f', 4);
}

QString TForm1::DisplayName()
{
    return QStringLiteral("Halmex");
}

QString TForm1::UpdatePackage()
{
    return QStringLiteral("UpHalmex.exe");
}
