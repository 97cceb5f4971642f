#pragma once

namespace platform {
class Error;
}

// The application's standard error box: an error that no caller caught (a settings write that
// the system refused, a statement that failed at start) is shown to the user in the one message
// box, kind error, button OK, titled with the product's name.
void ShowStandardError(const platform::Error &error);
