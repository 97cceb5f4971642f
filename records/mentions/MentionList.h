#pragma once

#include <QString>

namespace reg {
class RegisterContext;
}

// The printed list of one household's chapter-16 mentions.
namespace records {

struct MentionListHeader {
    QString locality, registerType, volume, position, name;
    qint64 idid = 0;
};

// Fills the list model ("Cap16L"/"Model") into the first free "Cap16List<n>.rtf" of the
// context's temp folder and opens it in the word processor. No database, a missing model or no
// usable output name ends it without a message; the output's name, or empty then.
QString PrintMentionList(const reg::RegisterContext &context, const MentionListHeader &header);

} // namespace records
