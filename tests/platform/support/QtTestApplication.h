#pragma once

#include <QApplication>

namespace sippora::testing {

// The one QApplication of the test process, made on first use: sound and
// help need a running application object, and the tests of this executable
// may run in any order or one by one.
inline QApplication& qtTestApplication() {
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = QApplication::instance()
                                           ? qobject_cast<QApplication*>(QApplication::instance())
                                           : new QApplication(argc, argv);
    return *application;
}

} // namespace sippora::testing
