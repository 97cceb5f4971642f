/*
 * Drives the year copy and zone windows against a test register, with message boxes answered by a
 * hook instead of a user. The tests set combo boxes and click buttons from a callback that runs
 * while the window is shown, then compare the recorded messages, the result of Execute and the
 * stored rows. The shared answer field decides how the next question is replied to, so it must be
 * set before the click that raises the question.
 */
#include "maintenance/yearcopy/MutaAnUnit.h"
#include "maintenance/zones/ZonareU.h"

#include "core/ui/ErrorUnit.h"
#include "tests/support/TestRegister.h"
#include "tests/support/WindowSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using testsupport::TestRegister;

namespace {

class Windows : public ::testing::Test {
protected:
    TestRegister r;
    TErori erori;
    // Holds plain notices as well as questions, in the order raised, so a count taken from it
    // covers both.
    QList<TErori::Message> messages;
    int answer = TErori::ResultDa;

    void SetUp() override
    {
        erori.SetAnswerHook([this](const TErori::Message &m) {
            messages << m;
            return answer;
        });
        // One household in each of two localities, so a change limited to Vale can touch household
        // 2 alone.
        r.db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'Deal', 1, 1), (2, 'Vale', 1, 2)")
                         .arg(r.table(QStringLiteral("Volume"))));
        r.db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (1, 1, 1), (2, 2, 1)").arg(r.table(QStringLiteral("Identificare"))));
    }
};

TEST_F(Windows, YearCopyChoiceAsksForABackwardCopyAndForTheAnnulledPositions)
{
    TMutaAnF window;
    window.Context = &r.context;
    // The years come from a function the test supplies, and the combo boxes are then set by
    // position: index 1 is 2021.
    window.Years = [] { return QStringList{"2020", "2021", "2022", "2023", "2024"}; };
    struct Case {
        int from, to;
        bool annulled;
        int answer;
        int questions;
        bool accepted;
    };
    // A backward copy and the annulled option each raise one question. With both, Yes leads to two
    // questions; a No at the first one ends the attempt, as in the third and fifth cases.
    const QList<Case> cases = {
        {0, 0, false, TErori::ResultDa, 0, false}, // same year: refused at InAnul
        {1, 2, false, TErori::ResultDa, 0, true},
        {2, 1, false, TErori::ResultNu, 1, false},
        {2, 1, true, TErori::ResultDa, 2, true},
        {1, 2, true, TErori::ResultNu, 1, false},
    };
    for (const Case &c : cases) {
        messages.clear();
        answer = c.answer;
        window.AnulateC->setChecked(c.annulled);
        bool accepted = false;
        // The callback is registered before Execute, because Execute does not return until the
        // window closes.
        testsupport::whenShown(window, [&] {
            window.DinAnul->setCurrentIndex(c.from);
            window.InAnul->setCurrentIndex(c.to);
            window.MemoBut->click();
            // A refused choice leaves the window open, and without this reject Execute would keep
            // waiting.
            if (window.isVisible())
                window.reject();
        });
        accepted = window.Execute();
        EXPECT_EQ(accepted, c.accepted) << c.from << "->" << c.to;
        EXPECT_EQ(messages.size(), c.questions) << c.from << "->" << c.to;
    }
    // The same window has been run five times by now, so the list must not grow with each run.
    EXPECT_EQ(window.Localit->count(), 3); // "* toate *", Deal, Vale
    EXPECT_EQ(window.findChildren<QCheckBox *>(QStringLiteral("CheckBox4")).size(), 0);
}

TEST_F(Windows, YearCopyReportsSuccessAndAHeldDatabase)
{
    TMutaAnF window;
    window.Context = &r.context;
    window.Years = [] { return QStringList{"2020", "2021", "2022"}; };
    // Execute is not called here, so the lists are filled by hand before an index can be set.
    window.FillChoices();
    window.DinAnul->setCurrentIndex(1);
    window.InAnul->setCurrentIndex(2);
    window.CopyYear();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Title, QStringLiteral("Copiere Date din 2021 pe 2022"));
    EXPECT_EQ(messages[0].Text, QStringLiteral("\rDatele au fost copiate cu succes!"));

    // With the table file gone the copy fails, and the window must turn that failure into a
    // message rather than let an exception out.
    QFile::remove(r.tableFile(QStringLiteral("Cap3")));
    messages.clear();
    window.CopyYear();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Title, QStringLiteral("Copiere An"));
    EXPECT_TRUE(messages[0].Text.startsWith(QStringLiteral("\rCineva utilizeaza baza de date!\rIncercati mai tarziu!")));
}

TEST_F(Windows, ZoneDialogAsksThenChangesAndStaysOpen)
{
    r.db.execute(QStringLiteral("INSERT INTO %1 (IDID, RAND, ZONA) VALUES (1, 1, 'A'), (2, 1, 'A')").arg(r.table(QStringLiteral("Cap11"))));
    TZonareF dialog;
    dialog.Context = &r.context;
    testsupport::whenShown(dialog, [&] {
        // Just the two localities: unlike the year copy window, there is no entry for all of them.
        EXPECT_EQ(dialog.Localit->count(), 2);
        dialog.Localit->setCurrentIndex(1);
        dialog.Zona->setCurrentIndex(3);
        // The first click is answered No and adds only its question. The second adds a question
        // and a result, which makes three messages with the result at index 2.
        answer = TErori::ResultNu;
        dialog.MemoBut->click();
        answer = TErori::ResultDa;
        dialog.MemoBut->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.CloseBut->click();
    });
    dialog.Execute();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].Text, QStringLiteral("\rDoriti sa treceti toate constructiile din localitatea Vale in zona D?"));
    EXPECT_EQ(messages[2].Text, QStringLiteral("\rAm trecut 1 constructii in zona D."));
    // The row is read back from the table, so the message alone is not taken as proof of the
    // change.
    EXPECT_EQ(r.db.scalar(QStringLiteral("SELECT ZONA FROM %1 WHERE IDID = 2").arg(r.table(QStringLiteral("Cap11")))).toString(),
              QStringLiteral("D"));
}

} // namespace
