/*
 * Keeps placeholder values in the order they were added, looks them up ignoring case and hands
 * them to the RTF filler in that same order, choosing the plain or the raw call by isRtf.
 */
#include "documents/certtexts/CertPairs.h"

#include "core/fillers/rtf/RTFReplace.h"

namespace documents::cert {

// The pointer leads into pairs_, so a later add may leave it dangling.
const CertPair *CertPairs::find(const QString &placeholder) const
{
    for (const CertPair &pair : pairs_)
        if (pair.placeholder.compare(placeholder, Qt::CaseInsensitive) == 0)
            return &pair;
    return nullptr;
}

QList<const CertPair *> CertPairs::all(const QString &placeholder) const
{
    QList<const CertPair *> found;
    for (const CertPair &pair : pairs_)
        if (pair.placeholder.compare(placeholder, Qt::CaseInsensitive) == 0)
            found.append(&pair);
    return found;
}

void CertPairs::appendTo(TRTFReplace &rtf) const
{
    for (const CertPair &pair : pairs_) {
        if (pair.isRtf)
            rtf.AddRtfPair(pair.placeholder, pair.rtf);
        else
            rtf.AddPair(pair.placeholder, pair.text);
    }
}

} // namespace documents::cert
