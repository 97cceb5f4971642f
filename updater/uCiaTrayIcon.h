#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>

// The updater's icon in the notification area. Where the desktop has none (or on a headless
// screen) the icon is simply not shown and the program runs on without it.
namespace upgrade {

// The updater's application title: the icon's tip. Window captions do not carry it, so the
// status window's short caption shows whole.
inline constexpr QLatin1StringView ApplicationTitle("Actualizare Halmex");

class TCiaTray : public QObject {
    Q_OBJECT

public:
    explicit TCiaTray(QObject *parent = nullptr);
    ~TCiaTray() override;

    QString Hint() const { return hint_; }
    void setHint(const QString &hint);

    QMenu *PopupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu *menu);

    QString Version = QStringLiteral("1.00");
    std::function<void()> OnDblClick;

    bool isShown() const { return icon_ != nullptr && icon_->isVisible(); }

    // A double click: the menu's default item, then OnDblClick.
    void DoubleClicked();

private:
    QString hint_;
    QMenu *popupMenu_ = nullptr;
    QSystemTrayIcon *icon_ = nullptr;
};

} // namespace upgrade
