#include "editor/mentions/ObsEditU.h"

#include "core/controls/DateEdit.h"
#include "core/ui/WindowHelpers.h"
#include "platform/rtf/RichBox.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFontDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

TObsEdit *ObsEdit = nullptr;

namespace {

const QColor Background(2, 82, 130);

} // namespace

TObsEdit::TObsEdit(QWidget *parent) : QDialog(parent, ui::FixedDialogFlags)
{
    ObsEdit = this;
    setObjectName(QStringLiteral("ObsEdit"));
    setWindowTitle(QStringLiteral("Modifcare Mentiuni"));
    setFixedSize(643, 612);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    setPalette(palette);

    TitluL = new QLabel(QStringLiteral("Cap. 16 - Mentiuni speciale"), this);
    TitluL->setObjectName(QStringLiteral("TitluL"));
    TitluL->setAlignment(Qt::AlignCenter);
    TitluL->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    TitluL->setGeometry(0, 0, 643, 26);

    DataPanel = new QFrame(this);
    DataPanel->setObjectName(QStringLiteral("DataPanel"));
    DataPanel->setGeometry(0, 26, 643, 36);
    Label1 = new QLabel(QStringLiteral("Data mentiunii:"), DataPanel);
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    Label1->setGeometry(10, 9, 110, 18);
    DataM = new TDateEdit(QDate::currentDate(), DataPanel);
    DataM->setObjectName(QStringLiteral("DataM"));
    DataM->setCalendarPopup(true);
    DataM->setGeometry(125, 6, 120, 24);
    Button1 = new QPushButton(QStringLiteral("Alege Font/Culoare"), DataPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(473, 5, 160, 26);

    ObsMemo = new QTextEdit(this);
    ObsMemo->setObjectName(QStringLiteral("ObsMemo"));
    ObsMemo->setAcceptRichText(false); // a paste brings text, not another program's formatting
    ObsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ObsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ObsMemo->setLineWrapMode(QTextEdit::NoWrap);
    ObsMemo->setStyleSheet(QStringLiteral("background: white;"));
    ObsMemo->installEventFilter(this);
    ObsMemo->setGeometry(0, 62, 643, 506);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 568, 643, 44);
    MemoBut = new QPushButton(QStringLiteral("&Memoreaza"), Panel3);
    MemoBut->setObjectName(QStringLiteral("MemoBut"));
    MemoBut->setToolTip(QStringLiteral("Memoreaza modificarile si inchide."));
    MemoBut->setGeometry(181, 8, 120, 28);
    CloseBut = new QPushButton(QStringLiteral("&Renunt"), Panel3);
    CloseBut->setObjectName(QStringLiteral("CloseBut"));
    CloseBut->setToolTip(QStringLiteral("Nu modifica si inchide."));
    CloseBut->setGeometry(341, 8, 120, 28);
    MemoBut->setAutoDefault(false);
    CloseBut->setAutoDefault(false);
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TObsEdit::Button1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copie1 = PopupMenu1->addAction(QStringLiteral("Copie"));
    Copie1->setObjectName(QStringLiteral("Copie1"));
    Lipeste1 = PopupMenu1->addAction(QStringLiteral("Lipeste"));
    Lipeste1->setObjectName(QStringLiteral("Lipeste1"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TObsEdit::PopupMenu1Popup);
    connect(Copie1, &QAction::triggered, ObsMemo, &QTextEdit::copy);
    connect(Lipeste1, &QAction::triggered, ObsMemo, &QTextEdit::paste);

    defaultFont_ = ObsMemo->font();
    defaultFont_.setFamily(QStringLiteral("Tahoma"));
    defaultFont_.setPointSize(8);
    ResetFont();
}

TObsEdit::~TObsEdit()
{
    if (ObsEdit == this)
        ObsEdit = nullptr;
}

void TObsEdit::ResetFont()
{
    ObsMemo->document()->setDefaultFont(defaultFont_);
    ObsMemo->setCurrentCharFormat(QTextCharFormat());
}

bool TObsEdit::ExecuteRemarkEditor()
{
    DataPanel->show();
    ObsMemo->setFocus();
    return exec() == QDialog::Accepted;
}

QString TObsEdit::TextToRichLines(const QString &Text)
{
    if (Text.isEmpty()) {
        ObsMemo->clear();
        return {};
    }
    const richtext::Document doc = richtext::Load(Text);
    richtext::LoadInto(*ObsMemo->document(), doc);
    return richtext::PlainText(doc);
}

QString TObsEdit::RichLinesToText() const
{
    if (ObsMemo->toPlainText().trimmed().isEmpty())
        return {};
    return richtext::ToRtf(richtext::FromBox(*ObsMemo->document()));
}

void TObsEdit::Button1Click()
{
    QTextCursor cursor = ObsMemo->textCursor();
    const std::optional<QTextCharFormat> chosen = chooseFormat(cursor.charFormat());
    if (!chosen)
        return;
    // Colour, style and size; the typeface stays the box's.
    QTextCharFormat change;
    change.setForeground(chosen->foreground());
    change.setFontWeight(chosen->fontWeight());
    change.setFontItalic(chosen->fontItalic());
    change.setFontUnderline(chosen->fontUnderline());
    if (chosen->fontPointSize() > 0)
        change.setFontPointSize(chosen->fontPointSize());
    cursor.mergeCharFormat(change);
    ObsMemo->mergeCurrentCharFormat(change);
}

std::optional<QTextCharFormat> TObsEdit::chooseFormat(const QTextCharFormat &current)
{
    if (Font1)
        return Font1(current);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current.font(), this, QStringLiteral("Font"));
    if (!ok)
        return std::nullopt;
    const QColor color = QColorDialog::getColor(current.foreground().color(), this, QStringLiteral("Culoare"));
    if (!color.isValid())
        return std::nullopt;
    QTextCharFormat chosen;
    chosen.setFont(font);
    chosen.setForeground(color);
    return chosen;
}

void TObsEdit::PopupMenu1Popup()
{
    Copie1->setEnabled(ObsMemo->textCursor().hasSelection());
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    Lipeste1->setEnabled(clip && clip->hasText());
}

bool TObsEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ObsMemo && event->type() == QEvent::ContextMenu) {
        PopupMenu1->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
