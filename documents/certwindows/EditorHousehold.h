#pragma once

#include "documents/certissue/IssueValues.h"

class TRegisterEditor;

namespace documents::cert {

// The editor's current household as the certificates read it: its columns, header texts, type
// choice and member lines, and the register year.
HouseholdView HouseholdFromEditor(const TRegisterEditor &editor, int year);

} // namespace documents::cert
