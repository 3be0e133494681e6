// The dashboard, the reports page and the sales CSV, in browser mode.
import type { Page } from '@playwright/test';
import { test, expect, openMenu, SAVE_BUTTON } from './fixtures';
import {
  openBooks, openWithSample, reportLines, statCards, statBars, cardByHeading, colorOf, downloaded,
  SALE_DAY, OTHER_DAY, RED,
} from './books-helpers';

async function dashboardCards(page: Page) {
  return statCards(page.locator('#content'));
}

async function dashboardLists(page: Page) {
  return {
    stores: await reportLines(cardByHeading(page, 'শাখা/গুদাম অনুযায়ী স্টক')),
    alerts: await cardByHeading(page, 'স্টক সতর্কতা').locator('.notice, .empty').allInnerTexts(),
  };
}

async function reportCards(page: Page) {
  const out: Record<string, string[][]> = {};
  for (const heading of ['বিক্রয় সারাংশ', 'ক্রয় সারাংশ', 'ব্যবসার অবস্থা', 'পণ্য অনুযায়ী বিক্রয়', 'খরচ বিশ্লেষণ']) {
    out[heading] = await reportLines(cardByHeading(page, heading));
  }
  return out;
}

test('the dashboard shows the sample shop\'s figures, with today\'s sales only on the day the sales carry', async ({ page, web }) => {
  // [day, today's sales card]
  const cases: [Date, string[]][] = [
    [OTHER_DAY, ['আজকের বিক্রয়', '০ ৳', '0টি চালান']],
    [SALE_DAY, ['আজকের বিক্রয়', '২৭,২০০ ৳', '2টি চালান']],
  ];
  for (const [day, todays] of cases) {
    await openBooks(page, web.url, undefined, day);
    expect(await dashboardCards(page)).toEqual([
      todays,
      ['মোট শাখা/গুদাম', '২ টি', '2টি চালু'],
      ['মোট পণ্য', '৭১২ ইউনিট', '৪৮ বক্স'],
      ['পার্টির বাকি', '৪০,৫০০ ৳', '2 জন'],
      ['মোট বিক্রয়', '২৭,২০০ ৳', 'সব চালান'],
      ['মোট ক্রয়', '৬৫,০০০ ৳', 'সব ক্রয়'],
      ['আনুমানিক মার্জিন', '-৮৩,৩০০ ৳', 'মোট বিক্রয় − মোট ক্রয় − মোট খরচ (লাভ নয়)'],
      ['সাপ্লায়ার বাকি', '৫২,০০০ ৳', '1 জন'],
    ]);
  }
  expect(await statBars(page)).toEqual([
    'var(--gold)', 'var(--purple)', 'var(--pink)', 'var(--gold)', 'var(--purple)', 'var(--pink)', 'var(--green)', 'var(--gold)',
  ]);
  expect(await dashboardLists(page)).toEqual({
    stores: [['প্রধান হার্ডওয়্যার দোকান', '৪৭২ ইউনিট'], ['নির্মাণসামগ্রী গুদাম', '২৪০ ইউনিট']],
    alerts: ['⚠️ স্টিল স্ক্রু ২ ইঞ্চি (FixRight) — ৪ বক্স'],
  });
  await expect(page.locator('#pageActions button')).toHaveText(['+ বিক্রয়', '+ ক্রয়']);
  await expect(page.locator('#pageActions button.primary')).toHaveAttribute('data-act', 'sale');
  await expect(page.locator('#pageActions button.secondary')).toHaveAttribute('data-act', 'purchase');
});

test('the reports page shows the sample shop\'s summaries, sales per product and expenses per category', async ({ page, web }) => {
  await openBooks(page, web.url);
  await openMenu(page, 'রিপোর্ট');
  await expect(page.locator('#pageActions button')).toHaveText(['পিডিএফ/প্রিন্ট', 'CSV এক্সপোর্ট', 'ক্যাশ বই', 'অ্যাকাউন্টের হিসাব', 'চেক']);
  expect(await reportCards(page)).toEqual({
    'বিক্রয় সারাংশ': [['মোট বিক্রয়', '২৭,২০০ ৳'], ['আদায়', '২২,৮০০ ৳'], ['পার্টির বাকি', '৪০,৫০০ ৳']],
    'ক্রয় সারাংশ': [['মোট ক্রয়', '৬৫,০০০ ৳'], ['পরিশোধ', '১৩,০০০ ৳'], ['সাপ্লায়ার বাকি', '৫২,০০০ ৳']],
    'ব্যবসার অবস্থা': [['স্টক মূল্য', '৪,৩১,০০০ ৳'], ['খরচ', '৪৫,৫০০ ৳'], ['নগদ মার্জিন', '-৮৩,৩০০ ৳']],
    'পণ্য অনুযায়ী বিক্রয়': [
      ['ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)', '১৪,৪০০ ৳'], ['ইউপিভিসি পাইপ ১ ইঞ্চি (AquaLine)', '১২,৮০০ ৳'],
      ['ইমালশন পেইন্ট ১৮ লিটার (ColorCoat)', '০ ৳'], ['ব্রাস প্যাডলক ৬০ মিমি (GuardLock)', '০ ৳'],
      ['স্টিল স্ক্রু ২ ইঞ্চি (FixRight)', '০ ৳'],
    ],
    'খরচ বিশ্লেষণ': [['পরিবহন', '৮,৫০০ ৳'], ['কর্মচারী', '১২,০০০ ৳'], ['দোকান ভাড়া', '২৫,০০০ ৳']],
  });
  const business = cardByHeading(page, 'ব্যবসার অবস্থা').locator('.reportline b');
  expect(await colorOf(business.nth(1))).toBe(RED);
  // The margin is below zero.
  expect(await colorOf(business.nth(2))).toBe(RED);
});

test('figures of a small shop: exact dates, dues below zero, the stock limit, stores by exact name, sales of a deleted product, fields that are no numbers', async ({ page, web }) => {
  const doc = {
    settings: { lowStock: 3 },
    godowns: [
      { id: 'a', name: 'দোকান', status: 'চালু' },
      { id: 'b', name: 'গুদাম <১>', status: 'সাময়িক বন্ধ' },
      { id: 'c', name: 'দোকান', status: 'বন্ধ' },
    ],
    fabrics: [
      { id: 'p1', name: 'হাতুড়ি', color: 'Stanley', godown: 'দোকান', rolls: 3, yards: 30, buyRate: 100 },
      { id: 'p2', name: 'করাত', color: 'Bosch', godown: 'দোকান', rolls: 4, yards: 12.5, buyRate: 'দাম নেই' },
      { id: 'p3', name: 'রেঞ্চ', color: '<Tata>', godown: 'গুদাম <১>', rolls: -1, yards: 7 },
      { id: 'p4', name: 'তার', color: 'RFL', godown: 'পুরনো গুদাম', rolls: 10, yards: 100 },
    ],
    customers: [{ id: 'k1', due: 500 }, { id: 'k2', due: -200 }, { id: 'k3', due: 0 }, { id: 'k4' }],
    suppliers: [{ id: 's1', due: 'অনেক' }, { id: 's2', due: 10 }],
    purchases: [{ id: 'u1', total: 2000, paid: '500' }],
    sales: [
      { id: 'x1', date: '2026-09-22', fabricId: 'p1', total: 1000, paid: 400 },
      { id: 'x2', date: '2026-09-22 ', fabricId: 'p1', total: 50 },
      { id: 'x3', date: '2026-9-22', fabricId: 'মুছে ফেলা', total: 300, paid: 300 },
    ],
    expenses: [{ id: 'e1', category: 'বিদ্যুৎ', amount: 100 }],
  };
  await openBooks(page, web.url, doc, OTHER_DAY);
  expect(await dashboardCards(page)).toEqual([
    ['আজকের বিক্রয়', '১,০০০ ৳', '1টি চালান'],
    ['মোট শাখা/গুদাম', '৩ টি', '1টি চালু'],
    ['মোট পণ্য', '১৪৯.৫ ইউনিট', '১৬ বক্স'],
    ['পার্টির বাকি', '৩০০ ৳', '1 জন'],
    ['মোট বিক্রয়', '১,৩৫০ ৳', 'সব চালান'],
    ['মোট ক্রয়', '২,০০০ ৳', 'সব ক্রয়'],
    ['আনুমানিক মার্জিন', '-৭৫০ ৳', 'মোট বিক্রয় − মোট ক্রয় − মোট খরচ (লাভ নয়)'],
    ['সাপ্লায়ার বাকি', '১০ ৳', '1 জন'],
  ]);
  expect(await dashboardLists(page)).toEqual({
    stores: [['দোকান', '৪২.৫ ইউনিট'], ['গুদাম <১>', '৭ ইউনিট'], ['দোকান', '৪২.৫ ইউনিট']],
    alerts: ['⚠️ হাতুড়ি (Stanley) — ৩ বক্স', '⚠️ রেঞ্চ (<Tata>) — -১ বক্স'],
  });
  await openMenu(page, 'রিপোর্ট');
  expect(await reportCards(page)).toEqual({
    'বিক্রয় সারাংশ': [['মোট বিক্রয়', '১,৩৫০ ৳'], ['আদায়', '৭০০ ৳'], ['পার্টির বাকি', '৩০০ ৳']],
    'ক্রয় সারাংশ': [['মোট ক্রয়', '২,০০০ ৳'], ['পরিশোধ', '৫০০ ৳'], ['সাপ্লায়ার বাকি', '১০ ৳']],
    'ব্যবসার অবস্থা': [['স্টক মূল্য', '৩,০০০ ৳'], ['খরচ', '১০০ ৳'], ['নগদ মার্জিন', '-৭৫০ ৳']],
    'পণ্য অনুযায়ী বিক্রয়': [['হাতুড়ি (Stanley)', '১,০৫০ ৳'], ['করাত (Bosch)', '০ ৳'], ['রেঞ্চ (<Tata>)', '০ ৳'], ['তার (RFL)', '০ ৳']],
    'খরচ বিশ্লেষণ': [['বিদ্যুৎ', '১০০ ৳']],
  });
});

test('the dashboard buttons open the sale and purchase forms, and a sale recorded there shows at once among today\'s sales and the dues', async ({ page, web }) => {
  await openBooks(page, web.url);
  await page.locator('#pageActions').getByRole('button', { name: '+ ক্রয়' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('নতুন ক্রয়');
  await page.getByRole('button', { name: 'বাতিল' }).click();

  await page.locator('#pageActions').getByRole('button', { name: '+ বিক্রয়' }).click();
  await expect(page.locator('#modalTitle')).toHaveText('নতুন বিক্রয়');
  await page.getByLabel('ইউনিট', { exact: true }).fill('2');
  await page.getByLabel('নগদ/পরিশোধ').fill('1000');
  await page.getByRole('button', SAVE_BUTTON).click();
  await expect(page.locator('#toast')).toHaveText('তথ্য সংরক্ষণ হয়েছে');
  const cards = await dashboardCards(page);
  expect(cards[0]).toEqual(['আজকের বিক্রয়', '১৪,৪০০ ৳', '1টি চালান']);
  expect(cards[3]).toEqual(['পার্টির বাকি', '৫৩,৯০০ ৳', '2 জন']);
  expect(cards[4]).toEqual(['মোট বিক্রয়', '৪১,৬০০ ৳', 'সব চালান']);
});

test('without products no stock is low, and the alert card says so', async ({ page, web }) => {
  await openBooks(page, web.url, { settings: { lowStock: 5 }, godowns: [{ id: 'a', name: 'খালি', status: 'চালু' }] });
  expect(await dashboardLists(page)).toEqual({ stores: [['খালি', '০ ইউনিট']], alerts: ['কোন Low Stock নেই'] });
});

const HEADER = '"Invoice","Date","Customer","Product","Quantity","Rate","Total","Paid","Due"';

test('the sales CSV is UTF-8 with a byte-order mark, every value quoted with quotes doubled, plain numbers, line feeds and no final line end', async ({ page, web }) => {
  await openWithSample(page, web.url, (doc) => {
    doc.sales = [
      {
        id: 'S-1', invoice: 'INV-2026-101', date: '2026-09-22', customerId: 'c1', customer: 'রহিম, "বড়" ভাই',
        fabricId: 'f5', fabric: 'স্ক্রু, ২" (FixRight)', yards: 2.5, rate: 0.1, total: 0.25, paid: 0, due: 0.25,
      },
      {
        id: 'S-2', invoice: 'INV-2026-100', date: '2026-09-21', customerId: 'c3', customer: 'নিউ হোম বিল্ডার্স',
        fabricId: 'f2', fabric: 'পাইপ (AquaLine)', yards: 1e21, rate: 1.5e-7, total: 123456789.125, paid: -3, due: 0.1 + 0.2,
      },
      // A record from a restored file that lacks fields.
      { id: 'S-3', invoice: 'INV-OLD', date: '2026-01-01', customer: 'পুরনো', yards: -1.2345e22, rate: 1.2345e-9 },
    ];
  });
  await openMenu(page, 'রিপোর্ট');
  const file = await downloaded(page, () => page.locator('#csvBtn').click());
  expect(file.name).toBe('hardware-shop-sales.csv');
  const want = '\uFEFF' + [
    HEADER,
    '"INV-2026-101","2026-09-22","রহিম, ""বড়"" ভাই","স্ক্রু, ২"" (FixRight)","2.5","0.1","0.25","0","0.25"',
    '"INV-2026-100","2026-09-21","নিউ হোম বিল্ডার্স","পাইপ (AquaLine)","1000000000000000000000","0.00000015","123456789.125","-3","0.30000000000000004"',
    '"INV-OLD","2026-01-01","পুরনো","","-12345000000000000000000","0.0000000012345","","",""',
  ].join('\n');
  expect(file.bytes.subarray(0, 3)).toEqual(Buffer.from([0xef, 0xbb, 0xbf]));
  expect(file.bytes.toString('utf8')).toBe(want);
  expect(file.bytes).toEqual(Buffer.from(want, 'utf8'));
  // The export shows no message.
  await expect(page.locator('#toast')).toBeHidden();
});

test('with no sales the CSV holds the byte-order mark and the header row alone', async ({ page, web }) => {
  await openBooks(page, web.url, { settings: {}, sales: [] });
  await openMenu(page, 'রিপোর্ট');
  const file = await downloaded(page, () => page.locator('#csvBtn').click());
  expect(file.bytes).toEqual(Buffer.from(`\uFEFF${HEADER}`, 'utf8'));
});
