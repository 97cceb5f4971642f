#pragma once

#include "bench/generator/CommuneGenerator.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"

#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A register context over a temporary program folder: its data folder <root>/Data (also the
// local one), the Windows folder <root>/win, the temp folder <root>/Temp and a database of its
// own. The data folder starts empty, or holding every register table, empty, as the start makes
// them (the locality table from the program's list only when asked, as it takes a while), or
// holding a commune made by the generator.
class TestRegister {
public:
    enum class Tables { None, AllButSiruta, All };

    explicit TestRegister(Tables tables = Tables::AllButSiruta);
    // The generator's commune of those options (their folder aside) in the data folder.
    explicit TestRegister(const generator::Options &commune);
    ~TestRegister();
    TestRegister(const TestRegister &) = delete;
    TestRegister &operator=(const TestRegister &) = delete;

    QTemporaryDir root;
    sql::Database db;
    reg::RegisterContext context;

    QString dataFolder() const { return context.DataFolder; }
    QString tableFile(const QString &table) const; // <data folder>/<table>.dbf, as the register names it
    // Statement text of the table: its full path in double quotes.
    QString table(const QString &name) const;
};

// The rows of the context's modification log as role|action, in the order written.
QStringList LogRows(sql::Database &db, const reg::RegisterContext &context);

} // namespace testsupport
