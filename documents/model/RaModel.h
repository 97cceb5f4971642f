#pragma once

#include <QByteArray>

// The register page model built into the program (resource type RA, name MODEL).
namespace documents::ramodel {

// The model's bytes; empty when the resource is missing from the program.
QByteArray modelBytes();

} // namespace documents::ramodel
