#pragma once

#include <QString>

// The one message for a button whose work belongs to a part of the program not in this version:
// the user is told so, and nothing pretends to have been done. The adjective agrees with the
// name of the work: "Evidenta ... disponibila", "Istoricul ... disponibil".
enum class NameGender { Feminine, Masculine };
void ShowNotAvailable(const QString &what, NameGender gender);

// The message's text, for the name and its gender.
QString NotAvailableText(const QString &what, NameGender gender);
