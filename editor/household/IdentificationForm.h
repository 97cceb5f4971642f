#pragma once

#include "editor/household/HouseholdTables.h"

#include <QList>
#include <QString>

#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TNumeric;

// The parts the two identification dialogs share.
namespace household {

QLabel *Heading(QWidget *parent);                            // "Modificare Date de identificare"
QComboBox *CountyField(QWidget *parent, const QString &name); // the 42 counties, typed text too
TNumeric *SirutaField(QWidget *parent, const QString &name);  // at most 6 digits, bold, "0"
QHBoxLayout *ButtonRow(QPushButton *save, QPushButton *close);

// Empties each list and fills it with the distinct values of its column of Identificare; the
// control's text is emptied after.
void FillSuggestions(const Register &reg, const QList<std::pair<QComboBox *, const char *>> &lists);

} // namespace household
