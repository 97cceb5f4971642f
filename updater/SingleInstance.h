#pragma once

#include "platform/shell/SingleInstance.h"

#include <QString>

namespace upgrade {

// One updater per user and program folder.
class SingleInstance : public shell::SingleInstance {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);
};

} // namespace upgrade
