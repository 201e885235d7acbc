// The input of the window while a run (a script, a workspace function call)
// is in progress: a left-button press on the screen or Esc counts as the
// screen tap the run polls for, and every other input event is swallowed,
// so no key or command handler runs inside a run. Paint and timer events
// pass.
#pragma once
#include <QObject>

class QWidget;

class RunInputFilter final : public QObject {
    Q_OBJECT
public:
    // screen: the widget a press on counts as a tap.
    void setScreen(QWidget* screen) { screen_ = screen; }

    // Whether a tap came since the last call (and forgets it).
    bool takeTap();
    void tap() { tapped_ = true; }
    // While a dialog the run opened is up, its input passes.
    void setPassing(bool passing) { passing_ = passing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* screen_ = nullptr;
    bool tapped_ = false;
    bool passing_ = false;
};
