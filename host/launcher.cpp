#include "launcher.hpp"

void openAppWindow(const std::string& address) {
    // No window yet: the page is opened by hand at the address.
    (void)address;
}
