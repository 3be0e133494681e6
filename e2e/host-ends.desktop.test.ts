// The host ends while its page is open (a computer that slept too long, a
// host ended from outside): the page says that the app has stopped and must
// be opened again, turns saving off, and never shows the browser's own
// network error.
import { test, expect, loaded } from './fixtures';
import { fillExpense, submitDialog } from './windows-helpers';

const HOST_STOPPED_BANNER = 'অ্যাপটি বন্ধ হয়ে গেছে। ডেস্কটপের "VESKO HARDWARE SHOP" শর্টকাট থেকে অ্যাপটি আবার খুলুন; ' +
  'এই উইন্ডোতে আর কিছু সংরক্ষণ করা যাবে না।';
const HOST_STOPPED = 'অ্যাপটি বন্ধ হয়ে গেছে; কিছু সংরক্ষণ হয়নি';
// The page notices within two heartbeats (5 s each).
const NOTICE = { timeout: 15_000 };

// [what the user does once the host has ended, the toast then on show]
const ENDINGS: [string, boolean, string | null][] = [
  ['the page notices by itself', false, null],
  ['a save comes first', true, HOST_STOPPED],
];
for (const [name, saveAtOnce, toastText] of ENDINGS) {
  test(`the host ends while the page is open (${name}): a banner says to open the app again, saving is off, and "Failed to fetch" is never shown`, async ({ page, host }) => {
    await page.goto(host.url);
    await loaded(page);
    await fillExpense(page, 'বিদ্যুৎ বিল', '1200');
    process.kill(host.pid, 'SIGKILL');
    if (saveAtOnce) await submitDialog(page);
    const banner = page.getByRole('alert');
    await expect(banner).toHaveText(HOST_STOPPED_BANNER, NOTICE);
    if (toastText) await expect(page.locator('#toast')).toHaveText(toastText);
    await expect(page.locator('#modal')).toBeVisible();
    await expect(page.locator('#modalForm').getByRole('button', { name: 'সংরক্ষণ' })).toBeDisabled();
    await page.getByRole('button', { name: 'বাতিল' }).click();
    await expect(page.getByRole('button', { name: '+ বিক্রয়' })).toBeDisabled();
    await expect(page.locator('#restoreInput')).toBeDisabled();
    await expect(page.locator('#content button.danger').first()).toBeDisabled();
    await expect(page.locator('body')).not.toContainText('Failed to fetch');
  });
}
