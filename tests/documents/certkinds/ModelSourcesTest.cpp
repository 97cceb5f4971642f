// The certificate models the program carries keep the rules the filler relies on: it copies the
// header up to the first "\pard", matches placeholders line by line and grows the A.P.I.A.
// parcel table where it finds its row blocks.
#include "core/resources/Resources.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the resource cannot be opened, which the emptiness check in the
// first test turns into a failure for that type.
QByteArray model(const char *type)
{
    QFile file(resources::resourcePath(QLatin1String(type), QStringLiteral("MODEL")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CertificateModels, KeepTheAuthoringRules)
{
    for (const char *type : {"ADV", "APIA", "APIAPF", "APIAPJ", "ANEXA11", "HELPMA"}) {
        SCOPED_TRACE(type);
        const QByteArray text = model(type);
        ASSERT_FALSE(text.isEmpty());
        const QList<QByteArray> lines = text.split('\n');
        int firstPard = -1;
        for (int i = 0; i < lines.size() && firstPard < 0; ++i)
            if (lines[i].contains("\\pard"))
                firstPard = i;
        ASSERT_GT(firstPard, 0);
        EXPECT_TRUE(lines[firstPard].startsWith("\\pard") || lines[firstPard].startsWith("\\viewkind"))
            << "the header ends on a whole line: " << lines[firstPard].constData();
        EXPECT_FALSE(text.contains("\\{") || text.contains("\\}"));
        for (const QByteArray &line : lines)
            EXPECT_EQ(line.count('['), line.count(']')) << "a placeholder broken across lines: " << line.constData();
        // The last character that is not blank must be the brace closing the RTF group, followed
        // by exactly one CRLF.
        EXPECT_EQ(text.trimmed().right(1), "}");
        EXPECT_TRUE(text.endsWith("}\r\n"));
    }
    // In ADV, [Continut] must have a line of its own, with nothing beside it but the paragraph
    // end.
    bool alone = false;
    for (const QByteArray &line : model("ADV").split('\n'))
        alone = alone || line.trimmed() == "[Continut]\\par";
    EXPECT_TRUE(alone);
}

TEST(CertificateModels, ApiaParcelTableEndsWithTheBlocksItIsGrownFrom)
{
    for (const char *type : {"APIA", "APIAPF", "APIAPJ", "ANEXA11"}) {
        SCOPED_TRACE(type);
        const QByteArray text = model(type);
        const qsizetype table = text.indexOf("Capitolul II b)"), after = text.indexOf("Capitolul III");
        ASSERT_GT(table, 0);
        ASSERT_GT(after, table);
        // Ten parcel rows close with blocks numbered 2 to 11, one ahead of the row. Each must lie
        // between the two chapter titles and follow a space. The backslash after the number makes
        // it match whole.
        for (int k = 2; k <= 11; ++k) {
            const qsizetype at = text.indexOf("\\trowd \\irow" + QByteArray::number(k) + "\\");
            EXPECT_GT(at, table) << k;
            EXPECT_LT(at, after) << k;
            EXPECT_EQ(text.at(at - 1), ' ') << k;
        }
        // The text from the eleventh block up to its \row must carry \lastrow. Searching for
        // "\row" does not stop at \irow or \trowd, as the backslash must come directly before it.
        const qsizetype last = text.indexOf("\\trowd \\irow11\\");
        EXPECT_TRUE(text.mid(last, text.indexOf("\\row", last) - last).contains("\\lastrow"));
        // The dot after the number keeps .h1. from being satisfied by .h10.
        for (int n = 1; n <= 10; ++n)
            for (const char *key : {".h", ".a", ".c", ".b"})
                EXPECT_TRUE(text.contains(key + QByteArray::number(n) + ".")) << key << n;
        for (int n = 1; n <= 17; ++n)
            EXPECT_TRUE(text.contains("[Cap3CR" + QByteArray::number(n) + "ha]")) << n;
    }
}

} // namespace
