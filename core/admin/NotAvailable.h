#pragma once

#include <QString>

// The one message for a button whose work belongs to a part of the program not in this version:
// the user is told so, and nothing pretends to have been done.
void ShowNotAvailable(const QString &what);
