// People at the counter, desktop mode: the owner's PIN and a salesman's sale
// reach the host's state.json as a hash, stamps and activity entries.
import { test, expect, loaded, openMenu } from './fixtures';
import { fill, save } from './trade-helpers';
import { pinPad, signIn, typePin } from './people-helpers';

test('the owner\'s PIN is kept in state.json as a hash; a reload asks whose turn it is, and a sale records its maker', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page);
  await expect(pinPad(page)).toHaveCount(0);
  await openMenu(page, 'সেটিংস');
  await page.getByRole('button', { name: 'মালিকের পিন ঠিক করুন' }).click();
  await fill(page, [['মালিকের নাম', 'হাসান'], ['পিন (৪ থেকে ৬ অঙ্ক)', '2468'], ['আবার পিন', '2468']]);
  await page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' }).click();
  await expect(page.locator('#toast')).toHaveText('মালিকের পিন ঠিক হয়েছে');
  const text = host.storedText()!;
  expect(text).not.toContain('2468');
  const [owner] = JSON.parse(text).people;
  expect(owner).toMatchObject({ name: 'হাসান', role: 'owner', pin: { algorithm: 'PBKDF2-SHA-256' } });

  await page.reload();
  await typePin(page, pinPad(page), 'হাসান', '1357');
  await expect(pinPad(page).getByRole('alert')).toContainText('ভুল পিন');
  await signIn(page, { name: 'হাসান', pinText: '2468' });
  await page.locator('.qgrid').getByRole('button', { name: '+ বিক্রয়' }).click();
  await fill(page, [['ইউনিট', '1']]);
  await save(page);
  const doc = JSON.parse(host.storedText()!);
  expect(doc.sales[0].madeBy).toBe(owner.id);
  expect(doc.activity[0]).toMatchObject({ kind: 'add', list: 'sales', by: owner.id, byName: 'হাসান' });
});
