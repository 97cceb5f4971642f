#include "core/Unit1.h"
#include "core/hints/BalloonHint.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Hints : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        field->setGeometry(50, 60, 120, 24);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    TForm1 form;
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
};

TEST_F(Hints, ProblemPointsAtTheMiddleOfTheControl)
{
    form.ShowProblem(QStringLiteral("CNP gresit!"), field);
    ASSERT_NE(form.Hint1, nullptr);
    EXPECT_TRUE(form.Hint1->isVisible());
    EXPECT_EQ(form.Hint1->Title(), QStringLiteral("Problema !"));
    EXPECT_EQ(form.Hint1->Text(), QStringLiteral("CNP gresit!"));
    EXPECT_EQ(form.Hint1->IconShown(), TBalloonHint::Icon::Error);
    EXPECT_EQ(form.Hint1->Tip(), field->mapToGlobal(field->rect().center()));
    EXPECT_EQ(form.Hint1->width(), 300);
    EXPECT_EQ(form.Hint1->Duration(), 5000);
    EXPECT_EQ(form.Hint1->AnimationSpeed(), 50);
    // the balloon's box holds the tip on its edge
    EXPECT_TRUE(form.Hint1->geometry().adjusted(0, -1, 0, 1).contains(form.Hint1->Tip()));
}

TEST_F(Hints, WarningReusesTheOneBalloonAndHidesAfterItsDuration)
{
    form.ShowProblem(QStringLiteral("a"), field);
    TBalloonHint *first = form.Hint1;
    form.ShowWarningHint(QStringLiteral("Suprafata depaseste totalul"), field);
    EXPECT_EQ(form.Hint1, first);
    EXPECT_EQ(form.Hint1->Title(), QStringLiteral("Atentie!"));
    EXPECT_EQ(form.Hint1->IconShown(), TBalloonHint::Icon::Warning);

    form.Hint1->SetDuration(30);
    form.ShowWarningHint(QStringLiteral("b"), field);
    EXPECT_TRUE(form.Hint1->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Hint1->isVisible(); }, 2000));
}

TEST_F(Hints, AClickHidesTheBalloon)
{
    form.ShowProblem(QStringLiteral("x"), field);
    QTest::mouseClick(form.Hint1, Qt::LeftButton);
    EXPECT_FALSE(form.Hint1->isVisible());
}

} // namespace

TEST_F(Hints, WithoutTranslucencyTheBalloonIsOpaqueAndCutToItsShape)
{
    const QPoint tip = field->mapToGlobal(field->rect().center());
    struct Case { bool translucent; };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.translucent);
        TBalloonHint balloon(nullptr, c.translucent);
        balloon.SetAnimationSpeed(0);
        balloon.ShowBalloon(QStringLiteral("Problema !"), QStringLiteral("CNP gresit!"), TBalloonHint::Icon::Error, tip);
        EXPECT_EQ(balloon.testAttribute(Qt::WA_TranslucentBackground), c.translucent);
        if (c.translucent) {
            EXPECT_TRUE(balloon.mask().isEmpty());
            continue;
        }
        // No see-through corner left to be drawn black: the window ends where the balloon does.
        const QPoint tail = tip - balloon.geometry().topLeft();
        EXPECT_TRUE(balloon.mask().contains(tail + QPoint(0, 2)) || balloon.mask().contains(tail - QPoint(0, 2)));
        EXPECT_TRUE(balloon.mask().contains(balloon.rect().center()));
        EXPECT_FALSE(balloon.mask().contains(QPoint(0, 0)));
        EXPECT_FALSE(balloon.mask().contains(balloon.rect().bottomRight()));
    }
}
