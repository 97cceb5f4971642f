// TErori, the one message box of the system.
#include "core/ui/ErrorUnit.h"

#include "core/ui/GradientPanel.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

TErori *Erori = nullptr;

namespace {

constexpr int ClientWidth = 339;
constexpr int ClientHeight = 171;
constexpr int HeaderHeight = 49;
constexpr int FooterHeight = 42;
constexpr int ButtonWidth = 72;
constexpr int ButtonHeight = 25;
constexpr int PictureSize = 32;

QPixmap standardPicture(QStyle::StandardPixmap which)
{
    // Takes the icon from the application's style, so a QApplication must exist before a box is
    // built.
    return QApplication::style()->standardIcon(which).pixmap(PictureSize, PictureSize);
}

QLabel *pictureHolder(QWidget *parent, QStyle::StandardPixmap which)
{
    auto *label = new QLabel(parent);
    label->setPixmap(standardPicture(which));
    label->setFixedSize(PictureSize, PictureSize);
    // The label never shows; it only stores the picture until applyKind copies it into Image1.
    label->hide();
    return label;
}

QPushButton *footerButton(QWidget *parent, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setFixedSize(ButtonWidth, ButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

struct KindLook {
    const char *caption;
    QColor from;
    QColor to;
};

KindLook lookOf(int kind)
{
    switch (kind) {
    case TErori::Warning:
        return {"Atentie !", QColor(183, 177, 138), QColor(56, 54, 35)};
    case TErori::Information:
        return {"Informatie", QColor(225, 222, 250), QColor(0, 0, 187)};
    case TErori::Confirmation:
        return {"Confirmare", QColor(129, 162, 211), QColor(54, 95, 156)};
    // Error and any unknown number share this look, in step with the default picture in applyKind.
    default:
        return {"Eroare", QColor(255, 213, 213), QColor(255, 0, 0)};
    }
}

// Message texts break lines with a carriage return; the label breaks on line feeds.
QString displayText(QString text)
{
    // The pair must go first: replacing single carriage returns before it would turn each "\r\n"
    // into two line feeds and add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

TErori::TErori(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Erori"));
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(239, 239, 239));
    setPalette(background);
    setAutoFillBackground(true);

    GradientPanel1 = new TGradientPanel(this);
    GradientPanel1->setGeometry(0, 0, ClientWidth, HeaderHeight);
    GradientPanel2 = new TGradientPanel(this);
    GradientPanel2->setGeometry(0, ClientHeight - FooterHeight, ClientWidth, FooterHeight);

    Image1 = new QLabel(GradientPanel1);
    Image1->setGeometry(8, (HeaderHeight - PictureSize) / 2, PictureSize, PictureSize);
    Image2 = pictureHolder(this, QStyle::SP_MessageBoxInformation);
    Image3 = pictureHolder(this, QStyle::SP_MessageBoxQuestion);
    Image4 = pictureHolder(this, QStyle::SP_MessageBoxWarning);
    Image5 = pictureHolder(this, QStyle::SP_MessageBoxCritical);

    Label1 = new QLabel(QStringLiteral("PROBLEMA"), GradientPanel1);
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setPixelSize(13);
    headerFont.setBold(true);
    Label1->setFont(headerFont);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(48, 0, ClientWidth - 56, HeaderHeight);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    EroText = new QLabel(this);
    EroText->setTextFormat(Qt::PlainText);
    EroText->setWordWrap(true);
    EroText->setAlignment(Qt::AlignCenter);
    EroText->setAttribute(Qt::WA_TranslucentBackground);
    EroText->setGeometry(9, HeaderHeight + 8, 321, 65);

    BE1 = footerButton(GradientPanel2, QStringLiteral("&Da"));
    BE2 = footerButton(GradientPanel2, QStringLiteral("&Nu"));
    BE3 = footerButton(GradientPanel2, QStringLiteral("&Renunt"));
    BE4 = footerButton(GradientPanel2, QStringLiteral("&OK"));
    // The codes passed to done() are not the button bits: Da is bit 1 but answers 6, and OK is bit
    // 4 but answers 1. Callers must compare the answer with Result, not with ButtonBit.
    connect(BE1, &QPushButton::clicked, this, [this] { done(ResultDa); });
    connect(BE2, &QPushButton::clicked, this, [this] { done(ResultNu); });
    connect(BE3, &QPushButton::clicked, this, [this] { done(ResultRenunt); });
    connect(BE4, &QPushButton::clicked, this, [this] { done(ResultOK); });

    Erori = this;
}

TErori::~TErori()
{
    // A box built later may have taken over the pointer; it is cleared only while it still names
    // this one.
    if (Erori == this)
        Erori = nullptr;
}

QList<int> TErori::ButtonLefts(int n)
{
    QList<int> lefts;
    if (n <= 0)
        return lefts;
    // Each button counts as 73 wide, with equal gaps before, between and after. For n = 2 the gap
    // is (342 - 146) / 3 = 65 and the lefts are 65 and 203; for n = 4 it is 10 and they are 10,
    // 93, 176 and 259.
    const int gap = (342 - 73 * n) / (n + 1);
    for (int k = 1; k <= n; ++k)
        lefts.append(k * gap + (k - 1) * 73);
    return lefts;
}

void TErori::applyKind(int kind)
{
    const KindLook look = lookOf(kind);
    QLabel *holder = Image5;
    switch (kind) {
    case Warning: holder = Image4; break;
    case Information: holder = Image2; break;
    case Confirmation: holder = Image3; break;
    default: break;
    }
    Image1->setPixmap(holder->pixmap());
    setWindowTitle(QString::fromLatin1(look.caption));
    GradientPanel1->SetColours(look.from, look.to);
    GradientPanel2->SetColours(look.from, look.to);
    // Matches the default branches above, so an unknown kind that looks like an error also sounds
    // like one.
    if (kind != Warning && kind != Information && kind != Confirmation) {
        QApplication::beep();
        Q_EMIT Beeped();
    }
}

void TErori::fitBody()
{
    constexpr qreal SmallestPoints = 7;
    // Starts from the dialog's font, not the label's, so a size reduced for one message does not
    // carry over to the next.
    QFont font = this->font();
    const QStringList lines = EroText->text().split(QLatin1Char('\n'));
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return std::all_of(lines.begin(), lines.end(),
                           [&](const QString &line) { return metrics.horizontalAdvance(line) <= EroText->width(); });
    };
    // Goes down by half a point until each line fits or the next step would fall below 7. A line
    // still too wide at that size is left to the label's word wrap. A font set in pixels reports a
    // point size of -1 and stays as it is.
    while (!fits() && font.pointSizeF() - 0.5 >= SmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    EroText->setFont(font);
}

void TErori::placeButtons(int buttons)
{
    // Visible buttons stand in the order Da, Nu, Renunt, OK.
    const QList<QPushButton *> order{BE1, BE2, BE3, BE4};
    // Matched with the buttons by index, so both lists must change together. The value 9, Da with
    // Renunt, shows BE1 and BE3 and places them at 65 and 203.
    const QList<int> bits{Da, Nu, Renunt, OK};
    QList<QPushButton *> shown;
    for (int i = 0; i < order.size(); ++i) {
        const bool visible = (buttons & bits[i]) != 0;
        order[i]->setVisible(visible);
        if (visible)
            shown.append(order[i]);
    }
    const QList<int> lefts = ButtonLefts(int(shown.size()));
    for (int k = 0; k < shown.size(); ++k)
        shown[k]->move(lefts[k], (FooterHeight - ButtonHeight) / 2);
}

int TErori::Mesaj(const QString &Title, const QString &Text, int Kind, int Buttons)
{
    Label1->setText(Title);
    EroText->setText(displayText(Text));
    // Needs the new text already in EroText, because it measures what the label holds.
    fitBody();
    applyKind(Kind);
    placeButtons(Buttons);
    // With no button to press the box is not shown, but its texts and look are already changed,
    // and an error kind has already beeped.
    if ((Buttons & (Da | Nu | OK | Renunt)) == 0)
        return ResultRenunt;

    if (answerHook_)
        return answerHook_(Message{Title, Text, Kind, Buttons});

    // Placed anew for each message, in the middle of the primary screen's area left free by panels
    // and taskbars.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    for (QPushButton *button : {BE1, BE2, BE3, BE4}) {
        // isHidden() reads what placeButtons set; isVisible() would still be false for each
        // button, as the window itself is not shown yet. The first button shown gets the focus, so
        // OK has it only when it stands alone.
        if (!button->isHidden()) {
            button->setFocus();
            break;
        }
    }
    return exec();
}

void TErori::keyPressEvent(QKeyEvent *event)
{
    // Shift and the keypad flag are dropped so that "D" and "d" both count as plain letters; with
    // Ctrl or Alt held the key goes on to QDialog.
    const Qt::KeyboardModifiers chord = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (chord == Qt::NoModifier && !event->text().isEmpty()) {
        // Builds the shortcut the typed character would have as a mnemonic: "d" becomes Alt+D, the
        // same as that of "&Da". Hidden buttons do not take part, so N does nothing in a box with
        // OK alone.
        const QKeySequence typed(QKeySequence::mnemonic(QStringLiteral("&") + event->text()));
        for (QPushButton *button : {BE1, BE2, BE3, BE4}) {
            if (!button->isHidden() && QKeySequence::mnemonic(button->text()) == typed) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void TErori::reject()
{
    // QDialog's own reject would answer 0, which is not one of the Result values. This answer is
    // given even when the Renunt button is not shown.
    done(ResultRenunt);
}
