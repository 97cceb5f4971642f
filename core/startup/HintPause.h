#pragma once

#include <QObject>

// Installed on the application: every hint hides after the same pause, unless its widget has
// a pause of its own.
namespace startup {

class HintPause : public QObject {
public:
    explicit HintPause(int milliseconds, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int milliseconds_;
};

} // namespace startup
