// The one QApplication the window's tests share, made on first use (fonts,
// images and widgets need it; the platform is offscreen under CTest).
#pragma once
#include <QApplication>

inline void ensureQtApplication() {
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}
