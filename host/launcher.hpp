// The app window that shows the page.
#pragma once

#include <string>

// Opens the page address in a browser window; waits for nothing.
void openAppWindow(const std::string& address);
