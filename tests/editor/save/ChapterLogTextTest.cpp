/*
 * Checks that a log text is the prefix, the name and the chapter with its row, held to
 * LogTextWidth by cutting the front parts and never the end.
 */
#include "editor/save/ChapterLogText.h"

#include <gtest/gtest.h>

TEST(ChapterLogText, TheSuffixAndRowAlwaysSurviveWhole)
{
    const QString prefix = QStringLiteral("Modificare la loc.SAT TIP 1 Vol.3 Poz.12 ROL 77");
    EXPECT_EQ(save::ChapterLogText(prefix, QStringLiteral("POPESCU ION"), QStringLiteral(" CAP.3, randul "), 2),
              QStringLiteral("Modificare la loc.SAT TIP 1 Vol.3 Poz.12 ROL 77 : POPESCU ION CAP.3, randul 2"));
    // 120 characters, too long for the log, so the name loses its tail.
    const QString longName = QStringLiteral("SOCIETATEA AGRICOLA ").repeated(6);
    const QString text = save::ChapterLogText(prefix, longName, QStringLiteral(" CAP.10 b), randul "), 19);
    EXPECT_EQ(text.size(), save::LogTextWidth);
    EXPECT_TRUE(text.startsWith(prefix + QStringLiteral(" : SOCIETATEA")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("SOCIETATE CAP.10 b), randul 19")));
    // Even a prefix too wide for the log leaves the chapter and row at the end.
    const QString wide = save::ChapterLogText(QStringLiteral("x").repeated(150), longName, QStringLiteral(" CAP.7, randul "), 120);
    // The 150-character prefix leaves no room for the name, so an x stands directly before the
    // suffix.
    EXPECT_EQ(wide.size(), save::LogTextWidth);
    EXPECT_TRUE(wide.endsWith(QStringLiteral("x CAP.7, randul 120")));
}
