#pragma once

#include "core/mainwindow/CommandTable.h"

#include <QDate>

// The runs of entries that ask one of the main window's choice dialogs first and pass on what
// was chosen; a dialog cancelled runs nothing.
namespace mainwindow {

// The period dialog "Raport" (TSelPer) under the caption: the first and the last day.
Command AfterPeriodChoice(const QString &caption, std::function<void(const QDate &from, const QDate &to)> run);
// "Lista nr.persoane dupa varsta" (TDataNSel): the deceased included or not, the birth dates.
Command AfterAgeChoice(std::function<void(bool withDeceased, const QDate &from, const QDate &to)> run);
// "Alegeti localitatea" (TSelLocalit): the person type, 0 any, 1 natural persons, 2 legal entities.
Command AfterLocalityChoice(std::function<void(int personType)> run);

} // namespace mainwindow
