// The in-page window: its normal size for the viewport, maximise, close and
// reopen, dragging by the title bar, resizing from the corners, a changing
// viewport, and the size label. Driven by the mouse and the viewport alone.
import { test, expect, loaded } from './fixtures';
import type { Page } from '@playwright/test';

type Box = { x: number; y: number; width: number; height: number };

async function windowBox(page: Page): Promise<Box> {
  const box = await page.locator('#appWindow').boundingBox();
  if (!box) throw new Error('the window is not drawn');
  return box;
}

// The window is drawn at this box and its size label says so.
async function expectWindow(page: Page, want: Box, note = ''): Promise<void> {
  await expect.poll(() => windowBox(page), note).toEqual(want);
  await expect(page.locator('#windowDimension'), note).toHaveText(`${want.width} × ${want.height}`);
}

async function open(page: Page, url: string, width: number, height: number): Promise<void> {
  await page.setViewportSize({ width, height });
  await page.goto(url);
  await loaded(page);
}

// A point on the title bar that is on no button: the size label.
async function titlebarPoint(page: Page): Promise<{ x: number; y: number }> {
  const box = await page.locator('#windowDimension').boundingBox();
  return { x: box!.x + box!.width / 2, y: box!.y + box!.height / 2 };
}

// A point inside the visible part of a corner handle of the window's box.
function cornerPoint(box: Box, corner: string): { x: number; y: number } {
  return {
    x: corner.includes('w') ? box.x + 6 : box.x + box.width - 6,
    y: corner.includes('n') ? box.y + 6 : box.y + box.height - 6,
  };
}

async function press(page: Page, at: { x: number; y: number }, button: 'left' | 'right' = 'left'): Promise<void> {
  await page.mouse.move(at.x, at.y);
  await page.mouse.down({ button });
}

// [viewport width, height, the normal window's box; the label shows the box]
const NORMAL: [number, number, Box][] = [
  [1920, 1080, { x: 370, y: 180, width: 1180, height: 720 }],
  [1280, 800, { x: 50, y: 40, width: 1180, height: 720 }],
  [1000, 700, { x: 6, y: 6, width: 988, height: 688 }],
  [800, 900, { x: 6, y: 90, width: 788, height: 720 }],
  [721, 900, { x: 6, y: 90, width: 709, height: 720 }],
  // From 720 wide down the height is the full viewport less 12, past 720.
  [720, 900, { x: 6, y: 6, width: 708, height: 888 }],
  [700, 900, { x: 6, y: 6, width: 688, height: 888 }],
  // Computed 488 by 388 at 6, 6; the style sheet still draws 430 high.
  [500, 400, { x: 6, y: 6, width: 488, height: 430 }],
];

for (const [w, h, want] of NORMAL) {
  test(`on a ${w} x ${h} viewport the window starts at ${want.width} x ${want.height}, at ${want.x}, ${want.y}`, async ({ page, web }) => {
    await open(page, web.url, w, h);
    await expectWindow(page, want);
    await expect(page.locator('#appLauncher')).toBeHidden();
  });
}

test('Maximize, Normal and a double-click on the title bar switch between the two sizes', async ({ page, web }) => {
  await open(page, web.url, 1280, 800);
  const normal = { x: 50, y: 40, width: 1180, height: 720 };
  const full = { x: 0, y: 0, width: 1280, height: 800 };

  await page.getByRole('button', { name: 'Maximize', exact: true }).click();
  await expect(page.locator('#appWindow')).toHaveClass(/\bmaximized\b/);
  await expectWindow(page, full, 'maximised');
  await page.getByRole('button', { name: 'Normal', exact: true }).click();
  await expectWindow(page, normal, 'normal again');

  const bar = await titlebarPoint(page);
  await page.mouse.dblclick(bar.x, bar.y);
  await expectWindow(page, full, 'double-click maximises');
  await page.locator('#windowTitle').dblclick();
  await expectWindow(page, normal, 'double-click on the title text restores');

  // A double-click on a button is two clicks on it and nothing more: the
  // window does not toggle.
  await page.getByRole('button', { name: 'Maximize', exact: true }).click();
  await page.getByRole('button', { name: 'Maximize', exact: true }).dblclick();
  await expectWindow(page, full, 'double-click on Maximize when maximised');
  await page.getByRole('button', { name: 'Normal', exact: true }).click();
  await page.getByRole('button', { name: 'Normal', exact: true }).dblclick();
  await expectWindow(page, normal, 'double-click on Normal when normal');
});

test('a maximised window follows the viewport and comes back to the normal size of the new viewport', async ({ page, web }) => {
  await open(page, web.url, 1280, 800);
  await page.getByRole('button', { name: 'Maximize', exact: true }).click();
  await page.setViewportSize({ width: 1000, height: 700 });
  await expectWindow(page, { x: 0, y: 0, width: 1000, height: 700 });
  await page.setViewportSize({ width: 1920, height: 1080 });
  await expectWindow(page, { x: 0, y: 0, width: 1920, height: 1080 });
  await page.getByRole('button', { name: 'Normal', exact: true }).click();
  await expectWindow(page, { x: 370, y: 180, width: 1180, height: 720 });
});

test('dragging the title bar moves the window and holds it inside the viewport', async ({ page, web }) => {
  await open(page, web.url, 1280, 800);
  const start = await titlebarPoint(page);
  const size = { width: 1180, height: 720 };
  await press(page, start);
  // [pointer offset from the press, where the window is then]
  const moves: [number, number, number, number][] = [
    [30, 20, 80, 60],
    [-20, -25, 30, 15],
    [500, 500, 100, 80], // held at the right and bottom edges
    [-900, 300, 0, 80], // the pointer far below the title bar still drags
    [-900, -900, 0, 0],
    [10, 5, 60, 45],
  ];
  for (const [dx, dy, x, y] of moves) {
    await page.mouse.move(start.x + dx, start.y + dy);
    await expectWindow(page, { x, y, ...size }, `moved by ${dx}, ${dy}`);
  }
  await page.mouse.up();
  await page.mouse.move(start.x + 200, start.y + 200);
  await expectWindow(page, { x: 60, y: 45, ...size }, 'after the release the pointer moves alone');
});

test('a press on a title-bar button, a right press, or any press on a maximised window starts no drag', async ({ page, web }) => {
  await open(page, web.url, 1280, 800);
  const normal = { x: 50, y: 40, width: 1180, height: 720 };
  const buttonBox = await page.locator('#closeWindowBtn').boundingBox();
  const onButton = { x: buttonBox!.x + 4, y: buttonBox!.y + 4 };
  const cases: [string, { x: number; y: number }, 'left' | 'right'][] = [
    ['the Close button', onButton, 'left'],
    ['the title bar, right button', await titlebarPoint(page), 'right'],
  ];
  for (const [what, at, button] of cases) {
    await press(page, at, button);
    await page.mouse.move(at.x - 40, at.y + 30);
    await page.mouse.up({ button });
    await expectWindow(page, normal, what);
  }
  await expect(page.locator('#appWindow')).toBeVisible();

  await page.getByRole('button', { name: 'Maximize', exact: true }).click();
  const full = { x: 0, y: 0, width: 1280, height: 800 };
  const bar = await titlebarPoint(page);
  for (const [what, at] of [['title bar', bar], ['nw corner', { x: 6, y: 6 }], ['se corner', { x: 1274, y: 794 }]] as const) {
    await press(page, at);
    await page.mouse.move(at.x + 120, at.y + 90);
    await page.mouse.move(at.x - 150, at.y - 110);
    await expect(page.locator('#appWindow'), what).toHaveClass(/\bmaximized\b/);
    await expectWindow(page, full, `maximised, ${what}`);
    await page.mouse.up();
  }
});

// [viewport, corner, pointer offset, the box after the move]
const RESIZES: [[number, number], string, [number, number], Box][] = [
  // Start 1180 x 720 at 370, 180 (right edge 1550, bottom 900).
  [[1920, 1080], 'se', [-100, -50], { x: 370, y: 180, width: 1080, height: 670 }],
  [[1920, 1080], 'ne', [100, -100], { x: 370, y: 80, width: 1280, height: 820 }],
  [[1920, 1080], 'sw', [-100, 100], { x: 270, y: 180, width: 1280, height: 820 }],
  [[1920, 1080], 'nw', [-50, -30], { x: 320, y: 150, width: 1230, height: 750 }],
  // Past the minimum of 520 x 430 the right and bottom edges stay put.
  [[1920, 1080], 'nw', [800, 500], { x: 1030, y: 470, width: 520, height: 430 }],
  [[1920, 1080], 'se', [-900, -600], { x: 370, y: 180, width: 520, height: 430 }],
  // Past the viewport's edge the window is pushed back inside, at most as large as the viewport.
  [[1920, 1080], 'se', [500, 250], { x: 240, y: 110, width: 1680, height: 970 }],
  [[1920, 1080], 'se', [1000, 1000], { x: 0, y: 0, width: 1920, height: 1080 }],
  [[1920, 1080], 'nw', [-500, -300], { x: 0, y: 0, width: 1680, height: 1020 }],
  // 500 x 400: the minimum is 488 x 388, drawn at least 430 high.
  [[500, 400], 'nw', [200, 200], { x: 6, y: 12, width: 488, height: 430 }],
];

for (const [[w, h], corner, [dx, dy], want] of RESIZES) {
  test(`on ${w} x ${h} the "${corner}" corner moved by ${dx}, ${dy} gives ${want.width} x ${want.height} at ${want.x}, ${want.y}`, async ({ page, web }) => {
    await open(page, web.url, w, h);
    const at = cornerPoint(await windowBox(page), corner);
    await press(page, at);
    // Halfway first: every step redraws at once and relabels.
    await page.mouse.move(at.x + dx / 2, at.y + dy / 2);
    await page.mouse.move(at.x + dx, at.y + dy);
    await expectWindow(page, want, 'while held');
    await page.mouse.up();
    await page.mouse.move(at.x, at.y);
    await expectWindow(page, want, 'after the release');
  });
}

test('Close hides the window behind the launcher, and OPEN brings it back centred in the normal size', async ({ page, web }) => {
  await open(page, web.url, 1280, 800);
  const bar = await titlebarPoint(page);
  await press(page, bar);
  await page.mouse.move(bar.x - 40, bar.y - 30);
  await page.mouse.up();
  await expectWindow(page, { x: 10, y: 10, width: 1180, height: 720 }, 'dragged');

  await page.getByRole('button', { name: 'Close', exact: true }).click();
  await expect(page.locator('#appWindow')).toBeHidden();
  await expect(page.locator('#appLauncher')).toBeVisible();
  await expect(page.locator('#appLauncher')).toContainText('Hardware App');
  await page.getByRole('button', { name: 'OPEN', exact: true }).click();
  await expect(page.locator('#appLauncher')).toBeHidden();
  await expectWindow(page, { x: 50, y: 40, width: 1180, height: 720 }, 'reopened');

  // Maximised, closed, and reopened while the viewport changed: the new viewport's normal size.
  await page.getByRole('button', { name: 'Maximize', exact: true }).click();
  await page.getByRole('button', { name: 'Close', exact: true }).click();
  await page.setViewportSize({ width: 1000, height: 700 });
  await expect(page.locator('#appWindow')).toBeHidden();
  await expect(page.locator('#appLauncher')).toBeVisible();
  await page.getByRole('button', { name: 'OPEN', exact: true }).click();
  await expect(page.locator('#appWindow')).not.toHaveClass(/\bmaximized\b/);
  await expectWindow(page, { x: 6, y: 6, width: 988, height: 688 }, 'reopened on 1000 x 700');
});

test('a viewport change keeps a normal window its size and moves it back inside', async ({ page, web }) => {
  await open(page, web.url, 1280, 800);
  const bar = await titlebarPoint(page);
  await press(page, bar);
  await page.mouse.move(bar.x + 50, bar.y + 40);
  await page.mouse.up();
  const size = { width: 1180, height: 720 };
  await expectWindow(page, { x: 100, y: 80, ...size }, 'dragged to the lower right');
  // [viewport, where the window is then]
  const cases: [number, number, number, number][] = [
    [1250, 790, 70, 70],
    [1400, 900, 70, 70], // room enough: it stays
    [1000, 600, 0, 0], // smaller than the window: pinned at the top left, cut off
    [1920, 1080, 0, 0],
  ];
  for (const [w, h, x, y] of cases) {
    await page.setViewportSize({ width: w, height: h });
    await expectWindow(page, { x, y, ...size }, `viewport ${w} x ${h}`);
  }
});
