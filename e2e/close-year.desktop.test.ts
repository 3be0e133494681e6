// Closing a year against a real host: each year's archive is a file of its
// own in the folder `archives` beside state.json, written before the working
// document; an archive that cannot be written leaves the books as they were,
// and the close then runs again to the same end.
import fs from 'node:fs';
import path from 'node:path';
import { test, expect, loaded, startHost } from './fixtures';
import { DAY, books, closeThrough, figures } from './close-year-helpers';

const YEARS = ['books-2024-07_2025-06.json', 'books-2025-07_2026-06.json'];

test('the closed years\' archives are files beside the books; a failed archive write changes nothing and the close runs again', async ({ page }) => {
  test.slow(); // every figure page twice, two closes, each a real save
  const { host, stop } = await startHost((dataDir) => fs.writeFileSync(path.join(dataDir, 'state.json'), JSON.stringify(books())));
  try {
    await page.clock.setFixedTime(DAY);
    await page.goto(host.url);
    await loaded(page);
    const before = await figures(page);
    const stored = host.storedText();
    const folder = path.join(host.dataDir, 'archives');

    // Something else stands where the second year's archive must go: the
    // close fails whole, the first year's archive stays alone and unnamed.
    fs.mkdirSync(path.join(folder, YEARS[1]), { recursive: true });
    await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬', { fails: true });
    await expect(page.locator('#toast')).toHaveClass('toast err');
    expect(host.storedText()).toBe(stored);
    expect(await figures(page)).toEqual(before);

    fs.rmSync(path.join(folder, YEARS[1]), { recursive: true });
    await closeThrough(page, 'জুলাই ২০২৫ — জুন ২০২৬');
    expect(fs.readdirSync(folder).filter((name) => !name.endsWith('.tmp')).sort()).toEqual(YEARS);
    const first = JSON.parse(fs.readFileSync(path.join(folder, YEARS[0]), 'utf8'));
    expect(first.sales.map((s: any) => s.id)).toEqual(['a1']);
    const working = JSON.parse(host.storedText()!);
    expect(working.sales.map((s: any) => s.id)).toEqual(['w1']);
    expect(working.closedYears.map((y: any) => y.archive)).toEqual(YEARS);
    expect(await figures(page)).toEqual(before);
  } finally {
    await stop();
  }
});
