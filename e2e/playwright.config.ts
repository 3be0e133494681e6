import { defineConfig } from '@playwright/test';

// The client in Debian's own Chromium: never a downloaded browser.
export default defineConfig({
  testDir: '.',
  reporter: 'list',
  // Generous: several tests open many pages, and CI shares two cores.
  timeout: 60_000,
  expect: { timeout: 5_000 },
  workers: 2,
  fullyParallel: true,
  forbidOnly: true,
  use: {
    headless: true,
    locale: 'bn-BD',
    timezoneId: 'Asia/Dhaka',
    viewport: { width: 1280, height: 800 },
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
      ],
    },
  },
  projects: [
    // Pages from a plain static server on 127.0.0.2: browser mode.
    { name: 'browser', testMatch: /\.browser\.test\.ts$/, workers: 2 },
    // Pages from a real host process (or another server on 127.0.0.1): desktop
    // mode. Host processes share the port range, so one test at a time.
    { name: 'desktop', testMatch: /\.desktop\.test\.ts$/, workers: 1, fullyParallel: false },
  ],
});
