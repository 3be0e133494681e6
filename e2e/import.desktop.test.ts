// An import on the desktop is one save to the host, and the host keeps the
// books it replaces as a timed automatic copy, as a restore does.
import fs from 'node:fs';
import path from 'node:path';
import { test, expect, loaded, memoryState, openMenu, startHost } from './fixtures';
import { smallShop } from './small-shop';

// The host's local date, as it names its copies (it runs in this process's time zone).
function hostDate(): string {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
}

test('an import is saved once, and the books before it are kept as a timed automatic copy', async ({ page }) => {
  const before = JSON.stringify(smallShop());
  // Today's daily copy is there already: an ordinary save would keep none.
  const { host, stop } = await startHost((dir) => {
    fs.writeFileSync(path.join(dir, 'state.json'), before);
    fs.mkdirSync(path.join(dir, 'backups'));
    fs.writeFileSync(path.join(dir, 'backups', `state-${hostDate()}.json`), before);
  });
  try {
    const saves: string[] = [];
    page.on('request', (r) => {
      if (r.method() === 'POST' && new URL(r.url()).pathname === '/api/state') saves.push(r.headers()['x-restore'] ?? '');
    });
    await page.goto(host.url);
    await loaded(page);
    await openMenu(page, 'সেটিংস');
    await page.locator('#importCard').getByRole('button', { name: 'ইমপোর্ট' }).click();
    const rows = Array.from({ length: 300 }, (_, i) => `N-${i + 1},পণ্য ${i + 1},${i + 1},${10 + i},${12 + i}`);
    await page.getByLabel('CSV ফাইল (UTF-8)').setInputFiles({
      name: 'products.csv', mimeType: 'text/csv', buffer: Buffer.from(`\uFEFFকোড,পণ্যের নাম,ইউনিট,ক্রয় দর,বিক্রয় দর\n${rows.join('\n')}\n`),
    });
    await page.getByRole('button', { name: '৩০০টি সারি ইমপোর্ট করুন' }).click();
    await expect(page.locator('#toast')).toHaveText('৩০০টি পণ্য যোগ হয়েছে');

    expect(saves).toEqual(['1']);
    const stored = JSON.parse(host.storedText()!);
    expect(stored.fabrics).toHaveLength(303);
    expect(stored).toEqual(await memoryState(page));
    const timed = fs.readdirSync(path.join(host.dataDir, 'backups')).filter((n) => /^state-\d{4}-\d{2}-\d{2}-\d{6}\.json$/.test(n));
    expect(timed).toHaveLength(1);
    expect(fs.readFileSync(path.join(host.dataDir, 'backups', timed[0]), 'utf8')).toBe(before);
  } finally {
    await stop();
  }
});
