#pragma once

#include "platform/shell/SingleInstance.h"

#include <QString>

class QWidget;

namespace startup {

// The one Halmex of a user and program folder.
class SingleInstance : public shell::SingleInstance {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);
};

// Restores the window when it is minimised, else brings it to the front.
void bringForward(QWidget *window);

} // namespace startup
