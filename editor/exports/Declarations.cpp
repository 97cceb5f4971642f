#include "editor/exports/Declarations.h"

#include "core/helpers/Texts.h"
#include "core/log/LogTexts.h"
#include "editor/positions/WholeAction.h"

namespace exports {

QString DeclarationLogText(const household::CurrentHousehold &h)
{
    return QStringLiteral("Modificare Declaratii ")
           + logbook::PersonAtPositionText(h.displayName, household::LogPositionOf(h));
}

QString SaveDeclaration(const household::Register &reg, const household::CurrentHousehold &h, const QString &text)
{
    const QString clean = helpers::SqlSafe(text);
    const QString table = reg.table(QStringLiteral("Declaratii"));
    positions::asWholeAction(*reg.db(), [&] {
        const int changed = reg.db()->execute(QStringLiteral("UPDATE %1 SET NRDATA = ? WHERE IDID = ? AND ANUL = ?").arg(table),
                                            {clean, h.idid, h.year});
        // A household made before its year's row existed would otherwise lose what was typed.
        if (changed == 0)
            reg.db()->execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, NRDATA) VALUES (?, ?, ?)").arg(table),
                            {h.idid, h.year, clean});
    });
    if (reg.context)
        reg.context->WriteLog(h.rol, DeclarationLogText(h));
    return clean;
}

} // namespace exports
