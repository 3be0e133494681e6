// Self-installation into the data directory.
#pragma once

// Copies the running executable into the data directory, puts the desktop
// shortcut in place and starts that copy. True exactly when the copy was
// started, so that this process ends.
bool selfInstallAndRelaunch();
