#pragma once

#include "maintenance/remote/RemoteReply.h"

#include <QString>
#include <array>
#include <optional>

// What the remote backup window shows, decided without the window: its panels by mask and the
// panels a log-in or a code check leads to.
namespace remote {

// Log-in, code check, account, save and load, list of saves.
inline constexpr std::array<int, 5> PanelHeights{129, 96, 136, 128, 213};
inline constexpr int ProgressHeight = 36;

// A "0" hides the panel of its position, any other character shows it; a short mask counts as
// padded with "0", a long one is read up to its fifth character.
std::array<bool, 5> PanelsOfMask(const QString &mask);
// 30 plus the shown panels' heights (and the progress panel's while an exchange runs).
int WindowHeight(const std::array<bool, 5> &shown, bool progress);

// The code-check button after a reply: a "/CODCONF" line decides, else it stays as it was.
bool CodeCheckShown(bool before, const Reply &reply);

// The mask after a log-in that the server accepted; empty when the password was refused.
QString MaskAfterLogin(const Reply &reply, bool codeCheckShown);

// The "/CHECKCOD " argument of the typed code; empty when it is longer than 6 characters.
std::optional<QString> CheckCodeArgument(const QString &typed);

} // namespace remote
