// The frame around the pages: menu, titles, language, status panels, widths
// and print.
import { test, expect, loaded, openApp, openMenu, sampleDoc } from './fixtures';

const MENU: [string, string, string][] = [
  ['dashboard', 'ড্যাশবোর্ড', 'Dashboard'],
  ['godowns', 'শাখা ও গুদাম', 'Branches & Stores'],
  ['fabrics', 'পণ্য মজুত', 'Product Stock'],
  ['purchases', 'ক্রয় হিসাব', 'Purchases'],
  ['sales', 'বিক্রয় হিসাব', 'Sales'],
  ['customers', 'গ্রাহক/ক্রেতা', 'Customers'],
  ['suppliers', 'সাপ্লায়ার', 'Suppliers'],
  ['payments', 'বাকি আদায়/পরিশোধ', 'Payments'],
  ['expenses', 'খরচ হিসাব', 'Expenses'],
  ['reports', 'রিপোর্ট', 'Reports'],
  ['settings', 'সেটিংস', 'Settings'],
];

test('the menu lists every page in order and each opens with its title', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await expect(page.locator('#sidebar .navbtn > span:last-child')).toHaveText(MENU.map(([, bn]) => bn));
  await expect(page.locator('#sidebar .navbtn > span:first-child')).toHaveText(
    ['⌂', '▦', '🔨', '⇣', '৳', '♙', '♟', '✓', '▥', '◫', '⚙']);
  await expect(page.locator('#sidebar .navbtn.active')).toHaveText(/ড্যাশবোর্ড$/);
  await expect(page.locator('#sidebar .side-note')).toContainText('🔒 Local Data Only');
  for (const [id, bn] of MENU.slice().reverse()) {
    await page.locator('#sidebar').getByRole('button', { name: bn, exact: true }).click();
    await expect(page.locator('#sidebar .navbtn.active > span:last-child'), id).toHaveText(bn);
    await expect(page.locator('#sidebar .navbtn.active')).toHaveAttribute('data-page', id);
    await expect(page.locator('#pageTitle')).toHaveText(bn);
    await expect(page.locator('#windowTitle')).toHaveText(`ভেস্কো হিসাব — ${bn}`);
  }
});

test('English switches the menu and titles only, and a reload returns to Bengali', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await page.getByRole('button', { name: 'English' }).click();
  await expect(page.locator('#sidebar .navbtn > span:last-child')).toHaveText(MENU.map(([, , en]) => en));
  await expect(page.locator('#pageTitle')).toHaveText('Dashboard');
  await expect(page.locator('#windowTitle')).toHaveText('ভেস্কো হিসাব — Dashboard');
  await expect(page.locator('#enBtn')).toHaveClass('tinybtn active');
  await expect(page.locator('#bnBtn')).toHaveClass('tinybtn');
  await expect(page.locator('#rightSummary')).toContainText('মোট বিক্রয়');

  await page.getByRole('button', { name: 'Sales', exact: true }).click();
  await expect(page.locator('#windowTitle')).toHaveText('ভেস্কো হিসাব — Sales');
  await page.getByRole('button', { name: 'বাংলা' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('বিক্রয় হিসাব');
  await expect(page.locator('#sidebar .navbtn.active > span:last-child')).toHaveText('বিক্রয় হিসাব');
  await expect(page.locator('#bnBtn')).toHaveClass('tinybtn active');

  await page.getByRole('button', { name: 'English' }).click();
  await page.reload();
  await loaded(page);
  await expect(page.locator('#pageTitle')).toHaveText('ড্যাশবোর্ড');
  await expect(page.locator('#sidebar .navbtn > span:last-child').first()).toHaveText('ড্যাশবোর্ড');
  await expect(page.locator('#bnBtn')).toHaveClass('tinybtn active');
});

test('every menu entry draws its own page, with its page buttons', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  // [menu label, a page button, a text of the page]
  const cases: [string, string, string][] = [
    ['শাখা ও গুদাম', '+ শাখা/গুদাম যোগ', 'প্রধান হার্ডওয়্যার দোকান'],
    ['পণ্য মজুত', '+ পণ্য স্টক', 'DRILL-650-BS'],
    ['ক্রয় হিসাব', '+ নতুন ক্রয়', 'PUR-2026-041'],
    ['বিক্রয় হিসাব', '+ নতুন বিক্রয়', 'INV-2026-098'],
    ['গ্রাহক/ক্রেতা', '+ ক্রেতা যোগ', 'আব্দুল করিম'],
    ['সাপ্লায়ার', '+ সাপ্লায়ার যোগ', 'বাংলা বিল্ডিং ম্যাটেরিয়ালস'],
    ['বাকি আদায়/পরিশোধ', '', 'মোট লেনদেন'],
    ['খরচ হিসাব', '+ খরচ যোগ', 'সাপ্তাহিক মজুরি'],
    ['রিপোর্ট', 'CSV এক্সপোর্ট', 'বিক্রয় সারাংশ'],
    ['সেটিংস', '', 'ডেমো ডেটা রিসেট'],
    ['ড্যাশবোর্ড', '+ বিক্রয়', 'শাখা/গুদাম অনুযায়ী স্টক'],
  ];
  for (const [label, action, text] of cases) {
    await openMenu(page, label);
    await expect(page.locator('#content'), label).toContainText(text);
    if (action) await expect(page.locator('#pageActions').getByRole('button', { name: action }), label).toBeVisible();
  }
});

test('the quick action "রিপোর্ট" opens the reports page', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await page.locator('.qgrid').getByRole('button', { name: 'রিপোর্ট' }).click();
  await expect(page.locator('#pageTitle')).toHaveText('রিপোর্ট');
  await expect(page.locator('#sidebar .navbtn.active')).toHaveAttribute('data-page', 'reports');
});

test("the summary shows the sample's figures, counting only sales dated today", async ({ page, web }) => {
  // [now, today's sales]: the sample sales are dated 2026-09-21, a day on the
  // shop's own calendar (Dhaka here).
  const cases: [string, string][] = [
    ['2026-09-21T12:00:00Z', '২৭,২০০ ৳'],
    ['2026-09-21T00:30:00+06:00', '২৭,২০০ ৳'],
    ['2026-09-21T23:30:00+06:00', '২৭,২০০ ৳'],
    ['2026-09-22T01:00:00+06:00', '০ ৳'],
    ['2026-09-22T07:00:00+06:00', '০ ৳'],
  ];
  for (const [now, todays] of cases) {
    await page.clock.setFixedTime(new Date(now));
    await page.goto(web.url);
    await loaded(page);
    await expect(page.locator('#rightSummary .line'), now).toHaveText([
      `আজকের বিক্রয়${todays}`,
      'মোট বিক্রয়২৭,২০০ ৳',
      'মোট খরচ৪৫,৫০০ ৳',
      'পার্টির বাকি৪০,৫০০ ৳',
    ]);
  }
  await expect(page.locator('#brandName')).toHaveText('ভেস্কো হিসাব');
  const shop = (await sampleDoc(page)).settings;
  await expect(page.locator('#profilePhone')).toHaveText(shop.phone);
  await expect(page.locator('#profilePlace')).toHaveText(shop.address);
  await expect(page.locator('#profileName')).toHaveText('দোকান মালিক');
});

test('shop name, phone and address are shown as plain text', async ({ page, web }) => {
  const doc = await sampleDoc(page);
  Object.assign(doc.settings, { businessName: '<b>রহিম</b> & সন্স', phone: '<i>0171</i>', address: '"ঢাকা"' });
  await openApp(page, web.url, { doc });
  await expect(page.locator('#brandName')).toHaveText('<b>রহিম</b> & সন্স');
  await expect(page.locator('#profilePhone')).toHaveText('<i>0171</i>');
  await expect(page.locator('#profilePlace')).toHaveText('"ঢাকা"');
  await expect(page.locator('#brandName b')).toHaveCount(0);
});

test('the clock shows the local day, month and time in Bengali digits', async ({ page, web }) => {
  await page.clock.setFixedTime(new Date('2026-09-21T08:05:00Z'));
  await page.goto(web.url);
  await expect(page.locator('#clock')).toHaveText(/^২১ সেপ, ০২:০৫ PM$/);
});

test('the right bar and the card columns follow the widths of the viewport and of the window', async ({ page, web }) => {
  // [viewport width, window class, right bar shown, columns of a four-column grid]
  const cases: [number, string, boolean, number][] = [
    [1280, '', true, 4],
    [1100, '', true, 4],
    [1040, '', false, 2],
    // A window in its normal size (some 1013 to 1033 px wide) is narrow although the viewport is not.
    [1045, '', false, 2],
    [1045, 'maximized', true, 4],
    [1040, 'maximized', false, 2],
    [720, 'maximized', false, 1],
  ];
  await page.goto(web.url);
  await loaded(page);
  await page.evaluate(() => {
    document.querySelector('#content')!.innerHTML = '<div class="grid g4"><div>১</div><div>২</div><div>৩</div><div>৪</div></div>';
  });
  for (const [width, cls, shown, columns] of cases) {
    const name = `${width} ${cls}`;
    await page.setViewportSize({ width, height: 800 });
    // A normal window keeps its size when the viewport changes: "Normal" gives
    // it the normal size of the new viewport.
    if (!cls) await page.getByRole('button', { name: 'Normal', exact: true }).click();
    await page.evaluate((c) => { document.querySelector('#appWindow')!.className = `window ${c}`.trim(); }, cls);
    const rightbar = page.locator('.rightbar');
    if (shown) await expect(rightbar, name).toBeVisible();
    else await expect(rightbar, name).toBeHidden();
    const tracks = await page.locator('#content .grid').evaluate((el) => getComputedStyle(el).gridTemplateColumns.split(' ').length);
    expect(tracks, name).toBe(columns);
  }
});

test('narrow screens hide the English button, clock and size label; a window narrowed by hand stacks but keeps them', async ({ page, web }) => {
  await page.setViewportSize({ width: 720, height: 800 });
  await page.goto(web.url);
  await loaded(page);
  await expect(page.locator('#enBtn')).toBeHidden();
  await expect(page.locator('#bnBtn')).toBeVisible();
  await expect(page.locator('#clock')).toBeHidden();
  await expect(page.locator('#windowDimension')).toBeHidden();

  await page.setViewportSize({ width: 1920, height: 1080 });
  await page.evaluate(() => {
    const win = document.querySelector('#appWindow') as HTMLElement;
    Object.assign(win.style, { left: '100px', top: '50px', width: '700px', height: '700px', transform: 'none' });
  });
  await expect(page.locator('#enBtn')).toBeVisible();
  await expect(page.locator('#windowDimension')).toBeVisible();
  await expect(page.locator('.rightbar')).toBeHidden();
  const side = (await page.locator('#sidebar').boundingBox())!;
  const main = (await page.locator('.main').boundingBox())!;
  expect(side.y + side.height).toBeLessThanOrEqual(main.y + 1);
  expect(Math.round(side.width)).toBe(Math.round(main.width));
});

test('a printout holds the page content alone', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await page.evaluate(() => { document.querySelector('#content')!.innerHTML = '<div class="card">বিক্রয় রিপোর্ট</div>'; });
  await page.emulateMedia({ media: 'print' });
  for (const selector of ['#sidebar', '.rightbar', '.pagehead', '.brandbar', '#appTitlebar', '.footer']) {
    await expect(page.locator(selector), selector).toBeHidden();
  }
  await expect(page.locator('#content .card')).toBeVisible();
  expect(await page.locator('#appWindow').evaluate((el) => getComputedStyle(el).position)).toBe('static');
  expect(await page.locator('#content .card').evaluate((el) => getComputedStyle(el).backgroundColor)).toBe('rgb(255, 255, 255)');
});
