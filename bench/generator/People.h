#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QString>

// Realistic people and places of a Romanian commune: names with the cp1250 letters, addresses
// and personal codes with valid check digits.
namespace generator {

QString familyName(QRandomGenerator &rng);
QString givenName(QRandomGenerator &rng, bool male);
QString streetName(QRandomGenerator &rng);
QString localityName(int index); // distinct for index 0 .. 11, then numbered

// A personal code for the person: sex and century digit, birth date, county, a serial and
// the check digit.
QString personalCode(QRandomGenerator &rng, const QDate &birth, bool male, int county);

} // namespace generator
