#include "records/mentions/MentionList.h"

#include "core/startup/Unit1.h"
#include "core/fillers/rtf/RTFReplace.h"
#include "records/mentions/MentionsText.h"

#include <QDir>

namespace records {

QString PrintMentionList(const MentionListHeader &header)
{
    if (!Form1 || !Form1->Context.Db)
        return {};
    const QString model = Form1->TempFileName(QStringLiteral("Cap16L"), QStringLiteral(".rtf"));
    if (model.isEmpty() || !TForm1::ExtractResource(QStringLiteral("Cap16L"), QStringLiteral("Model"), model))
        return {};
    TRTFReplace rtf;
    rtf.RTFSursa = model;
    if (!rtf.NumberedDest(QDir(Form1->Context.TempFolder).filePath(QStringLiteral("Cap16List"))) || !rtf.StartDocument())
        return {};
    rtf.AddPair(QStringLiteral("#LOCALITATEA"), header.locality);
    rtf.AddPair(QStringLiteral("#TIPUL"), header.registerType);
    rtf.AddPair(QStringLiteral("#VOLUMUL"), header.volume);
    rtf.AddPair(QStringLiteral("#POZITIA"), header.position);
    rtf.AddPair(QStringLiteral("#NUME"), header.name);
    rtf.AddRtfPair(QStringLiteral("[Mentiuni]"), Cap16RemarksText(*Form1->Context.Db, Form1->Context.DataFolder, header.idid));
    rtf.AppendBody(1);
    const QString written = rtf.Finish();
    rtf.OpenResult();
    return written;
}

} // namespace records
