#pragma once

#include <QString>
#include <QStringList>

// The fixed lists of the register. Their order is part of the data model: stored codes are
// indexes into them plus one, and the operations on all tables walk TableNames in its order.

inline constexpr int TableCount = 33;

// The register tables, upper case; a table's file is <name>.dbf, names compared case-blind.
const QStringList &TableNames();
// The chapter titles of the same tables, in the same order.
const QStringList &TableTitles();
// The relationship to the head of household; Cap1.COD "1" to "5" names entry 0 to 4.
const QStringList &KinshipNames();
// The eleven land categories (CATEG and the members' SUP1 to SUP11 follow this order).
const QStringList &LandCategories();
const QStringList &LandCategoryShort();
// The eleven holding types; Identificare.TIPEXPLOAT holds the index plus one.
const QStringList &HoldingTypes();
// The columns of Cap15A as the contract copy names them.
QString Cap15AColumns();
