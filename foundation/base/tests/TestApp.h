#pragma once
// One QApplication for the whole test program (offscreen platform under CTest).

#include <QApplication>

inline QApplication& TestApp()
{
    static int argc = 1;
    static char name[] = "lqBase_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())
                                   ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
    return *app;
}
