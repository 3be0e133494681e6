// A person's PIN kept as a salted PBKDF2 hash (SHA-256) through WebCrypto,
// never as itself. The iteration count is stored beside the hash, so that a
// later version may raise it and still check the PINs made before.

export const PIN_ITERATIONS = 150000;
const SALT_BYTES = 16;
const HASH_BITS = 256;

// 4 to 6 digits (Latin; the forms turn Bengali digits into Latin ones).
export function pinShapeOk(pin) {
  return /^\d{4,6}$/.test(String(pin ?? ''));
}

function toHex(bytes) {
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

function fromHex(text) {
  const pairs = String(text || '').match(/../g) || [];
  return new Uint8Array(pairs.map((p) => parseInt(p, 16)));
}

async function derive(pin, salt, iterations) {
  const key = await crypto.subtle.importKey('raw', new TextEncoder().encode(String(pin)), 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations }, key, HASH_BITS);
  return toHex(new Uint8Array(bits));
}

// The stored form of a PIN: { algorithm, iterations, salt, hash } (hex).
export async function hashPin(pin, iterations = PIN_ITERATIONS) {
  const salt = crypto.getRandomValues(new Uint8Array(SALT_BYTES));
  return { algorithm: 'PBKDF2-SHA-256', iterations, salt: toHex(salt), hash: await derive(pin, salt, iterations) };
}

// Whether `pin` is the one whose stored form is `stored`.
export async function pinMatches(pin, stored) {
  if (!stored || !stored.hash || !stored.salt || !(Number(stored.iterations) > 0)) return false;
  const hash = await derive(pin, fromHex(stored.salt), Number(stored.iterations));
  return hash === stored.hash;
}
