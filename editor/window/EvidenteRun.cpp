/*
 * Reads the data folder and database from Form1's context afresh at each call, so callers get what
 * is open at that moment, not a kept copy.
 */
#include "editor/window/EvidenteRun.h"

#include "core/startup/Unit1.h"
#include "core/ui/WindowHelpers.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>

namespace evidente {

QString DataFolder()
{
    return Form1 ? Form1->Context.DataFolder : QString();
}

sql::Database &Database()
{
    if (!Form1 || !Form1->Context.Db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    return *Form1->Context.Db;
}

void Pump()
{
    ui::PaintWindows();
}

} // namespace evidente
