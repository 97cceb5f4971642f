#pragma once

#include <QString>

// How a chapter row's caption is written in a certificate.
namespace documents::cert {

enum class CaptionRule {
    A, // cut before the first "(", then before " cod"; first letter capital, the rest small
    B, // cut before " COD", then before " CAP." (any case); first letter capital, the rest small
    C, // as B, case kept
    D, // cut before " CAP." (any case), case kept
};

// The caption cleaned by the rule, trimmed, with its row-code reference in brackets removed.
QString CertificateCaption(const QString &caption, CaptionRule rule);

// Removes "(cod ...)" and "cod (...)" references: from each occurrence to the first ")" of the
// text (five characters when there is none after it); a text that changed is trimmed.
QString RemoveCodeReferences(const QString &text);

} // namespace documents::cert
