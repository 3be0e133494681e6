// People at the counter, browser mode: nothing changes until the owner has a
// PIN; then a turn starts with a PIN, a salesman sees no profit and cannot
// delete, the owner's PIN is asked on the spot, the counter locks when idle,
// five wrong PINs hold further tries for a minute, and the activity list
// tells who changed what.
import type { Page } from '@playwright/test';
import { test, expect, openApp, openMenu, readDatabase } from './fixtures';
import { fill, save } from './trade-helpers';
import { cardByHeading, statCards } from './books-helpers';
import { smallShop, choice, label, answerQuestions, JAMAL, PIPE } from './small-shop';
import { OWNER, SALESMAN, peopleOf, pinPad, signIn, typePin } from './people-helpers';

const DAY = new Date('2026-09-22T06:00:00Z');

// A small shop with a sale of ten pipes to Jamal and two expenses.
function shopInUse(change: (doc: any) => void = () => {}): any {
  return smallShop((doc) => {
    doc.sales = [{
      id: 'S-pipe', invoice: 'INV-2026-101', date: '2026-09-10', customerId: JAMAL.id, customer: JAMAL.name,
      fabricId: PIPE.id, fabric: label(PIPE), yards: 10, rate: 320, total: 3200, paid: 3200, due: 0,
    }];
    doc.fabrics[0].yards = 190;
    doc.customers[0].totalBuy = 3200;
    doc.expenses = [
      { id: 'e-van', date: '2026-09-05', category: 'পরিবহন', title: 'ভ্যান ভাড়া', amount: 150, note: '' },
      { id: 'e-tea', date: '2026-09-06', category: 'অন্যান্য', title: 'চা-নাস্তা', amount: 50, note: '' },
    ];
    change(doc);
  });
}

function withPeople(doc: any): any {
  doc.people = peopleOf(OWNER, SALESMAN);
  doc.settings.staffExpenseLimit = 500;
  return doc;
}

async function openDialogButton(page: Page, quick: string): Promise<void> {
  await page.locator('.qgrid').getByRole('button', { name: quick }).click();
}

test('with no owner PIN nothing changes: no pad, nobody on duty, no stamps; the owner\'s PIN then puts people in force', async ({ page, web }) => {
  const doc = shopInUse();
  await openApp(page, web.url, { doc, day: DAY, menu: 'খরচ হিসাব' });
  await expect(pinPad(page)).toHaveCount(0);
  await expect(page.locator('#dutyBar')).toBeHidden();
  await expect(page.locator('#content').getByRole('button', { name: 'মুছুন' })).toHaveCount(2);
  await page.getByRole('button', { name: '+ খরচ যোগ' }).click();
  await fill(page, [['বিবরণ', 'দোকান ঝাড়ু'], ['পরিমাণ', '80']]);
  await save(page);
  let stored = await readDatabase(page);
  expect(stored.expenses[0]).toEqual({
    id: stored.expenses[0].id, date: '2026-09-22', category: 'পরিবহন', title: 'দোকান ঝাড়ু', amount: 80, note: '',
  });
  expect(stored.activity).toEqual([]);
  expect(stored.people).toEqual([]);
  expect({ ...stored, expenses: doc.expenses }).toEqual(doc);

  await openMenu(page, 'সেটিংস');
  const card = page.locator('#peopleCard');
  await expect(card).toContainText('খাতা এনক্রিপ্ট করা হয় না');
  await card.getByRole('button', { name: 'মালিকের পিন ঠিক করুন' }).click();
  await fill(page, [['মালিকের নাম', OWNER.name], ['পিন (৪ থেকে ৬ অঙ্ক)', '4321'], ['আবার পিন', '4312']]);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('দুবার লেখা পিন মেলেনি');
  expect((await readDatabase(page)).people).toEqual([]);
  await fill(page, [['আবার পিন', '4321']]);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('মালিকের পিন ঠিক হয়েছে');
  await expect(page.locator('#dutyName')).toHaveText(`দায়িত্বে: ${OWNER.name} (মালিক)`);

  const text = JSON.stringify(await readDatabase(page));
  expect(text).not.toContain('4321');
  stored = JSON.parse(text);
  const [owner] = stored.people;
  expect(owner).toMatchObject({ name: OWNER.name, role: 'owner', pin: { algorithm: 'PBKDF2-SHA-256' } });
  expect(owner.pin.iterations).toBeGreaterThanOrEqual(100000);
  expect(owner.pin.salt).toMatch(/^[0-9a-f]{32}$/);
  expect(owner.pin.hash).toMatch(/^[0-9a-f]{64}$/);
  expect(stored.activity).toMatchObject([{ kind: 'add', list: 'people', by: owner.id, byName: OWNER.name, date: '2026-09-22' }]);

  // A reload asks whose turn it is; the page stays hidden until then.
  await page.reload();
  await expect(pinPad(page)).toBeVisible();
  await expect(page.locator('#appWindow')).toBeHidden();
  await signIn(page, { name: OWNER.name, pinText: '4321' });
  await expect(page.locator('#appWindow')).toBeVisible();
});

test('a salesman\'s turn: no profit, cost, deleting or settings; an earlier day is refused; a rate below the buy rate asks the owner\'s PIN on the spot', async ({ page, web }) => {
  test.slow(); // several pages and two saves
  const doc = withPeople(shopInUse());
  await openApp(page, web.url, { doc, day: DAY });
  await signIn(page, SALESMAN);
  await expect(page.locator('#dutyName')).toHaveText(`দায়িত্বে: ${SALESMAN.name} (বিক্রয়কর্মী)`);

  const labels = (await statCards(page.locator('#content'))).map(([l]) => l);
  expect(labels).toContain('মোট বিক্রয়');
  await expect(page.locator('#content .stat').filter({ hasText: 'আনুমানিক মার্জিন' })).toBeHidden();
  await expect(page.locator('#sidebar').getByRole('button', { name: 'সেটিংস' })).toBeHidden();
  await expect(page.getByRole('button', { name: 'ব্যাকআপ' })).toBeHidden();
  await openMenu(page, 'রিপোর্ট');
  await expect(cardByHeading(page, 'বিক্রয় সারাংশ')).toBeVisible();
  await expect(cardByHeading(page, 'ব্যবসার অবস্থা')).toBeHidden();
  await expect(page.locator('#profitReports')).toBeHidden();
  await openMenu(page, 'খরচ হিসাব');
  await expect(page.locator('#content').getByRole('button', { name: 'সম্পাদনা' }).first()).toBeVisible();
  await expect(page.locator('#content').getByRole('button', { name: 'মুছুন' })).toHaveCount(0);
  await openMenu(page, 'পণ্য মজুত');
  await expect(page.locator('#content').getByText(/ক্রয় ২৮৫/)).toBeHidden();

  // Yesterday's sale is refused outright.
  await openDialogButton(page, '+ বিক্রয়');
  await fill(page, [['পণ্য', choice(PIPE)], ['ইউনিট', '1'], ['দর/ইউনিট', '320'], ['তারিখ', '2026-09-21']]);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('বিক্রয়কর্মী এটি করতে পারেন না: আজকের আগের তারিখে হিসাব');
  expect((await readDatabase(page)).sales).toHaveLength(1);

  // Below the buy rate (285): the owner's PIN, tapped on the pad; cancelled first.
  await fill(page, [['দর/ইউনিট', '280'], ['তারিখ', '2026-09-22']]);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  const ask = page.getByRole('dialog', { name: 'মালিকের অনুমতি' });
  await expect(ask).toContainText('এই কাজে মালিকের পিন লাগবে: ক্রয়মূল্যের নিচে বিক্রয়');
  await ask.getByRole('button', { name: 'বাতিল' }).click();
  await expect(page.locator('#toast')).toHaveText('মালিকের পিন ছাড়া এটি করা যায় না: ক্রয়মূল্যের নিচে বিক্রয়');
  expect((await readDatabase(page)).sales).toHaveLength(1);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(ask).toBeVisible();
  for (const digit of '4321') await ask.getByRole('button', { name: digit.replace(/\d/g, (d) => '০১২৩৪৫৬৭৮৯'[Number(d)]), exact: true }).click();
  await ask.getByRole('button', { name: 'ঢুকুন' }).click();
  await expect(ask).toBeHidden();
  await expect(page.locator('#modal')).toBeHidden();
  const stored = await readDatabase(page);
  expect(stored.sales[0]).toMatchObject({ fabricId: PIPE.id, rate: 280, madeBy: SALESMAN.id });
  expect(stored.activity[0]).toMatchObject({ kind: 'add', list: 'sales', by: SALESMAN.id, byName: SALESMAN.name, approvedBy: OWNER.id });
});

test('the counter locks after the idle time, and "বদলান" hands it to another person', async ({ page, web }) => {
  await page.clock.install({ time: DAY });
  const doc = withPeople(shopInUse((d) => { d.settings.idleMinutes = 10; }));
  await openApp(page, web.url, { doc });
  await signIn(page, OWNER);
  await page.clock.fastForward('09:30');
  await expect(pinPad(page)).toHaveCount(0);
  await page.clock.fastForward('00:40');
  await expect(pinPad(page)).toBeVisible();
  await expect(page.locator('#appWindow')).toBeHidden();
  await signIn(page, OWNER);
  // Work at the counter keeps it open.
  for (let i = 0; i < 3; i++) {
    await page.clock.fastForward('05:00');
    await page.locator('#sidebar').getByRole('button', { name: 'ড্যাশবোর্ড' }).click();
  }
  await expect(pinPad(page)).toHaveCount(0);
  await page.getByRole('button', { name: 'বদলান' }).click();
  await signIn(page, SALESMAN);
  await expect(page.locator('#dutyName')).toContainText('বিক্রয়কর্মী');
});

test('five wrong PINs in a row hold further tries for a minute, across a reload', async ({ page, web }) => {
  await page.clock.install({ time: DAY });
  await openApp(page, web.url, { doc: withPeople(shopInUse()) });
  const pad = pinPad(page);
  for (let wrong = 1; wrong <= 4; wrong++) {
    await typePin(page, pad, SALESMAN.name, '000000');
    await expect(pad.getByRole('alert')).toHaveText(`ভুল পিন। আর ${'০১২৩৪৫'[5 - wrong]}বার ভুল হলে এক মিনিট অপেক্ষা করতে হবে।`);
  }
  await typePin(page, pad, SALESMAN.name, '000001');
  await expect(pad.getByRole('alert')).toHaveText('পরপর ৫বার ভুল পিন। আর ৬০ সেকেন্ড পরে আবার চেষ্টা করুন।');
  await expect(pad.getByRole('button', { name: 'ঢুকুন' })).toBeDisabled();
  await page.clock.fastForward('00:20');
  await expect(pad.getByRole('alert')).toHaveText('পরপর ৫বার ভুল পিন। আর ৪০ সেকেন্ড পরে আবার চেষ্টা করুন।');

  await page.reload();
  await expect(pad.getByRole('alert')).toContainText('পরপর ৫বার ভুল পিন।');
  await expect(pad.getByLabel('পিন', { exact: true })).toBeDisabled();
  await page.clock.fastForward('00:41');
  await expect(pad.getByRole('alert')).toHaveText('');
  await signIn(page, SALESMAN);
});

test('the activity list shows an edit with its values before and after, a deletion with the record, and a return, newest first', async ({ page, web }) => {
  test.slow(); // three saves and the list
  await openApp(page, web.url, { doc: withPeople(shopInUse()), day: DAY });
  await signIn(page, OWNER);
  await openMenu(page, 'খরচ হিসাব');
  await page.locator('#content tbody tr').filter({ hasText: 'ভ্যান ভাড়া' }).getByRole('button', { name: 'সম্পাদনা' }).click();
  await fill(page, [['পরিমাণ', '175']]);
  await save(page);
  answerQuestions(page, () => true);
  await page.locator('#content tbody tr').filter({ hasText: 'চা-নাস্তা' }).getByRole('button', { name: 'মুছুন' }).click();
  await expect(page.locator('#content tbody tr').filter({ hasText: 'চা-নাস্তা' })).toHaveCount(0);
  await openMenu(page, 'বিক্রয় হিসাব');
  await page.locator('#content tbody tr').filter({ hasText: 'INV-2026-101' }).getByRole('button', { name: 'ফেরত/বাতিল' }).click();
  await fill(page, [['ফেরত ইউনিট', '2'], ['কারণ', 'ফাটা পাইপ']]);
  await save(page);

  const stored = await readDatabase(page);
  expect(stored.expenses[0]).toMatchObject({ id: 'e-van', amount: 175, changedBy: OWNER.id });
  // The return paid Jamal back what he had paid for the two pipes: its refund is an entry of its own.
  expect(stored.activity.map((e: any) => [e.kind, e.list])).toEqual(
    [['return', 'returns'], ['add', 'payments'], ['delete', 'expenses'], ['edit', 'expenses']]);
  expect(stored.activity[3]).toMatchObject({ before: { amount: 150 }, after: { amount: 175 }, by: OWNER.id, date: '2026-09-22' });
  expect(stored.activity[2].record).toEqual(shopInUse().expenses[1]);

  await openMenu(page, 'সেটিংস');
  await page.getByRole('button', { name: 'কার্যকলাপের তালিকা' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('কার্যকলাপ');
  const rows = page.locator('#content tbody tr');
  await expect(rows).toHaveCount(4);
  await expect(rows.nth(0)).toContainText('ফেরত');
  await expect(rows.nth(2)).toContainText('মুছে ফেলা');
  await expect(rows.nth(2)).toContainText('চা-নাস্তা');
  await expect(rows.nth(3)).toContainText('সম্পাদনা');
  await expect(rows.nth(3).locator('del')).toHaveText('১৫০');
  await expect(rows.nth(3).locator('ins')).toHaveText('১৭৫');
  await page.getByRole('combobox', { name: 'ধরন', exact: true }).selectOption({ label: 'মুছে ফেলা' });
  await expect(rows).toHaveCount(1);
  await page.getByRole('combobox', { name: 'ধরন', exact: true }).selectOption({ label: 'সব ধরন' });
  await page.getByLabel('খুঁজুন').fill('ভ্যান');
  await expect(rows).toHaveCount(1);
  await expect(rows.nth(0)).toContainText(OWNER.name);
});

test('an older document loads with every figure unchanged, with people in force or not', async ({ page, web }) => {
  // Stored before people existed: no people, no activity.
  const older = shopInUse((d) => {
    delete d.people;
    delete d.activity;
  });
  await openApp(page, web.url, { doc: older, day: DAY });
  const figures = async () => {
    await openMenu(page, 'ড্যাশবোর্ড');
    const cards = await statCards(page.locator('#content'));
    await openMenu(page, 'রিপোর্ট');
    return [cards, await page.locator('#content .card').first().innerText()];
  };
  const before = await figures();
  expect(await readDatabase(page)).toEqual(older);
  await openApp(page, web.url, { doc: withPeople(shopInUse()), day: DAY });
  await signIn(page, OWNER);
  expect(await figures()).toEqual(before);
});
