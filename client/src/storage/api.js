// Desktop or browser mode, and requests to the desktop host's API.

import { nextTask } from '../core/helpers.js';
import { NO_ANSWER } from './halts.js';

// Desktop mode: the page was served by the desktop host on loopback. The port
// plays no part; every other page (another host, https, a file) is browser mode.
export const IS_DESKTOP =
  location.protocol === 'http:' && (location.hostname === '127.0.0.1' || location.hostname === 'localhost');

// One request to the page's own origin; the answer when its status is a
// success. A failure status fails with the body text (or the status text when
// the body is empty) and the status in `status`; a request that reaches no
// server fails with `network` set.
export async function request(path, options) {
  let response;
  try {
    response = await fetch(path, options);
  } catch (error) {
    throw Object.assign(new Error(NO_ANSWER), { network: true, cause: error });
  }
  if (!response.ok) {
    const text = await response.text();
    throw Object.assign(new Error(text || response.statusText), {
      status: response.status,
      conflict: response.status === 409,
    });
  }
  return response;
}

// An answer's body: parsed as JSON when its type says so, else text.
// A large document decodes fastest as bytes through one decoder; decoding
// and parsing run as tasks of their own, so that neither holds the page
// for the sum of both.
export async function answerBody(response) {
  const type = response.headers.get('content-type') || '';
  if (!type.includes('json')) return response.text();
  const text = new TextDecoder().decode(await response.arrayBuffer());
  await nextTask();
  return JSON.parse(text);
}

// One request whose answer is read.
export async function api(path, options) {
  return answerBody(await request(path, options));
}
