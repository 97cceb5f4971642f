/*
 * Tests the message box in two ways. With TScriptedAnswers in place, Mesaj returns a prepared
 * result and the box can be inspected afterwards. Without it, runShown opens the box modally and
 * acts on it from the event loop. The buttons argument is a bit mask: 1, 2, 8 and 4 show BE1, BE2,
 * BE3 and BE4, whose results are 6, 7, 2 and 1.
 */
#include "core/ui/ErrorUnit.h"
#include "core/ui/GradientPanel.h"
#include "core/ui/ScriptedAnswers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct KindCase {
    int kind;
    const char *caption;
    QColor from;
    QColor to;
    bool beeps;
};

TEST(ErrorUnit, EachKindHasItsCaptionColoursPictureAndSound)
{
    // Kinds 5 and 255 have no look of their own and fall back to the caption, colours and sound of
    // an error.
    const KindCase cases[] = {
        {0, "Atentie !", QColor(183, 177, 138), QColor(56, 54, 35), false},
        {1, "Eroare", QColor(255, 213, 213), QColor(255, 0, 0), true},
        {2, "Informatie", QColor(225, 222, 250), QColor(0, 0, 187), false},
        {3, "Confirmare", QColor(129, 162, 211), QColor(54, 95, 156), false},
        {5, "Eroare", QColor(255, 213, 213), QColor(255, 0, 0), true},
        {255, "Eroare", QColor(255, 213, 213), QColor(255, 0, 0), true},
    };
    TErori box;
    // The list of prepared answers is empty, so each call gets the default 1.
    TScriptedAnswers answers(box, {}, 1);
    QSignalSpy beeps(&box, &TErori::Beeped);
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.kind);
        beeps.clear();
        EXPECT_EQ(box.Mesaj(QStringLiteral("Titlu"), QStringLiteral("\rText"), c.kind, 4), 1);
        EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(box.GradientPanel1->From(), c.from);
        EXPECT_EQ(box.GradientPanel1->To(), c.to);
        EXPECT_EQ(box.GradientPanel2->From(), c.from);
        EXPECT_EQ(box.GradientPanel2->To(), c.to);
        EXPECT_EQ(beeps.count(), c.beeps ? 1 : 0);
        // Image1 is the picture on show, and the other labels hold one picture per kind. Kinds
        // without their own use Image5, the error's.
        QLabel *holder = c.kind == 0 ? box.Image4 : c.kind == 2 ? box.Image2 : c.kind == 3 ? box.Image3 : box.Image5;
        EXPECT_EQ(box.Image1->pixmap().toImage(), holder->pixmap().toImage());
    }
    EXPECT_EQ(box.Label1->text(), QStringLiteral("Titlu"));
    // The label gets a line feed for the carriage return, while the recorded text below keeps what
    // the caller passed.
    EXPECT_EQ(box.EroText->text(), QStringLiteral("\nText"));
    ASSERT_EQ(answers.shown().size(), 6);
    EXPECT_EQ(answers.shown()[4].Caption, QStringLiteral("Eroare"));
    // The record keeps the kind as passed, 5, although the box looked like an error.
    EXPECT_EQ(answers.shown()[4].Kind, 5);
    EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("\rText"));
}

TEST(ErrorUnit, NoButtonBitReturnsCancelWithoutShowing)
{
    TErori box;
    TScriptedAnswers answers(box, {6});
    EXPECT_EQ(box.Mesaj(QStringLiteral("T"), QStringLiteral("x"), 1, 0), 2);
    // 16 lies outside the four button bits, so it counts as no button, just like 0. The prepared 6
    // is not used, and the result is cancel.
    EXPECT_EQ(box.Mesaj(QStringLiteral("T"), QStringLiteral("x"), 1, 16), 2);
    EXPECT_TRUE(answers.shown().isEmpty());
    EXPECT_FALSE(box.isVisible());
}

// Pointers to members let the table name the buttons before a box exists. Entry i of lefts belongs
// to entry i of visible.
struct ButtonsCase {
    int buttons;
    QList<QPushButton *TErori::*> visible; // in the order they stand
    QList<int> lefts;
};

TEST(ErrorUnit, VisibleButtonsAreSpreadEvenlyInTheirOrder)
{
    // The positions agree with buttons 73 wide spread over a width of 341, with equal gaps at both
    // ends and between them. Two leave 195 for three gaps of 65, so the second starts at 65 + 73 +
    // 65 = 203. Three leave 122 for four gaps, and 30.5 is taken as 30; four leave 49 for five,
    // and 9.8 is taken as 10. BE3 stands before BE4 although its bit is higher.
    const ButtonsCase cases[] = {
        {4, {&TErori::BE4}, {134}},
        {1, {&TErori::BE1}, {134}},
        {3, {&TErori::BE1, &TErori::BE2}, {65, 203}},
        {11, {&TErori::BE1, &TErori::BE2, &TErori::BE3}, {30, 133, 236}},
        {15, {&TErori::BE1, &TErori::BE2, &TErori::BE3, &TErori::BE4}, {10, 93, 176, 259}},
        {12, {&TErori::BE3, &TErori::BE4}, {65, 203}},
    };
    TErori box;
    TScriptedAnswers answers(box);
    for (const ButtonsCase &c : cases) {
        SCOPED_TRACE(c.buttons);
        box.Mesaj(QStringLiteral("T"), QStringLiteral("x"), 3, c.buttons);
        int shown = 0;
        for (QPushButton *TErori::*member : {&TErori::BE1, &TErori::BE2, &TErori::BE3, &TErori::BE4}) {
            const qsizetype at = c.visible.indexOf(member);
            QPushButton *button = box.*member;
            // isHidden tells the button's own state. isVisible would be false for all of them,
            // since the box itself is not on screen.
            EXPECT_EQ(!button->isHidden(), at >= 0) << button->text().toStdString();
            if (at >= 0) {
                EXPECT_EQ(button->x(), c.lefts[at]) << button->text().toStdString();
                ++shown;
            }
        }
        EXPECT_EQ(shown, c.visible.size());
    }
    EXPECT_EQ(box.BE1->text(), QStringLiteral("&Da"));
    EXPECT_EQ(box.BE2->text(), QStringLiteral("&Nu"));
    EXPECT_EQ(box.BE3->text(), QStringLiteral("&Renunt"));
    EXPECT_EQ(box.BE4->text(), QStringLiteral("&OK"));
}

// Runs one real modal Mesaj and acts on the shown window from the event loop.
int runShown(TErori &box, int buttons, const std::function<void(TErori &)> &act)
{
    bool acted = false;
    // Queued before Mesaj blocks, the timer fires inside the modal loop. The captured references
    // stay valid there because this function is still waiting in Mesaj.
    QTimer::singleShot(0, &box, [&] {
        if (QApplication::activeModalWidget() == &box) {
            acted = true;
            act(box);
        } else {
            box.done(99); // not shown modally: fail below instead of hanging
        }
    });
    const int result = box.Mesaj(QStringLiteral("Intrebare"), QStringLiteral("\rContinuati?"), 0, buttons);
    // Catches a Mesaj that returned without showing the box, whose result alone could look right.
    EXPECT_TRUE(acted);
    return result;
}

TEST(ErrorUnit, ShownModallyEachButtonGivesItsResult)
{
    TErori box;
    const std::pair<QPushButton *TErori::*, int> cases[] = {
        {&TErori::BE1, 6}, {&TErori::BE2, 7}, {&TErori::BE3, 2}, {&TErori::BE4, 1}};
    for (const auto &[member, expected] : cases) {
        // 15 sets all four bits, so each button is there to be clicked.
        EXPECT_EQ(runShown(box, 15, [member](TErori &b) { QTest::mouseClick(b.*member, Qt::LeftButton); }),
                  expected);
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(ErrorUnit, EscapeAndTheCloseBoxGiveCancelEvenWithOnlyYesNo)
{
    TErori box;
    // With 3 there is no cancel button, yet dismissing the box gives 2 and not the answer of Yes
    // or No.
    EXPECT_EQ(runShown(box, 3, [](TErori &b) { QTest::keyClick(&b, Qt::Key_Escape); }), 2);
    EXPECT_EQ(runShown(box, 3, [](TErori &b) { b.close(); }), 2);
    // Return goes to the widget with the focus, which must be the only button shown.
    EXPECT_EQ(runShown(box, 4, [](TErori &b) { QTest::keyClick(b.focusWidget(), Qt::Key_Return); }), 1);
}

TEST(ErrorUnit, TheFirstLetterOfAShownButtonAnswersWithOrWithoutAlt)
{
    TErori box;
    struct Case {
        int buttons;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // The letters come from the captions &Da, &Nu, &Renunt and &OK, so N gives 7 and R gives 2.
    const Case cases[] = {
        {3, Qt::Key_N, Qt::NoModifier, 7},     {3, Qt::Key_D, Qt::NoModifier, 6},
        {3, Qt::Key_N, Qt::ShiftModifier, 7},  {3, Qt::Key_N, Qt::AltModifier, 7},
        {15, Qt::Key_R, Qt::NoModifier, 2},    {15, Qt::Key_O, Qt::NoModifier, 1},
        {15, Qt::Key_D, Qt::AltModifier, 6},
    };
    for (const Case &c : cases) {
        // Without this context a timer left from one case could close the box of a later one,
        // since all share it.
        QObject thisCase; // ends the watch below with the case
        EXPECT_EQ(runShown(box, c.buttons,
                           [&c, &thisCase](TErori &b) {
                               QTest::keyClick(b.focusWidget(), c.key, c.modifiers);
                               // Alt presses with the button's short animation; a key that
                               // answers nothing fails here instead of leaving the box open.
                               QTimer::singleShot(2000, &thisCase, [&b] {
                                   if (b.isVisible())
                                       b.done(99);
                               });
                           }),
                  c.expected)
            << c.buttons << " " << c.key;
    }

    // The letter of a hidden button, or with Ctrl, answers nothing; the box stays up.
    EXPECT_EQ(runShown(box, 4,
                       [](TErori &b) {
                           // Only OK is shown, so D belongs to the hidden &Da. Had either of the
                           // first two keys answered, the box would already be gone at the
                           // visibility check.
                           QTest::keyClick(b.focusWidget(), Qt::Key_D);
                           QTest::keyClick(b.focusWidget(), Qt::Key_O, Qt::ControlModifier);
                           EXPECT_TRUE(b.isVisible());
                           QTest::keyClick(b.focusWidget(), Qt::Key_O);
                           if (b.isVisible())
                               b.done(99);
                       }),
              1);
}

} // namespace

TEST(ErrorUnit, TheBodyBreaksLinesOnlyWhereTheTextDoes)
{
    TErori box;
    TScriptedAnswers answers(box, {6, 6});
    const QString restore = QStringLiteral("Prin preluarea datelor dintr-o salvare anterioara,\rse sterg datele curente si sunt "
                                           "inlocuite cu cele din salvare!\rContinuam operatiunea?");
    box.Mesaj(QStringLiteral("Incarcare date"), restore, TErori::Warning, TErori::Da | TErori::Nu);
    // Measured after Mesaj, because the font of the body depends on the text it was given.
    const QFontMetrics metrics(box.EroText->font());
    // Each piece must fit the label's width by itself, or the label would have to wrap or cut it.
    for (const QString &line : box.EroText->text().split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), box.EroText->width()) << line.toStdString();
    // The text has two breaks, so three lines must fit in the height.
    EXPECT_LE(3 * metrics.lineSpacing(), box.EroText->height());

    // A short text keeps the box's own font.
    box.Mesaj(QStringLiteral("Salvare"), QStringLiteral("\rNu puteti salva aici!"), TErori::Error, TErori::OK);
    // The same box showed the long text before, so this also proves that an earlier font does not
    // linger.
    EXPECT_EQ(box.EroText->font().pointSizeF(), box.font().pointSizeF());
}
