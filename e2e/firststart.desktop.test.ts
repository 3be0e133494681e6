// Desktop mode's first start: the host holds no state.json yet.
import { test, expect, loaded, FIRST_START_TITLE } from './fixtures';

test('a host without books asks how to begin, and the shop\'s own books are written as its first state.json', async ({ page, host }) => {
  await page.goto(host.url);
  await loaded(page, 'ask');
  const question = page.getByRole('dialog', { name: FIRST_START_TITLE });
  await expect(question).toBeVisible();
  expect(host.storedText()).toBeNull();
  await question.getByLabel('দোকানের নাম').fill('রহিম হার্ডওয়্যার');
  await question.getByRole('button', { name: 'খাতা শুরু করুন' }).click();
  await expect(page.locator('#toast')).toHaveText('নিজের খাতা শুরু হয়েছে');
  const stored = JSON.parse(host.storedText()!);
  expect([stored.settings.businessName, stored.fabrics, stored.sales]).toEqual(['রহিম হার্ডওয়্যার', [], []]);
  await page.reload();
  await loaded(page, 'ask');
  await expect(question).toBeHidden();
});
