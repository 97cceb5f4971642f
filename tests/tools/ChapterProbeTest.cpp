#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject probe(const char *request)
{
    const testsupport::ProcessResult r =
        testsupport::runProgram(QStringLiteral(CHAPTER_PROBE), {}, 60000, QByteArray(request));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out).object();
}

// The non-zero columns of a stored row.
QJsonObject nonZero(const QJsonObject &row)
{
    QJsonObject out;
    for (auto it = row.begin(); it != row.end(); ++it)
        if (it.value().toInteger() != 0)
            out.insert(it.key(), it.value());
    return out;
}

QJsonObject values(std::initializer_list<std::pair<const char *, qint64>> pairs)
{
    QJsonObject out;
    for (const auto &[k, v] : pairs)
        out.insert(QLatin1String(k), v);
    return out;
}

} // namespace

TEST(ChapterProbe, AnswersTheRowTableAsTheGridHoldsIt)
{
    const QJsonArray rows = probe(R"({"table": "Cap4A1", "rows": true})").value("rows").toArray();
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "01");
    EXPECT_TRUE(rows[0].toArray()[2].toBool());
    EXPECT_EQ(rows[1].toArray()[1].toString(), "    - porumb boabe");
    EXPECT_FALSE(rows[1].toArray()[2].toBool());
    EXPECT_EQ(probe(R"({"table": "cap5c", "rows": true})").value("rows").toArray().size(), 5);
}

TEST(ChapterProbe, Chapter2aEditWithItsChapter3Totals)
{
    const QJsonObject answer = probe(R"({"table": "Cap2A", "row": {"TOT9": 1000, "LOC9": 1000, "EXTRA9": 1500},
        "cap3": {"S2": 500, "S9": 100}, "edit": {"code": "09", "column": 5, "text": "10"}})");
    EXPECT_EQ(answer.value("refused").toString(), "");
    EXPECT_EQ(answer.value("strip").toString(), "");
    EXPECT_EQ(nonZero(answer.value("row").toObject()),
              values({{"TOT9", 1000}, {"LOC9", 1000}, {"EXTRA9", 1000}, {"TOT10", 1000}, {"LOC10", 1000},
                      {"EXTRA10", 1000}, {"TOT18", 1000}, {"LOC18", 1000}, {"EXTRA18", 1000}}));
    EXPECT_EQ(answer.value("row").toObject().size(), 90);
    EXPECT_EQ(nonZero(answer.value("cap3").toObject()), values({{"S1", 1000}, {"S2", 500}, {"S9", 100}, {"S17", 1400}}));

    const QJsonObject garden = probe(R"({"table": "Cap2A", "edit": {"code": "09", "column": 4, "text": "1"}})");
    EXPECT_EQ(garden.value("refused").toString(), "Gradinile familiale nu pot fi mai mari de 15 ari !");
    EXPECT_TRUE(nonZero(garden.value("row").toObject()).isEmpty());
}

TEST(ChapterProbe, Chapter3NegativeRow17AndAComputedRow)
{
    const QJsonObject answer = probe(R"({"table": "Cap3", "row": {"S1": 10000}, "edit": {"code": "12", "column": 2, "text": "2.3"}})");
    EXPECT_EQ(answer.value("refused").toString(), "");
    EXPECT_EQ(answer.value("strip").toString(), "Randul 17 este incorect!!");
    EXPECT_EQ(nonZero(answer.value("row").toObject()), values({{"S1", 10000}, {"S9", 230000}, {"S12", 230000}, {"S17", -220000}}));
    EXPECT_FALSE(answer.contains("cap3"));

    const QJsonObject refused = probe(R"({"table": "Cap3", "edit": {"code": "17", "column": 3, "text": "5"}})");
    EXPECT_EQ(refused.value("refused").toString(), "Aceasta linie/coloana se calculeaza automat !!");
}

TEST(ChapterProbe, UnitsOfTheOtherChapters)
{
    const QJsonObject vegetables = probe(R"({"table": "Cap4C", "loc9": 1200, "edit": {"code": "05", "column": 2, "text": "1.2399"}})")
                                       .value("row").toObject();
    EXPECT_EQ(vegetables.value("S5").toInteger(), 123);
    EXPECT_EQ(vegetables.size(), 30);
    const QJsonObject fertilisers = probe(R"({"table": "Cap10A", "edit": {"code": "03", "column": 3, "text": "0.5"}})")
                                        .value("row").toObject();
    EXPECT_EQ(fertilisers.value("C3").toInteger(), 500);
    EXPECT_EQ(fertilisers.value("S3").toInteger(), 0);
    // Characters the grid does not take are typed as any other and dropped by its filter.
    const QJsonObject typed = probe(R"({"table": "Cap10A", "edit": {"code": "03", "column": 3, "text": "0\u20ac.\u007f5\ud83d\ude00"}})")
                                  .value("row").toObject();
    EXPECT_EQ(typed.value("C3").toInteger(), 500);
    const QJsonObject trees = probe(R"({"table": "Cap5A", "row": {"R2": 4}, "edit": {"code": "02", "column": 3, "text": "7.9"}})")
                                  .value("row").toObject();
    EXPECT_EQ(trees.value("R2").toInteger(), 4);
    EXPECT_EQ(trees.value("T2").toInteger(), 7);
}

TEST(ChapterProbe, RuleSetsOfChapters4aTo10bAsStored)
{
    const QString limit = QStringLiteral("Totalul gradinii familiale poate fi maxim 1500 mp!");
    const auto differs = [](int garden) {
        return QStringLiteral("Suprafata totala difera de cea de la Cap.2a), cod 9 = %1 mp!").arg(garden);
    };
    struct Case {
        const char *what;
        const char *request;
        QJsonObject stored; // the non-zero columns after the save
        QString strip;
    };
    const Case cases[] = {
        {"4a: gherkins and temporary grassland counted once",
         R"({"table": "Cap4A", "row": {"S73": 30000, "S74": 10000, "S94": 20000, "S174": 10000},
             "edit": {"code": "63", "column": 2, "text": "1"}})",
         values({{"S63", 10000}, {"S73", 30000}, {"S74", 10000}, {"S62", 40000}, {"S94", 20000}, {"S174", 10000},
                 {"S93", 30000}, {"S177", 70000}, {"S181", 70000}}),
         {}},
        {"4a: row 179 raises row 178",
         R"({"table": "Cap4A", "row": {"S178": 10000}, "edit": {"code": "179", "column": 2, "text": "2"}})",
         values({{"S178", 20000}, {"S179", 20000}, {"S181", 20000}}), {}},
        {"4a1", R"({"table": "Cap4A1", "row": {"S11": 20000}, "edit": {"code": "13", "column": 3, "text": "25"}})",
         values({{"S11", 20000}, {"S13", 2500}, {"S12", 2500}, {"S10", 22500}}), {}},
        {"4b1: row 09 raised to row 10",
         R"({"table": "Cap4B1", "row": {"S9": 2000}, "edit": {"code": "10", "column": 2, "text": "30"}})",
         values({{"S9", 3000}, {"S10", 3000}, {"S1", 3000}, {"S23", 3000}}), {}},
        {"4b2: row 24 outside", R"({"table": "Cap4B2", "edit": {"code": "24", "column": 2, "text": "7.5"}})",
         values({{"S24", 750}}), {}},
        {"4c: 1400 + 300 with a matching garden",
         R"({"table": "Cap4C", "row": {"S2": 140000}, "loc9": 1500, "edit": {"code": "28", "column": 2, "text": "300"}})",
         values({{"S2", 140000}, {"S28", 10000}, {"S27", 10000}, {"S1", 140000}}), limit},
        {"4c: 1400 + 300 with another garden",
         R"({"table": "Cap4C", "row": {"S2": 140000}, "loc9": 1200, "edit": {"code": "28", "column": 2, "text": "300"}})",
         values({{"S2", 140000}, {"S28", 10000}, {"S27", 10000}, {"S1", 140000}}), differs(1200)},
        {"4c: no chapter-2a row",
         R"({"table": "Cap4C", "edit": {"code": "03", "column": 2, "text": "1"}})",
         values({{"S3", 100}, {"S1", 100}}), differs(0)},
        {"4c: a stored excess the edit does not cause",
         R"({"table": "Cap4C", "row": {"S2": 160000}, "loc9": 1500, "edit": {"code": "24", "column": 2, "text": "5"}})",
         values({{"S2", 160000}, {"S24", 500}, {"S1", 160000}}), differs(1500)},
        {"5a", R"({"table": "Cap5A", "row": {"R2": 3}, "edit": {"code": "14", "column": 2, "text": "40"}})",
         values({{"R2", 3}, {"R1", 3}, {"R14", 40}}), {}},
        {"5b", R"({"table": "Cap5B", "row": {"S4": 5000, "N3": 10}, "edit": {"code": "03", "column": 2, "text": "1"}})",
         values({{"S3", 10000}, {"S4", 5000}, {"S2", 15000}, {"S1", 15000}, {"N3", 10}, {"N2", 10}, {"N1", 10}}), {}},
        {"5c", R"({"table": "Cap5C", "row": {"S4": 100}, "edit": {"code": "02", "column": 2, "text": "1"}})",
         values({{"S2", 10000}, {"S1", 10000}, {"S4", 100}}), {}},
        {"5d", R"({"table": "Cap5D", "row": {"S6": 100}, "edit": {"code": "05", "column": 3, "text": "1"}})",
         values({{"S5", 100}, {"S1", 100}, {"S6", 100}}), {}},
        {"6: natural pastures outside row 26", R"({"table": "Cap6", "edit": {"code": "20", "column": 2, "text": "1"}})",
         values({{"S20", 10000}}), {}},
        {"7: semesters corrected apart",
         R"({"table": "Cap7", "row": {"SEMI3": 2, "SEMII5": 3}, "edit": {"code": "04", "column": 3, "text": "5"}})",
         values({{"SEMI3", 2}, {"SEMI2", 2}, {"SEMI1", 2}, {"SEMII4", 5}, {"SEMII3", 5}, {"SEMII5", 3}, {"SEMII2", 8},
                 {"SEMII1", 8}}),
         {}},
        {"8: a negative end and the start of semester II",
         R"({"table": "Cap8", "row": {"SEMI1": 10}, "edit": {"code": "05", "column": 2, "text": "12"}})",
         values({{"SEMI1", 10}, {"SEMI5", 12}, {"SEMI9", -2}, {"SEMII1", -2}, {"SEMII9", -2}, {"SEMII10", -2},
                 {"SEMII17", -2}}),
         QStringLiteral("Valoare anormala la Randul 17, Sem.II !!")},
        {"8: the cows follow the capped start",
         R"({"table": "Cap8", "row": {"SEMI1": 5}, "edit": {"code": "10", "column": 2, "text": "8"}})",
         values({{"SEMI1", 5}, {"SEMI10", 5}, {"SEMI9", 5}, {"SEMI17", 5}, {"SEMII1", 5}, {"SEMII9", 5}, {"SEMII10", 5},
                 {"SEMII17", 5}}),
         {}},
        {"9: stored as typed", R"({"table": "Cap9", "edit": {"code": "61", "column": 2, "text": "3"}})",
         values({{"N61", 3}}), {}},
        {"10a: a surface without a quantity", R"({"table": "Cap10A", "edit": {"code": "05", "column": 2, "text": "1.5"}})",
         values({{"S5", 150}}), QStringLiteral("La linia 5 lipseste Suprafata sau cantitatea!")},
        {"10a: one of two filled, the quantity", R"({"table": "Cap10A", "row": {"S5": 150}, "edit": {"code": "05", "column": 3, "text": "2"}})",
         values({{"S5", 150}, {"C5", 2000}}), {}},
        {"10b: an odd column totals the quantities of its row",
         R"({"table": "Cap10B", "row": {"FOC3": 1250, "AZS3": 200}, "edit": {"code": "03", "column": 5, "text": "0.5"}})",
         values({{"AZC3", 500}, {"FOC3", 1250}, {"TC3", 1750}, {"AZS3", 200}, {"AZC2", 500}, {"FOC2", 1250}, {"TC2", 1750},
                 {"AZS2", 200}, {"AZC1", 500}, {"FOC1", 1250}, {"TC1", 1750}, {"AZS1", 200}}),
         {}},
        {"10b: an even column its surfaces",
         R"({"table": "Cap10B", "row": {"POS16": 125}, "edit": {"code": "16", "column": 6, "text": "2"}})",
         values({{"FOS16", 200}, {"POS16", 125}, {"TS16", 325}, {"FOS15", 200}, {"POS15", 125}, {"TS15", 325},
                 {"FOS1", 200}, {"POS1", 125}, {"TS1", 325}}),
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject answer = probe(c.request);
        EXPECT_EQ(answer.value("refused").toString(), "");
        EXPECT_EQ(answer.value("strip").toString(), c.strip);
        EXPECT_EQ(nonZero(answer.value("row").toObject()), c.stored);
    }
}
