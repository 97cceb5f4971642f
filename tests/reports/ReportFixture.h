#pragma once

#include "core/fillers/xls/ExportXLSU.h"
#include "core/schema/TableShapes.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"

#include <QVariantMap>

// A register with every table, empty, for the list reports: rows put in by column, the filler of
// the report and the shell that records the opening.
struct ReportFixture {
    testsupport::TestRegister testRegister;
    sql::Database &db = testRegister.db;
    reg::RegisterContext &context = testRegister.context;
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TExportXLSModel filler{context.ProgramFolder};

    ReportFixture() { context.YearInWork = 2021; }

    void insert(const QString &tableName, const QVariantMap &values)
    {
        QStringList names;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            names << it.key();
            params << it.value();
        }
        db.execute("INSERT INTO " + testRegister.table(tableName) + " (" + names.join(", ") + ") VALUES ("
                       + QStringList(names.size(), "?").join(", ") + ")",
                   params);
    }
    void volume(int idvol, const QString &locality, int type)
    {
        insert("Volume", {{"IDVOL", idvol}, {"LOCALIT", locality}, {"TIPRA", type}, {"VOLUM", idvol}});
    }
    // A position; its name goes into the group of its volume's type (given as group).
    void position(int idid, int idvol, const QString &name, const QString &cancelled = "NU", int group = 1,
                  const QString &code = {})
    {
        QVariantMap v{{"IDID", idid}, {"IDVOL", idvol}, {"POZ", idid}, {"PAG", idid}, {"ANULAT", cancelled},
                      {QStringLiteral("NUME%1").arg(group), name}};
        if (!code.isEmpty())
            v.insert(group <= 2 ? "CNP1" : "CUIR", code);
        insert("Identificare", v);
    }

    // The rows of a sheet of the workbook from a row on, cells joined by "|".
    static std::string sheet(const QString &file, int fromRow, int columns)
    {
        return xlstest::xlrd(file, QStringLiteral(R"(
s = book.sheet_by_index(0)
for r in range(%1, s.nrows):
    print('|'.join(str(s.cell_value(r, c)) for c in range(%2)))
)").arg(fromRow - 1).arg(columns)).trimmed().toStdString();
    }
};
