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
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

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
    setFixedSize(680, 201);
    MentPanel1 = new QFrame(this);
    MentPanel1->setObjectName(QStringLiteral("MentPanel1"));
    MentPanel1->setFrameShape(QFrame::StyledPanel);
    MentPanel1->setGeometry(0, 0, 680, 201);

    DataM = new QLabel(MentPanel1);
    DataM->setObjectName(QStringLiteral("DataM"));
    DataM->setAlignment(Qt::AlignCenter);
    DataM->setAutoFillBackground(true);
    DataM->setStyleSheet(QStringLiteral("background: rgb(2, 82, 130); color: white; font-weight: bold;"));
    DataM->setGeometry(0, 0, 680, 20);

    Cap16R = new QTextEdit(MentPanel1);
    Cap16R->setObjectName(QStringLiteral("Cap16R"));
    Cap16R->setReadOnly(true);
    Cap16R->installEventFilter(this);
    Cap16R->viewport()->installEventFilter(this);
    Cap16R->setGeometry(4, 24, 560, 173);

    Label122 = label(QStringLiteral("Label122"), QStringLiteral("Mentiune"), MentPanel1);
    EditMent = button(QStringLiteral("EditMent"), QStringLiteral("Modifica"), MentPanel1);
    DelMent = button(QStringLiteral("DelMent"), QStringLiteral("Sterge"), MentPanel1);
    Label121 = label(QStringLiteral("Label121"), QStringLiteral("Fisier atasat"), MentPanel1);
    ShowAt = button(QStringLiteral("ShowAt"), QStringLiteral("Arata"), MentPanel1);
    AddAt = button(QStringLiteral("AddAt"), QStringLiteral("Ataseaza"), MentPanel1);
    DelAt = button(QStringLiteral("DelAt"), QStringLiteral("Sterge"), MentPanel1);
    // The column at the right: a caption and its buttons, twice.
    const struct {
        QWidget *widget;
        int top, height;
    } column[] = {{Label122, 26, 16}, {EditMent, 44, 24}, {DelMent, 70, 24}, {Label121, 104, 16},
                  {ShowAt, 122, 24},  {AddAt, 148, 24},   {DelAt, 174, 24}};
    for (const auto &c : column)
        c.widget->setGeometry(570, c.top, 104, c.height);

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
