// The display helpers, called in the real page.
import { test, expect, loaded } from './fixtures';


test('num reads numbers and text, and gives 0 for everything else', async ({ page, web }) => {
  await page.goto(web.url);
  const cases: [unknown, number][] = [
    ['', 0],
    ['   ', 0],
    ['abc', 0],
    ['12abc', 0],
    [null, 0],
    [undefined, 0],
    [' 12.5 ', 12.5],
    ['-3', -3],
    [true, 1],
    [false, 0],
    [7, 7],
    [-2.75, -2.75],
  ];
  const got = await page.evaluate((inputs) => inputs.map((v) => (window as any).num(v)), cases.map(([v]) => v));
  expect(got).toEqual(cases.map(([, want]) => want));
});

test('amounts, units and boxes show in Bengali digits with the bn-BD grouping', async ({ page, web }) => {
  await page.goto(web.url);
  const cases: [string, unknown, string][] = [
    ['money', 1500, '১,৫০০ ৳'],
    ['money', 0, '০ ৳'],
    ['money', '', '০ ৳'],
    ['money', 1234567.891, '১২,৩৪,৫৬৭.৮৯ ৳'],
    ['money', 2.0004, '২ ৳'],
    ['money', 0.1 + 0.2, '০.৩ ৳'],
    ['money', -1500, '-১,৫০০ ৳'],
    ['yard', '12.5', '১২.৫ ইউনিট'],
    ['yard', 712, '৭১২ ইউনিট'],
    ['roll', undefined, '০ বক্স'],
    ['roll', 48, '৪৮ বক্স'],
  ];
  const got = await page.evaluate(
    (rows) => rows.map(([fn, v]) => (window as any)[fn as string](v)),
    cases.map(([fn, v]) => [fn, v]),
  );
  expect(got).toEqual(cases.map(([, , want]) => want));
});

test('sum adds the picked values, counting what is not a number as 0', async ({ page, web }) => {
  await page.goto(web.url);
  const got = await page.evaluate(() => {
    const { sum } = window as any;
    return [
      sum([], (x: any) => x.a),
      sum([{ a: 1 }, { a: '2' }, { a: 'x' }, {}, { a: null }], (x: any) => x.a),
      sum([{ a: -5 }, { a: 2.5 }], (x: any) => x.a),
    ];
  });
  expect(got).toEqual([0, 3, -2.5]);
});

test('esc makes document text safe for markup and leaves other text alone', async ({ page, web }) => {
  await page.goto(web.url);
  const cases: [unknown, string][] = [
    [`<img src=x onerror="a('b')">&`, '&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt;&amp;'],
    ['ভেস্কো হিসাব', 'ভেস্কো হিসাব'],
    [0, '0'],
    [null, ''],
    [undefined, ''],
  ];
  const got = await page.evaluate((inputs) => inputs.map((v) => (window as any).esc(v)), cases.map(([v]) => v));
  expect(got).toEqual(cases.map(([, want]) => want));
});

test('today is the local date, as are the invoice numbers\' years', async ({ browser, web }) => {
  // One page per case: several page loads, slow on a busy machine.
  test.slow();
  // [time zone, instant, today(), nextInvoice('INV', [])]
  const cases: [string, string, string, string][] = [
    ['Asia/Dhaka', '2026-09-21T01:00:00+06:00', '2026-09-21', 'INV-2026-100'],
    ['Asia/Dhaka', '2026-09-21T07:00:00+06:00', '2026-09-21', 'INV-2026-100'],
    ['Asia/Dhaka', '2027-01-01T02:00:00+06:00', '2027-01-01', 'INV-2027-100'],
    ['America/New_York', '2026-12-31T22:00:00-05:00', '2026-12-31', 'INV-2026-100'],
    ['UTC', '2026-09-21T23:59:59Z', '2026-09-21', 'INV-2026-100'],
  ];
  for (const [timezoneId, instant, day, invoice] of cases) {
    const context = await browser.newContext({ timezoneId });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date(instant));
    await page.goto(web.url);
    const got = await page.evaluate(() => [(window as any).today(), (window as any).nextInvoice('INV', [])]);
    expect(got, `${timezoneId} at ${instant}`).toEqual([day, invoice]);
    await context.close();
  }
});

test('invoice numbers count the list from 100 in Latin digits', async ({ page, web }) => {
  await page.clock.setFixedTime(new Date('2026-06-01T12:00:00Z'));
  await page.goto(web.url);
  const got = await page.evaluate(() => {
    const { nextInvoice } = window as any;
    return [
      nextInvoice('PUR', []),
      nextInvoice('PUR', [{}]),
      nextInvoice('INV', new Array(899).fill({})),
      nextInvoice('INV', new Array(900).fill({})),
      nextInvoice('INV', new Array(2)),
    ];
  });
  expect(got).toEqual(['PUR-2026-100', 'PUR-2026-101', 'INV-2026-999', 'INV-2026-1000', 'INV-2026-102']);
});

test('a stored day shows as that same day in every time zone', async ({ browser, web }) => {
  const zones = ['Asia/Dhaka', 'UTC', 'America/Los_Angeles', 'Pacific/Kiritimati', 'Pacific/Pago_Pago', 'America/Havana'];
  const cases: [unknown, string][] = [
    ['2026-09-21', '২১ সেপ, ২০২৬'],
    ['2027-01-01', '০১ জানু, ২০২৭'],
    ['2026-03-08', '০৮ মার্চ, ২০২৬'],
    ['', ''],
    [undefined, ''],
    [null, ''],
  ];
  for (const timezoneId of zones) {
    const context = await browser.newContext({ timezoneId });
    const page = await context.newPage();
    await page.goto(web.url);
    const got = await page.evaluate((inputs) => inputs.map((v) => (window as any).fmtDate(v)), cases.map(([v]) => v));
    expect(got, timezoneId).toEqual(cases.map(([, want]) => want));
    await context.close();
  }
});

test('record ids are prefix, time and random part; the same millisecond differs only in the random part', async ({ page, web }) => {
  await page.clock.setFixedTime(new Date('2026-09-21T10:00:00Z'));
  await page.goto(web.url);
  const [a, b] = await page.evaluate(() => [(window as any).uid('G'), (window as any).uid('G')]);
  const time = new Date('2026-09-21T10:00:00Z').getTime().toString(36);
  expect(a).toMatch(new RegExp(`^G-${time}-[0-9a-z]{1,5}$`));
  expect(b).toMatch(new RegExp(`^G-${time}-[0-9a-z]{1,5}$`));
  expect(a).not.toBe(b);
  expect(await page.evaluate(() => (window as any).uid('PAY'))).toMatch(/^PAY-[0-9a-z]{8}-[0-9a-z]{1,5}$/);
});

test('a stat card shows label, value and sub-line over a 78 % bar in its colour, orange by default', async ({ page, web }) => {
  await page.goto(web.url);
  await loaded(page);
  await page.evaluate(() => {
    const { stat } = window as any;
    document.querySelector('#content')!.innerHTML =
      `<div class="grid g2">${stat('মোট বিক্রয়', '২৭,২০০ ৳', '২টি চালান')}${stat('বাকি', '০ ৳', '', 'var(--gold)')}</div>`;
  });
  const cards = page.locator('#content .card.stat');
  await expect(cards.first().locator('.label')).toHaveText('মোট বিক্রয়');
  await expect(cards.first().locator('.value')).toHaveText('২৭,২০০ ৳');
  await expect(cards.first().locator('.sub')).toHaveText('২টি চালান');
  const bars = await cards.evaluateAll((els) => els.map((el) => {
    const track = el.querySelector('.bar') as HTMLElement;
    const fill = track.firstElementChild as HTMLElement;
    return [getComputedStyle(fill).backgroundColor, Math.round((fill.offsetWidth / track.clientWidth) * 100)];
  }));
  expect(bars).toEqual([['rgb(249, 115, 22)', 78], ['rgb(250, 204, 21)', 78]]);
});

test('the toast shows one message at a time and hides 2.4 s after the latest', async ({ page, web }) => {
  await page.clock.install({ time: new Date('2026-09-21T10:00:00Z') });
  await page.goto(web.url);
  await page.clock.pauseAt(new Date('2026-09-21T10:01:00Z'));
  const toastEl = page.locator('#toast');
  await page.evaluate(() => (window as any).toast('প্রথম', true));
  await expect(toastEl).toHaveText('প্রথম');
  await expect(toastEl).toHaveClass('toast err');
  await page.clock.runFor(2000);
  await page.evaluate(() => (window as any).toast('দ্বিতীয়'));
  await expect(toastEl).toHaveText('দ্বিতীয়');
  await expect(toastEl).toHaveClass('toast');
  await page.clock.runFor(2399);
  await expect(toastEl).toBeVisible();
  await page.clock.runFor(1);
  await expect(toastEl).toBeHidden();
});
