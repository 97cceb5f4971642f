#pragma once

#include <QTranslator>

// The Romanian texts of Qt's own windows and controls that the program shows: file dialogs,
// standard buttons, the context menus of edit fields and scroll bars. Debian's Qt carries no
// Romanian, so the program carries its own (translations/qt_ro.ts, compiled at build).
namespace ui {

// Installed for Qt's texts while alive.
class QtTranslation {
public:
    QtTranslation();
    ~QtTranslation();
    QtTranslation(const QtTranslation &) = delete;
    QtTranslation &operator=(const QtTranslation &) = delete;

    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace ui
