/*
 * Fills an RTF model taken from the resources with the heading values and the household's
 * mentions, then opens the numbered result.
 */
#include "records/mentions/MentionList.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "records/mentions/MentionsText.h"

#include <QDir>

namespace records {

QString PrintMentionList(const reg::RegisterContext &context, const MentionListHeader &header)
{
    if (!context.Db)
        return {};
    const QString model = context.TempFileName(QStringLiteral("Cap16L"), QStringLiteral(".rtf"));
    if (model.isEmpty() || !resources::ExtractResource(QStringLiteral("Cap16L"), QStringLiteral("Model"), model, false))
        return {};
    TRTFReplace rtf;
    rtf.RTFSursa = model;
    if (!rtf.NumberedDest(QDir(context.TempFolder).filePath(QStringLiteral("Cap16List"))) || !rtf.StartDocument())
        return {};
    rtf.AddPair(QStringLiteral("#LOCALITATEA"), header.locality);
    rtf.AddPair(QStringLiteral("#TIPUL"), header.registerType);
    rtf.AddPair(QStringLiteral("#VOLUMUL"), header.volume);
    rtf.AddPair(QStringLiteral("#POZITIA"), header.position);
    rtf.AddPair(QStringLiteral("#NUME"), header.name);
    // This value is already RTF, with \par and \tab control words around escaped texts, so it goes
    // in through AddRtfPair and not as a plain value like the five above.
    rtf.AddRtfPair(QStringLiteral("[Mentiuni]"), Cap16RemarksText(*context.Db, context.DataFolder, header.idid));
    rtf.AppendBody(1);
    // The name is taken before the document is opened, so the return value doesn't depend on
    // whether OpenResult succeeds.
    const QString written = rtf.Finish();
    rtf.OpenResult();
    return written;
}

} // namespace records
