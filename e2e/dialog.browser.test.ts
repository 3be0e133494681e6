// The form dialog and the record operations, in browser mode.
import type { Page } from '@playwright/test';
import {
  test, expect, loaded, openMenu, openProductForm, fillProductForm, memoryState, setMemoryState, readLocalCopy, SAVE_BUTTON,
} from './fixtures';

// Opens the product stock page, whose cards show how many products there
// are, to see redraws.
async function start(page: Page, url: string) {
  await page.goto(url);
  await loaded(page);
  await openMenu(page, 'পণ্য মজুত');
  await expect(products(page)).toHaveCount(5);
}

function products(page: Page) {
  return page.locator('#content .stock-card');
}

test('a form with an empty field is not submitted and changes nothing', async ({ page, web }) => {
  await start(page, web.url);
  await openProductForm(page);
  await page.getByLabel('কোড').fill('EMPTY-1');
  await page.getByLabel('বক্স').fill('2');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.getByLabel('ইউনিট')).toHaveJSProperty('validity.valueMissing', true);
  await expect(page.locator('#modal')).toBeVisible();
  await expect(page.locator('#toast')).toBeHidden();
  expect((await memoryState(page)).fabrics).toHaveLength(5);
  expect(await readLocalCopy(page)).toBeNull();
});

test('a saved form closes, redraws the current page, confirms, and puts the new record first; numbers take fractions and signs', async ({ page, web }) => {
  await start(page, web.url);
  await openProductForm(page);
  await fillProductForm(page, 'FRACTION-1', '2.75', '-3');
  await page.getByLabel('ইউনিট').press('Enter');
  await expect(page.locator('#modal')).toBeHidden();
  await expect(products(page)).toHaveCount(6);
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#toast')).toHaveClass('toast');
  const first = (await memoryState(page)).fabrics[0];
  expect([first.code, first.rolls, first.yards, first.godown]).toEqual(
    ['FRACTION-1', 2.75, -3, 'প্রধান হার্ডওয়্যার দোকান']);
});

test('a refused operation keeps the dialog and its entries and leaves the document as it was', async ({ page, web }) => {
  // [error raised by the operation, message shown]
  const cases: [string | null, string][] = [
    ['স্টকে যথেষ্ট পণ্য নেই', 'স্টকে যথেষ্ট পণ্য নেই'],
    [null, 'সংরক্ষণ হয়নি'],
  ];
  await start(page, web.url);
  const before = await memoryState(page);
  for (const [raised, shown] of cases) {
    await page.evaluate((message) => {
      const w = window as any;
      w.modal('নতুন বিক্রয়', w.field('ইউনিট', 'yards', '', 'number'), () => {
        // Changes first, then refuses: the change must not stay behind.
        w.eval('state').fabrics[0].yards -= 5;
        w.upsert('sales', { id: w.uid('S') });
        throw message === null ? new Error() : new Error(message);
      });
    }, raised);
    await page.getByLabel('ইউনিট').fill('5');
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#toast')).toHaveText(shown);
    await expect(page.locator('#toast')).toHaveClass('toast err');
    await expect(page.locator('#modal')).toBeVisible();
    await expect(page.getByLabel('ইউনিট')).toHaveValue('5');
    await expect(page.getByRole('button', SAVE_BUTTON)).toBeEnabled();
    expect(await memoryState(page)).toEqual(before);
    await page.getByRole('button', { name: 'বাতিল' }).click();
  }
  expect(await readLocalCopy(page)).toBeNull();
});

test('a double click on save while the save is under way saves once', async ({ page, web }) => {
  await start(page, web.url);
  await openProductForm(page, { gate: true });
  await fillProductForm(page, 'ONCE-1', '1', '1');
  await page.getByRole('button', SAVE_BUTTON).dblclick();
  await expect(page.getByRole('button', SAVE_BUTTON)).toBeDisabled();
  await page.getByLabel('ইউনিট').press('Enter');
  await page.evaluate(() => (window as any).openGate());
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  await expect(page.locator('#modal')).toBeHidden();
  const codes = (await memoryState(page)).fabrics.map((f: any) => f.code);
  expect(codes.filter((c: string) => c === 'ONCE-1')).toHaveLength(1);
  expect(JSON.parse((await readLocalCopy(page))!).fabrics).toHaveLength(6);
  // The next dialog starts with its save button live again.
  await openProductForm(page);
  await expect(page.getByRole('button', SAVE_BUTTON)).toBeEnabled();
});

test('closing or cancelling saves nothing, and the form opens again with the stored values', async ({ page, web }) => {
  await start(page, web.url);
  await page.evaluate(() => { (window as any).eval('state').settings.businessName = 'রহিম "বড়" <স্টোর> & সন্স'; });
  const open = () => page.evaluate(() => {
    const w = window as any;
    w.modal('দোকান', w.field('নাম', 'name', w.eval('state').settings.businessName, 'text', 'full'), (data: FormData) => {
      w.eval('state').settings.businessName = data.get('name');
    });
  });
  for (const close of ['বাতিল', '×']) {
    await open();
    await expect(page.locator('#modalTitle')).toHaveText('দোকান');
    await expect(page.getByLabel('নাম')).toHaveValue('রহিম "বড়" <স্টোর> & সন্স');
    await page.getByLabel('নাম').fill('অন্য নাম');
    await page.getByRole('button', { name: close, exact: true }).click();
    await expect(page.locator('#modal')).toBeHidden();
    await expect(page.locator('#toast')).toBeHidden();
  }
  await open();
  await expect(page.getByLabel('নাম')).toHaveValue('রহিম "বড়" <স্টোর> & সন্স');
  expect(await readLocalCopy(page)).toBeNull();
});

test('a list submits exactly the chosen text, and the first entry when the stored value is not among them', async ({ page, web }) => {
  await start(page, web.url);
  const options = ['প্রধান  দোকান ', 'গুদাম & <২>', 'তৃতীয়'];
  // [stored value, entry shown and submitted]
  const cases: [string, string][] = [
    ['গুদাম & <২>', 'গুদাম & <২>'],
    ['বন্ধ হয়ে যাওয়া গুদাম', 'প্রধান  দোকান '],
  ];
  for (const [stored, want] of cases) {
    await page.evaluate(([opts, value]) => {
      const w = window as any;
      w.modal('গুদাম', w.selectField('গুদাম', 'godown', opts, value), (data: FormData) => {
        w.submitted = data.get('godown');
      });
    }, [options, stored] as const);
    await expect(page.locator('#modalBody option')).toHaveText(options.map((o) => o.trim().replace(/\s+/g, ' ')));
    await page.getByRole('button', SAVE_BUTTON).click();
    await expect(page.locator('#modal')).toBeHidden();
    expect(await page.evaluate(() => (window as any).submitted), stored).toBe(want);
  }
  // An empty list submits nothing.
  await page.evaluate(() => {
    const w = window as any;
    w.modal('গুদাম', w.selectField('গুদাম', 'godown', [], ''), (data: FormData) => { w.submitted = data.get('godown'); });
  });
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#modal')).toBeHidden();
  expect(await page.evaluate(() => (window as any).submitted)).toBeNull();
});

test('upsert replaces a record in its place or puts a new one first', async ({ page, web }) => {
  await start(page, web.url);
  const ids = await page.evaluate(() => {
    const w = window as any;
    w.upsert('expenses', { id: 'e2', title: 'বদলানো' });
    w.upsert('expenses', { id: 'E-new', title: 'নতুন' });
    return w.eval('state').expenses.map((e: any) => `${e.id}:${e.title}`);
  });
  expect(ids).toEqual(['E-new:নতুন', 'e1:ঢাকা থেকে মালামাল আনার পরিবহন খরচ', 'e2:বদলানো', 'e3:সেপ্টেম্বর ভাড়া']);
});

test('delete asks first, then removes every record with the id, saves, redraws and confirms', async ({ page, web }) => {
  await start(page, web.url);
  const doc = await memoryState(page);
  // The paint without stock (no record names it), listed twice with one id.
  Object.assign(doc.fabrics[2], { rolls: 0, yards: 0 });
  doc.fabrics.push({ ...doc.fabrics[2] });
  await setMemoryState(page, doc);

  page.once('dialog', (d) => {
    expect(d.message()).toBe('ইমালশন পেইন্ট ১৮ লিটার (ColorCoat) — মুছবেন?');
    void d.dismiss();
  });
  await page.evaluate(() => (window as any).del('fabrics', 'f3'));
  expect((await memoryState(page)).fabrics).toHaveLength(6);
  await expect(page.locator('#toast')).toBeHidden();

  page.once('dialog', (d) => void d.accept());
  await page.evaluate(() => (window as any).del('fabrics', 'f3'));
  await expect(page.locator('#toast')).toHaveText('মুছে ফেলা হয়েছে');
  await expect(products(page)).toHaveCount(4);
  expect((await memoryState(page)).fabrics.map((f: any) => f.id)).toEqual(['f1', 'f2', 'f4', 'f5']);
  expect(JSON.parse((await readLocalCopy(page))!).fabrics).toHaveLength(4);
});
