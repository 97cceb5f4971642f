/*
 * Loads the built-in Romanian translation and keeps it installed while the object lives, removing
 * it only if installing succeeded.
 */
#include "core/ui/QtTranslation.h"

#include <QCoreApplication>

namespace ui {

QtTranslation::QtTranslation()
{
    installed_ = translator_.load(QStringLiteral(":/translations/qt_ro.qm"))
                 && QCoreApplication::installTranslator(&translator_);
}

QtTranslation::~QtTranslation()
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

} // namespace ui
