// Starts the real host as a user's machine runs it once installed: the install
// copy in a temporary data directory of its own, with do-nothing stand-ins for
// the browsers it opens its page with, and finds the loopback port it listens
// on. The browser tests (fixtures.ts) and the client benchmark both start
// their hosts here. Plain CommonJS, so that both can load it.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

// The loopback ports that a process listens on, from its socket inodes.
function listeningPorts(pid) {
  const inodes = new Set();
  let fds = [];
  try {
    fds = fs.readdirSync(`/proc/${pid}/fd`);
  } catch {
    return [];
  }
  for (const fd of fds) {
    try {
      const m = /^socket:\[(\d+)\]$/.exec(fs.readlinkSync(`/proc/${pid}/fd/${fd}`));
      if (m) inodes.add(m[1]);
    } catch {
      // the descriptor closed meanwhile
    }
  }
  const ports = [];
  for (const line of fs.readFileSync('/proc/net/tcp', 'utf8').split('\n').slice(1)) {
    const cols = line.trim().split(/\s+/);
    if (cols.length >= 10 && cols[3] === '0A' && inodes.has(cols[9])) ports.push(parseInt(cols[1].split(':')[1], 16));
  }
  return ports;
}

// Ends the process (SIGTERM, then SIGKILL after 5 s) and waits for its exit.
async function stopProcess(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((resolve) => child.once('exit', () => resolve()));
  child.kill('SIGTERM');
  const timer = setTimeout(() => child.kill('SIGKILL'), 5000);
  await exited;
  clearTimeout(timer);
}

// Starts `binary` as the install copy. `prepare(dataDir)` runs on the data
// directory before the start (to put a stored document in place). Gives the
// page's address, the process id, the data directory and `stop()`, which
// ends the host and removes its directories. Fails when the host does not
// listen within 15 s. With `besideDataDir`, the host is a second one over the
// data directory of a host already running (the app started a second time):
// nothing is prepared or copied, and its stop leaves the directories.
async function startHost(binary, prepare, besideDataDir) {
  if (!fs.existsSync(binary)) throw new Error(`host binary missing: ${binary} (build it, or set VESKO_HOST_BIN)`);
  const shared = Boolean(besideDataDir);
  const root = shared ? path.dirname(path.dirname(besideDataDir)) : fs.mkdtempSync(path.join(os.tmpdir(), 'vesko-host-'));
  const appData = path.join(root, 'appdata');
  const home = path.join(root, 'home');
  const binDir = path.join(root, 'bin');
  const dataDir = path.join(appData, 'VeskoHardwareShop');
  // Started as the install copy, the host serves at once instead of installing
  // and relaunching itself.
  const exe = path.join(dataDir, 'VESKO-HARDWARE-SHOP.exe');
  if (!shared) {
    for (const dir of [dataDir, path.join(home, '.config'), binDir]) fs.mkdirSync(dir, { recursive: true });
    fs.copyFileSync(binary, exe);
    fs.chmodSync(exe, 0o755);
    // The host opens its page with these; nothing real must open.
    for (const name of ['xdg-open', 'google-chrome', 'chromium', 'chromium-browser', 'microsoft-edge']) {
      fs.writeFileSync(path.join(binDir, name), '#!/bin/sh\nexit 0\n', { mode: 0o755 });
    }
  }
  if (prepare) prepare(dataDir);
  const child = spawn(exe, [], {
    cwd: root,
    stdio: 'ignore',
    env: {
      ...process.env,
      LOCALAPPDATA: appData,
      HOME: home,
      XDG_CONFIG_HOME: path.join(home, '.config'),
      PATH: `${binDir}:${process.env.PATH ?? ''}`,
    },
  });
  const stop = async () => {
    await stopProcess(child);
    if (!shared) fs.rmSync(root, { recursive: true, force: true });
  };
  const deadline = Date.now() + 15000;
  while (Date.now() < deadline) {
    if (child.exitCode !== null || child.signalCode !== null) {
      await stop();
      throw new Error(`host exited before listening (${child.exitCode ?? child.signalCode})`);
    }
    const ports = listeningPorts(child.pid);
    if (ports.length > 0) return { url: `http://127.0.0.1:${ports[0]}/`, pid: child.pid, dataDir, stop };
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  await stop();
  throw new Error('host did not listen within 15 s');
}

module.exports = { startHost, listeningPorts };
