// The shop's people in a stored document, their PINs hashed as the page
// hashes them (PBKDF2, SHA-256), and the PIN pad as a person at the counter
// uses it.
import crypto from 'node:crypto';
import type { Page } from '@playwright/test';
import { expect } from './fixtures';

export const OWNER = { id: 'P-owner', name: 'হাসান সাহেব', role: 'owner', pinText: '4321' };
export const MANAGER = { id: 'P-manager', name: 'রফিক', role: 'manager', pinText: '5555' };
export const SALESMAN = { id: 'P-sales', name: 'সুমন', role: 'salesman', pinText: '123456' };

// A PIN's stored form with a small count, so that tests stay quick; the page
// reads the count beside the hash.
export function storedPin(pin: string, iterations = 1000) {
  const salt = crypto.randomBytes(16);
  const hash = crypto.pbkdf2Sync(pin, salt, iterations, 32, 'sha256');
  return { algorithm: 'PBKDF2-SHA-256', iterations, salt: salt.toString('hex'), hash: hash.toString('hex') };
}

// The people list of a document: each person with a hashed PIN.
export function peopleOf(...persons: { id: string; name: string; role: string; pinText: string }[]): unknown[] {
  return persons.map(({ pinText, ...p }) => ({ ...p, pin: storedPin(pinText) }));
}

export function pinPad(page: Page) {
  return page.getByRole('dialog', { name: 'কে কাজ করছেন?' });
}

// Chooses the person on the pad and types the PIN with the keyboard.
export async function typePin(page: Page, pad: ReturnType<Page['getByRole']>, name: string, pin: string): Promise<void> {
  await pad.getByRole('radio', { name: new RegExp(`^${name}`) }).check();
  await pad.getByLabel('পিন', { exact: true }).fill(pin);
  await pad.getByLabel('পিন', { exact: true }).press('Enter');
}

// Starts a turn at the counter: the pad at start-up, the person and PIN.
export async function signIn(page: Page, person: { name: string; pinText: string }): Promise<void> {
  const pad = pinPad(page);
  await expect(pad).toBeVisible();
  await typePin(page, pad, person.name, person.pinText);
  await expect(pad).toBeHidden();
  await expect(page.locator('#dutyName')).toContainText(person.name);
}
