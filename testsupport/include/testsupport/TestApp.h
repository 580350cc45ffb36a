#pragma once
// The one QApplication of a test program (offscreen platform under CTest), made on first use.

class QApplication;

namespace lqtest {

QApplication& TestApp();

} // namespace lqtest
