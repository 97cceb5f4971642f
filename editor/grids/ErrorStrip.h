#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The editor's error strip (EroPanel): a red band along the bottom of the page area with one
// line of white text (EroText). A message stays 5 seconds after the strip was first shown;
// later messages within that time replace the text and beep, but do not extend it.
class TErrorStrip : public QWidget {
    Q_OBJECT

public:
    explicit TErrorStrip(QWidget *parent = nullptr);

    void ShowEditorError(const QString &Text);
    QLabel *EroText = nullptr;
    QTimer *StopErori = nullptr; // 5000 ms, disabled at creation

public Q_SLOTS:
    void StopEroriTimer();

Q_SIGNALS:
    void Beeped();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void beep();
};
