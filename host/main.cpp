// Start-up and the heartbeat watchdog: the host's whole lifetime.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "heartbeat.hpp"
#include "install.hpp"
#include "launcher.hpp"
#include "platform.hpp"
#include "server.hpp"
#include "state_store.hpp"

int main() {
    const std::filesystem::path dataDir = findDataDir();
    if (selfInstallAndRelaunch(dataDir)) return 0;

    platform::raiseDescriptorLimit();
    std::shared_ptr<Server> server = listenPort(dataDir);
    if (!server) return 0;

    removeStaleTemporaryFiles(dataDir);
    lastHeartbeat.store(unixNow());
    serve(*server);

    std::string address = pageAddress(boundPort(*server));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    openAppWindow(address);

    // A ticker of 15 seconds that does not drift with the time spent checking.
    auto next = std::chrono::steady_clock::now();
    watchHeartbeats(
        [&next] {
            next += std::chrono::seconds(kTickSeconds);
            std::this_thread::sleep_until(next);
        },
        unixNow, platform::sinceBootMs, lastHeartbeat);

    shutdown(*server, std::chrono::seconds(2));
    // Requests still running end with the process.
    std::_Exit(0);
}
