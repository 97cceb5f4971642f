#include "core/hints/Hints.h"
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

    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    TBalloonHint *balloon = hints::MakeBalloon(&window);
};

TEST_F(Hints, ProblemPointsAtTheMiddleOfTheControl)
{
    hints::ShowProblem(*balloon, QStringLiteral("CNP gresit!"), field);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->Title(), QStringLiteral("Problema !"));
    EXPECT_EQ(balloon->Text(), QStringLiteral("CNP gresit!"));
    EXPECT_EQ(balloon->IconShown(), TBalloonHint::Icon::Error);
    EXPECT_EQ(balloon->Tip(), field->mapToGlobal(field->rect().center()));
    EXPECT_EQ(balloon->width(), 300);
    EXPECT_EQ(balloon->Duration(), 5000);
    EXPECT_EQ(balloon->AnimationSpeed(), 50);
    // the balloon's box holds the tip on its edge
    EXPECT_TRUE(balloon->geometry().adjusted(0, -1, 0, 1).contains(balloon->Tip()));
}

TEST_F(Hints, AWarningTakesTheBalloonOverAndHidesAfterItsDuration)
{
    hints::ShowProblem(*balloon, QStringLiteral("a"), field);
    hints::ShowWarning(*balloon, QStringLiteral("Suprafata depaseste totalul"), field);
    EXPECT_EQ(balloon->Title(), QStringLiteral("Atentie!"));
    EXPECT_EQ(balloon->IconShown(), TBalloonHint::Icon::Warning);

    balloon->SetDuration(30);
    hints::ShowWarning(*balloon, QStringLiteral("b"), field);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon->isVisible(); }, 2000));
}

TEST_F(Hints, AClickHidesTheBalloon)
{
    hints::ShowProblem(*balloon, QStringLiteral("x"), field);
    QTest::mouseClick(balloon, Qt::LeftButton);
    EXPECT_FALSE(balloon->isVisible());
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

TEST_F(Hints, TheRunBalloonLastsAsLongAsItsWindow)
{
    hints::SetRunBalloon(balloon);
    EXPECT_EQ(hints::RunBalloon(), balloon);
    delete balloon;
    balloon = nullptr;
    EXPECT_EQ(hints::RunBalloon(), nullptr);
}
