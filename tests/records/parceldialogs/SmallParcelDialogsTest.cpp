/*
 * Drives TMutaParc and TSelParcela by clicking their buttons while Execute runs, then checks the
 * returned result and the text left in the field, which is where a caller reads the answer.
 */
#include "records/parceldialogs/SmallParcelDialogs.h"

#include "core/startup/Unit1.h"
#include "core/hints/BalloonHint.h"
#include "tests/support/WindowSupport.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(MutaParc, TheReasonComesBackInItsStoredForm)
{
    TMutaParc dialog;
    testsupport::whenShown(dialog, [&] {
        EXPECT_EQ(dialog.Motiv->text(), u"Mutat de la Tip 1");
        // Double quotes come back as single ones, and the change is visible in Motiv itself after
        // Execute.
        dialog.Motiv->setText(QStringLiteral("vandut lui \"Ion\""));
        dialog.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    EXPECT_TRUE(dialog.Execute(QStringLiteral("Mutat de la Tip 1")));
    EXPECT_EQ(dialog.Motiv->text(), u"vandut lui 'Ion'");

    // Closing by CloseBut makes Execute return false.
    testsupport::whenShown(dialog, [&] { dialog.CloseBut->click(); }, testsupport::LeftOpen::IsAFailure);
    EXPECT_FALSE(dialog.Execute(QStringLiteral("x")));
}

TEST(SelParcela, AnEmptyNumberIsRefused)
{
    // The dialog is not handed this form, yet its refusal balloon appears in the form's Hint1, so
    // the form must exist first.
    TForm1 form;
    TSelParcela dialog;
    testsupport::whenShown(dialog, [&] {
        // Both clicks happen within one Execute: the first is refused and leaves the dialog open,
        // the second accepts.
        dialog.MemoBut->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(form.Hint1 ? form.Hint1->Text() : QString(), u"Nu ati scris nimic!");
        dialog.NrParc->setText(QStringLiteral("12"));
        dialog.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.NrParc->text(), u"12");
}
