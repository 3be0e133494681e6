// "খালি খাতা শুরু করুন" tells truly whether today's books stay as a copy:
// not while nothing has been stored (the demo's books), yes once books are
// stored. Browser mode.
import { test, expect, openMenu } from './fixtures';
import { start } from './trade-helpers';
import { cardByHeading } from './books-helpers';
import { smallShop } from './small-shop';

const KEPT = 'আজকের খাতা "স্বয়ংক্রিয় ব্যাকআপ"-এ একটি কপি হিসেবে থেকে যাবে।';
const NOT_KEPT = 'এখনও কোনো খাতা সংরক্ষণ হয়নি: যা দেখা যাচ্ছে তা ডেমো ডেটা, তাই আজকের খাতার কোনো কপি থাকবে না।';

// [what is stored, the question's note, copies listed after]
const CASES: [string, any, string, number][] = [
  ['nothing, the demo\'s books on show', undefined, NOT_KEPT, 0],
  ['a shop\'s books', smallShop(), KEPT, 1],
];

for (const [what, doc, note, copies] of CASES) {
  test(`the empty-books question says whether today's books stay as a copy, and it holds: ${what}`, async ({ page, web }) => {
    await start(page, web.url, { doc, menu: 'সেটিংস' });
    const card = cardByHeading(page, 'স্বয়ংক্রিয় ব্যাকআপ');
    await card.getByRole('button', { name: 'খালি খাতা শুরু করুন' }).click();
    const dialog = page.getByRole('dialog');
    await expect(dialog.locator('p.muted')).toHaveText(note);
    await dialog.getByRole('button', { name: 'খালি খাতা শুরু করুন', exact: true }).click();
    await expect(page.locator('#toast')).toHaveText('খালি খাতা শুরু হয়েছে');
    await openMenu(page, 'সেটিংস');
    if (copies) await expect(card.locator('tbody tr')).toHaveCount(copies);
    else await expect(card.getByText('এখনও কোনো কপি নেই')).toBeVisible();
  });
}
