#pragma once

#include <functional>

class QLineEdit;

namespace varnelo {

// Enter in `field` runs `act` and goes no further: the window's default
// button answers Enter everywhere else.
void onEnter(QLineEdit* field, std::function<void()> act);

} // namespace varnelo
