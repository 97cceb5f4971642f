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
