#include "updater/uCiaTrayIcon.h"

#include <QApplication>
#include <QStyle>

namespace upgrade {

TCiaTray::TCiaTray(QObject *parent)
    : QObject(parent)
    , hint_(ApplicationTitle)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
    icon_ = new QSystemTrayIcon(icon, this);
    icon_->setToolTip(hint_);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            DoubleClicked();
    });
    icon_->show();
}

TCiaTray::~TCiaTray()
{
    if (icon_)
        icon_->hide();
}

void TCiaTray::setHint(const QString &hint)
{
    hint_ = hint;
    if (icon_)
        icon_->setToolTip(hint);
}

void TCiaTray::setPopupMenu(QMenu *menu)
{
    popupMenu_ = menu;
    if (icon_)
        icon_->setContextMenu(menu);
}

void TCiaTray::DoubleClicked()
{
    if (popupMenu_ && popupMenu_->defaultAction())
        popupMenu_->defaultAction()->trigger();
    if (OnDblClick)
        OnDblClick();
}

} // namespace upgrade
