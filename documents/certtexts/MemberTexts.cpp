/*
 * Reads the members of a household for the year and writes them out as one sentence, as two runs
 * of lines and as an RTF table. ReadMembers fills the Member list once, and AddMemberTexts builds
 * all four placeholders from it without touching the database again. The repeated [CAP1L] and
 * [CAP1M] pairs stand in member order, so their order of adding must be kept.
 */
#include "documents/certtexts/MemberTexts.h"

#include "core/helpers/FormatFloat.h"
#include "core/helpers/PersonalCode.h"
#include "documents/certtexts/RtfTables.h"
#include "platform/sql/Dataset.h"

namespace documents::cert {

// There is no third answer: a code that IsMale does not accept gives "feminin".
QString Member::sex() const
{
    return cnp::IsMale(code) ? QStringLiteral("masculin") : QStringLiteral("feminin");
}

QList<Member> ReadMembers(const ChapterSource &source)
{
    sql::Dataset r = source.rows("Cap1", true, QStringLiteral("RAND"));
    QList<Member> members;
    for (r.first(); !r.eof(); r.next()) {
        Member m;
        m.name = Text(r, "NUME");
        m.initial = Text(r, "INIT");
        m.firstName = Text(r, "PRENUME");
        m.code = Text(r, "CNP");
        m.kinship = Text(r, "DENUM");
        m.mentions = Text(r, "MENTIUNI");
        m.born = r.value(QStringLiteral("DATAN")).toDate();
        // Only the exact text DA, after trimming, marks a member as deceased.
        m.deceased = Text(r, "DECEDAT") == QLatin1String("DA");
        for (int i = 0; i < 11; ++i)
            m.land[i] = Number(r, QStringLiteral("SUP%1").arg(i + 1));
        members.append(m);
    }
    return members;
}

namespace {

struct LandLabel {
    const char *label, *unit;
};
// Runs parallel to Member::land: entry i labels SUP(i + 1), so the order must not change. The unit
// is only printed and converts nothing; entry 5 is in ari and entry 8 in mp.
constexpr LandLabel LandLabels[11] = {
    {"Teren arabil = ", " ha; "},        {"Pasuni naturale = ", " ha; "}, {"Fanete naturale = ", " ha; "},
    {"Vii = ", " ha; "},                 {"Livezi = ", " ha; "},          {"Gradini familiale = ", " ari; "},
    {"Paduri = ", " ha; "},              {"Drumuri si cai ferate = ", " ha; "}, {"Constructii = ", " mp; "},
    {"Teren neproductiv = ", " ha; "},   {"Ape si balti = ", " ha; "},
};

// Cuts the initial to its first letter, so "Maria" prints "M. ", whereas [CAP1] prints it whole.
// The words around the code stay even when the code is empty.
QString listLine(const Member &m)
{
    return m.name + QLatin1Char(' ') + (m.initial.isEmpty() ? QString() : m.initial.left(1) + QStringLiteral(". "))
         + m.firstName + QStringLiteral(" CNP ") + m.code + QStringLiteral(", sex ") + m.sex() + QLatin1Char(',')
         + QStringLiteral(" in calitate de ") + m.kinship + (m.deceased ? QStringLiteral(" decedat") : QString())
         + (m.mentions.isEmpty() ? QString() : QStringLiteral("; ") + m.mentions + QStringLiteral(". "));
}

QString landLine(const Member &m)
{
    QString line = listLine(m).trimmed();
    // Mentions end the line with ". ". Once trimmed, the full stop becomes a semicolon, so that
    // the land part continues the same sentence.
    if (line.endsWith(QLatin1Char('.')))
        line[line.size() - 1] = QLatin1Char(';');
    line += QStringLiteral(" Mentiuni speciale: ");
    QString land;
    for (int i = 0; i < 11; ++i)
        if (m.land[i] > 0)
            land += QLatin1String(LandLabels[i].label) + FormatFloat(QStringLiteral("0.####"), m.land[i])
                  + QLatin1String(LandLabels[i].unit);
    return line + (land.isEmpty() ? QStringLiteral(" - ;") : land);
}

} // namespace

void AddMemberTexts(const QList<Member> &members, CertPairs &p)
{
    // A single row without a name stands for a household without members. Returning here keeps its
    // empty fields out of the lines and the table.
    if (members.size() == 1 && members.first().name.isEmpty()) {
        const QString none = QStringLiteral("gospodarie fara membri;");
        p.add(QStringLiteral("[CAP1]"), none);
        p.add(QStringLiteral("[CAP1L]"), none);
        p.add(QStringLiteral("[CAP1M]"), none);
        p.add(QStringLiteral("[CAP1TABEL]"), QStringLiteral("pozitie fara membri;"));
        return;
    }
    QString all;
    for (const Member &m : members) {
        if (!all.isEmpty())
            all += QLatin1Char(' ');
        all += m.name + QLatin1Char(' ') + (m.initial.isEmpty() ? QString() : m.initial + QStringLiteral(". ")) + m.firstName
             + (m.code.isEmpty() ? QString() : QStringLiteral(" CNP ") + m.code) + QStringLiteral(" in calitate de ") + m.kinship
             + (m.deceased ? QStringLiteral(" decedat") : QString()) + QLatin1Char(',');
    }
    // Each member ends with a comma, and the last one becomes the closing semicolon. Without
    // members there is no last character to replace.
    if (!all.isEmpty())
        all[all.size() - 1] = QLatin1Char(';');
    p.add(QStringLiteral("[CAP1]"), members.isEmpty() ? QStringLiteral(" gospodarie fara membri;") : all);

    int named = 0;
    for (const Member &m : members)
        if (!m.name.isEmpty()) {
            p.add(QStringLiteral("[CAP1L]"), listLine(m));
            ++named;
        }
    // A second loop, so that all [CAP1L] pairs come before the first [CAP1M].
    for (const Member &m : members)
        if (!m.name.isEmpty())
            p.add(QStringLiteral("[CAP1M]"), landLine(m));
    // No member: the lines print dots for the clerk, never the placeholder itself.
    if (named == 0) {
        p.add(QStringLiteral("[CAP1L]"), QString());
        p.add(QStringLiteral("[CAP1M]"), QString());
    }

    QList<MemberRow> rows;
    // The values follow the field order of MemberRow. Unnamed members are kept here, unlike in the
    // two runs.
    for (const Member &m : members)
        rows.append({m.name, m.initial, m.firstName, m.code, m.sex(), m.kinship, m.born, m.deceased, m.mentions});
    p.addRtf(QStringLiteral("[CAP1TABEL]"), MemberTable(rows));
}

} // namespace documents::cert
