#pragma once

#include <QString>

// The wait after a wrong administrator password, shown so that the program does not look hung.
namespace admin {

// The progress window's text with the seconds left, rounded up.
QString LoginWaitText(qint64 msLeft);

// Waits ms milliseconds under the wait cursor, with the progress window counting the time left
// down; the windows stay painted but take no input. Nothing for a wait of 0.
void WaitShowingTimeLeft(int ms);

} // namespace admin
