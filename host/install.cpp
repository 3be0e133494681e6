#include "install.hpp"

bool selfInstallAndRelaunch() {
    // Not installing yet: every start serves from where it was started.
    return false;
}
