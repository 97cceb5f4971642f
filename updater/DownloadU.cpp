// TDownload, the updater's download window.
#include "updater/DownloadU.h"

#include "core/ui/WindowHelpers.h"
#include "updater/UpdateList.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace upgrade {

TDownload::TDownload(QWidget *parent)
    : QDialog(parent, ui::FixedDialogFlags | Qt::WindowStaysOnTopHint)
    , Label2(new QLabel(QStringLiteral("Versiunea dumneavoastra :"), this))
    , VerOld(new QLabel(this))
    , Label1(new QLabel(QStringLiteral("A aparut versiunea"), this))
    , VerNou(new QLabel(this))
    , Label3(new QLabel(QStringLiteral("Modificari aduse programului:"), this))
    , ModiList(new QTextEdit(this))
    , MemoBut(new QPushButton(QStringLiteral("&Actualizeaza programul"), this))
    , CloseBut(new QPushButton(QStringLiteral("&Nu ma intereseaza"), this))
{
    setWindowTitle(QStringLiteral("Tirnak"));
    ModiList->setReadOnly(true);
    ModiList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ModiList->setLineWrapMode(QTextEdit::NoWrap);
    QFont bold = VerNou->font();
    bold.setBold(true);
    VerOld->setFont(bold);
    VerNou->setFont(bold);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(VerOld, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(VerNou, 1, 1);
    grid->addWidget(Label3, 2, 0, 1, 2);
    grid->addWidget(ModiList, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(MemoBut);
    buttons->addWidget(CloseBut);
    grid->addLayout(buttons, 4, 0, 1, 2);
    MemoBut->setDefault(true);
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 300);
    setFixedSize(sizeHint().expandedTo(QSize(420, 300)));
}

void TDownload::Fill(const UpdateList &list)
{
    VerOld->setText(list.verOld);
    VerNou->setText(list.verNou);
    ModiList->setPlainText(list.changes.join(QLatin1Char('\n')));
}

bool TDownload::Offer(const UpdateList &list)
{
    Fill(list);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    return exec() == QDialog::Accepted;
}

} // namespace upgrade
