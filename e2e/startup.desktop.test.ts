// Desktop mode is decided by the address alone: a page on 127.0.0.1 or localhost
// from a server without the host API cannot load its document.
import { test, expect, startStaticServer, triesToDelete } from './fixtures';

for (const name of ['127.0.0.1', 'localhost']) {
  test(`a failed start-up on ${name} says why, keeps the skeleton, and leaves every saving control off`, async ({ page }) => {
    const server = await startStaticServer('127.0.0.1');
    try {
      const heartbeat = page.waitForRequest((r) => r.url().endsWith('/api/heartbeat') && r.method() === 'POST');
      await page.goto(server.url.replace('127.0.0.1', name));
      await heartbeat;
      // The server answers the load with 404 and an empty body: the status text is the message.
      await expect(page.locator('#toast')).toHaveText('অ্যাপ চালু করতে সমস্যা: Not Found');
      await expect(page.locator('#toast')).toHaveClass('toast err');
      await expect(page.locator('#sidebar')).toBeEmpty();
      await expect(page.locator('#content')).toBeEmpty();
      await expect(page.locator('#footerState')).toHaveText('LOCAL DATA • 0 পণ্য');
      await expect(page.getByRole('button', { name: '+ বিক্রয়' })).toBeDisabled();
      await expect(page.getByRole('button', { name: '+ ক্রয়' })).toBeDisabled();
      await expect(page.locator('#restoreInput')).toBeDisabled();

      // Every control on screen tried: none of them opens a form or saves.
      await page.getByRole('button', { name: '+ বিক্রয়' }).click({ force: true });
      await page.getByRole('button', { name: '+ ক্রয়' }).click({ force: true });
      await expect(page.locator('#modal')).toBeHidden();
      // A language switch draws the menu over the sample data; a delete
      // there is refused and the record stays.
      await triesToDelete(page);
      expect(server.requests.filter((r) => r.path === '/api/state').map((r) => r.method)).toEqual(['GET']);
      expect(await page.evaluate(() => navigator.serviceWorker.getRegistrations().then((r) => r.length))).toBe(0);
    } finally {
      await server.close();
    }
  });
}
