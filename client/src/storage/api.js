// Desktop or browser mode, and requests to the desktop host's API.

import { numText } from '../core/digits.js';
import { nextTask } from '../core/helpers.js';
import { decodeStream } from '../core/utf8.js';
import { NO_ANSWER } from './halts.js';

// Desktop mode: the page was served by the desktop host on loopback. The port
// plays no part; every other page (another host, https, a file) is browser mode.
export const IS_DESKTOP =
  location.protocol === 'http:' && (location.hostname === '127.0.0.1' || location.hostname === 'localhost');

// One request to the page's own origin; the answer when its status is a
// success. A failure status fails with the body text (or the status text when
// the body is empty) and the status in `status`; a request that reaches no
// server fails with `network` set. `sent`, when given, is the same request
// made already (its fetch's promise), whose answer is taken instead.
export async function request(path, options, sent = null) {
  let response;
  try {
    response = await (sent || fetch(path, options));
  } catch (error) {
    throw Object.assign(new Error(NO_ANSWER), { network: true, cause: error });
  }
  if (!response.ok) {
    const text = await response.text();
    throw Object.assign(new Error(refusalText(response) || text || response.statusText), {
      status: response.status,
      conflict: response.status === 409,
    });
  }
  return response;
}

// The most a save's body may hold (bytes), as the host takes it; the build
// writes in the figure kept in package.json, which the host is built with too.
export const BODY_LIMIT = BODY_LIMIT_BYTES;

// A size in whole MB, at least one, in Bengali digits.
export function megabytes(bytes) {
  return `${numText(Math.max(1, Math.round(bytes / 1048576)))} MB`;
}

// What the page says when the host refuses a save for the books' size (413)
// or for a full disk (507; X-Backup-Today gives the bytes of the day's
// automatic copies when they took room); '' for any other answer.
function refusalText(response) {
  if (response.status === 413) {
    return `খাতার আকার সীমা (${megabytes(BODY_LIMIT)}) ছাড়িয়ে গেছে, তাই সংরক্ষণ হয়নি। ব্যাকআপ নিয়ে পুরোনো বছরের হিসাব আলাদা রাখুন।`;
  }
  if (response.status !== 507) return '';
  const copies = Number(response.headers.get('X-Backup-Today')) || 0;
  return 'ডিস্ক ভরে গেছে, তাই সংরক্ষণ হয়নি।' + (copies > 0
    ? ` আজকের স্বয়ংক্রিয় ব্যাকআপ কপি (${megabytes(copies)}) জায়গা নিয়েছে।`
    : '') + ' ডিস্কে জায়গা খালি করে আবার চেষ্টা করুন।';
}

// An answer's body: parsed as JSON when its type says so, else text.
// A large document is decoded chunk by chunk as it is read: the browser
// hands a read chunk over sooner than a whole ArrayBuffer, and no one task
// decodes all of it. Parsing runs as a task of its own.
// `keepText(text, bytes)`, when given, receives the JSON text as read and
// its size in bytes.
export async function answerBody(response, keepText) {
  const type = response.headers.get('content-type') || '';
  if (!type.includes('json')) return response.text();
  const { text, bytes } = await decodeStream(response.body);
  if (keepText) keepText(text, bytes);
  await nextTask();
  return JSON.parse(text);
}

// One request whose answer is read.
export async function api(path, options) {
  return answerBody(await request(path, options));
}
