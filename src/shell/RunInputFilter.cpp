/*
 * Stops input events by returning true from eventFilter and lets the others through with false. A
 * tap is a single flag, set here or by tap() and cleared by takeTap(), so several taps between two
 * polls count as one.
 */
#include "shell/RunInputFilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

bool RunInputFilter::takeTap() {
    const bool was = tapped_;
    tapped_ = false;
    return was;
}

bool RunInputFilter::eventFilter(QObject* watched, QEvent* event) {
    // A window hands its input on to its widgets, where it is judged.
    if (passing_ || !watched->isWidgetType()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this event, so it has to count as a tap too.
    case QEvent::MouseButtonDblClick:
        if (watched == screen_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            tapped_ = true;
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) tapped_ = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
