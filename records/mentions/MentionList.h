#pragma once

#include <QString>

// The printed list of one household's chapter-16 mentions.
namespace records {

struct MentionListHeader {
    QString locality, registerType, volume, position, name;
    qint64 idid = 0;
};

// Fills the list model ("Cap16L"/"Model") into the first free "Cap16List<n>.rtf" of the temp
// folder and opens it in the word processor. A missing model or no usable output name ends it
// without a message; the output's name, or empty then.
QString PrintMentionList(const MentionListHeader &header);

} // namespace records
