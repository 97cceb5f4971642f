#include "editor/mentions/MentiuniFrameU.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/mentions/AttachedFile.h"
#include "editor/mentions/ObsEditU.h"
#include "platform/rtf/RichBox.h"
#include "platform/shell/Shell.h"

#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel *label(const QString &name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TMentiuniFrame::TMentiuniFrame(qint64 number, const Host &host, QWidget *parent) : QFrame(parent), number_(number), host_(host)
{
    setObjectName(QStringLiteral("FrameMent%1").arg(number));
    resize(680, 201);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    MentPanel1 = new QFrame(this);
    MentPanel1->setObjectName(QStringLiteral("MentPanel1"));
    MentPanel1->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(MentPanel1);

    auto *grid = new QGridLayout(MentPanel1);
    DataM = new QLabel(MentPanel1);
    DataM->setObjectName(QStringLiteral("DataM"));
    DataM->setAlignment(Qt::AlignCenter);
    DataM->setAutoFillBackground(true);
    DataM->setStyleSheet(QStringLiteral("background: rgb(2, 82, 130); color: white; font-weight: bold;"));
    grid->addWidget(DataM, 0, 0, 1, 2);

    Cap16R = new QTextEdit(MentPanel1);
    Cap16R->setObjectName(QStringLiteral("Cap16R"));
    Cap16R->setReadOnly(true);
    Cap16R->setMinimumHeight(160);
    Cap16R->installEventFilter(this);
    Cap16R->viewport()->installEventFilter(this);
    grid->addWidget(Cap16R, 1, 0);

    auto *column = new QVBoxLayout;
    Label122 = label(QStringLiteral("Label122"), QStringLiteral("Mentiune"), MentPanel1);
    EditMent = button(QStringLiteral("EditMent"), QStringLiteral("Modifica"), MentPanel1);
    DelMent = button(QStringLiteral("DelMent"), QStringLiteral("Sterge"), MentPanel1);
    Label121 = label(QStringLiteral("Label121"), QStringLiteral("Fisier atasat"), MentPanel1);
    ShowAt = button(QStringLiteral("ShowAt"), QStringLiteral("Arata"), MentPanel1);
    AddAt = button(QStringLiteral("AddAt"), QStringLiteral("Ataseaza"), MentPanel1);
    DelAt = button(QStringLiteral("DelAt"), QStringLiteral("Sterge"), MentPanel1);
    for (QWidget *w : std::initializer_list<QWidget *>{Label122, EditMent, DelMent, Label121, ShowAt, AddAt, DelAt})
        column->addWidget(w);
    column->addStretch(1);
    grid->addLayout(column, 1, 1);

    PopupMenu1 = new QMenu(this);
    Copie1 = PopupMenu1->addAction(QStringLiteral("Copie"));
    Copie1->setObjectName(QStringLiteral("Copie1"));
    connect(Copie1, &QAction::triggered, Cap16R, &QTextEdit::copy);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { Copie1->setEnabled(Cap16R->textCursor().hasSelection()); });

    connect(EditMent, &QPushButton::clicked, this, &TMentiuniFrame::EditMentClick);
    connect(DelMent, &QPushButton::clicked, this, &TMentiuniFrame::DelMentClick);
    connect(AddAt, &QPushButton::clicked, this, &TMentiuniFrame::AddAtClick);
    connect(DelAt, &QPushButton::clicked, this, &TMentiuniFrame::DelAtClick);
    connect(ShowAt, &QPushButton::clicked, this, &TMentiuniFrame::ShowAtClick);
}

QDate TMentiuniFrame::Date() const
{
    return QDate::fromString(DataM->text(), DateFormat);
}

void TMentiuniFrame::SetDate(const QDate &date)
{
    DataM->setText(date.toString(DateFormat));
}

QString TMentiuniFrame::AttachedFile() const
{
    return ShowAt->toolTip();
}

void TMentiuniFrame::SetButtons(const QString &file, bool readOnly)
{
    const bool attached = !file.trimmed().isEmpty();
    ShowAt->setToolTip(attached ? file : QString());
    ShowAt->setEnabled(attached);
    DelAt->setEnabled(attached && !readOnly);
    EditMent->setEnabled(!readOnly);
    DelMent->setEnabled(!readOnly);
    AddAt->setEnabled(!readOnly);
}

void TMentiuniFrame::LoadRichText(const QString &Text)
{
    QString text = Text;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    richtext::LoadInto(*Cap16R->document(), richtext::Load(text));
}

void TMentiuniFrame::EditMentClick()
{
    TObsEdit *editor = host_.editor;
    richtext::LoadInto(*editor->ObsMemo->document(), richtext::FromBox(*Cap16R->document()));
    editor->DataM->setDate(Date());
    editor->NrMent = QString::number(number_);
    editor->FisierAtasat = AttachedFile();
    if (!editor->ExecuteRemarkEditor())
        return;
    if (host_.save && !host_.save())
        return;
    richtext::LoadInto(*Cap16R->document(), richtext::FromBox(*editor->ObsMemo->document()));
    SetDate(editor->DataM->date());
}

void TMentiuniFrame::DelMentClick()
{
    if (ui::Mesaj(QStringLiteral("Stergere mentiune"), QStringLiteral("\rDoriti sa stergeti mentiunea?"), TErori::Confirmation,
                  TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    if (host_.requestDelete)
        host_.requestDelete(objectName());
}

void TMentiuniFrame::holdMention(const QString &file)
{
    // The stored mention keeps the frame's formatting: the box gets the frame's content.
    TObsEdit *editor = host_.editor;
    richtext::LoadInto(*editor->ObsMemo->document(), richtext::FromBox(*Cap16R->document()));
    editor->NrMent = QString::number(number_);
    editor->FisierAtasat = file;
    editor->DataM->setDate(Date());
}

void TMentiuniFrame::AddAtClick()
{
    const QString file = host_.chooseFile ? host_.chooseFile() : QString();
    if (file.isEmpty())
        return;
    const QString before = AttachedFile();
    ShowAt->setEnabled(true);
    ShowAt->setToolTip(file);
    DelAt->setEnabled(true);
    holdMention(file);
    if (host_.save && !host_.save())
        SetButtons(before, false);
}

void TMentiuniFrame::DelAtClick()
{
    if (ui::Mesaj(QStringLiteral("Stergere Link"), QStringLiteral("\rDoriti sa stergem asocierea cu Atasamentul?"),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const QString before = AttachedFile();
    DelAt->setEnabled(false);
    ShowAt->setEnabled(false);
    ShowAt->setToolTip(QString());
    holdMention(QString());
    if (host_.save && !host_.save())
        SetButtons(before, false);
}

void TMentiuniFrame::ShowAtClick()
{
    const QString file = AttachedFile();
    if (!QFileInfo(file).isFile()) {
        ui::Mesaj(QStringLiteral("Vizualizare fisier"), QStringLiteral("\rFisierul ") + file + QStringLiteral(" nu exista!"),
                  TErori::Error, TErori::OK);
        return;
    }
    if (mentions::IsProgramFile(file)) {
        ui::Mesaj(QStringLiteral("Vizualizare fisier"),
                  QStringLiteral("\rFisierul ") + file + QStringLiteral(" este un program si nu se deschide de aici!"),
                  TErori::Error, TErori::OK);
        return;
    }
    shell::desktop().open(file);
}

bool TMentiuniFrame::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Cap16R || watched == Cap16R->viewport()) && event->type() == QEvent::ContextMenu) {
        PopupMenu1->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
