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
    const QJsonObject trees = probe(R"({"table": "Cap5A", "row": {"R2": 4}, "edit": {"code": "02", "column": 3, "text": "7.9"}})")
                                  .value("row").toObject();
    EXPECT_EQ(trees.value("R2").toInteger(), 4);
    EXPECT_EQ(trees.value("T2").toInteger(), 7);
}
