// A save sent as its difference from the version last stored (desktop
// mode): the host's "/api/state/splice" takes steps that copy ranges of the
// stored version's bytes and steps that bring bytes of their own, and makes
// the new document of them (see the README's "Scripting the host"). The
// document's parts (parts.js) make the difference cheap to find: a kept
// piece or a long text that was part of the stored version is copied from
// where it lay, the rest is sent.
//
// The stored version must be exactly the text of the parts the difference
// is taken from: the parts this page saved last, or those of a document it
// loaded whose text it has compared with what was read (see the store).

import { utf8Length } from '../core/utf8.js';
import { pieceBlob } from './parts.js';

// Texts shorter than this are sent again rather than copied: a copy's step
// costs about as much as the text.
const SHORTEST_COPY = 256;

// Where each part that may be copied lies in the parts' bytes, by part.
const placesByParts = new WeakMap();

function partSize(part) {
  return typeof part === 'string' ? utf8Length(part) : pieceBlob(part).size;
}

function copyable(part) {
  return typeof part !== 'string' || part.length >= SHORTEST_COPY;
}

// The parts' places: [offset, size] of every copyable part, by the part (a
// kept piece by itself, a text by its content).
function placesOf(parts) {
  let places = placesByParts.get(parts);
  if (places) return places;
  places = new Map();
  let offset = 0;
  for (const part of parts) {
    const size = partSize(part);
    if (copyable(part) && !places.has(part)) places.set(part, [offset, size]);
    offset += size;
  }
  placesByParts.set(parts, places);
  return places;
}

// The body that makes the text of `parts` out of the stored text of `base`:
// { body (a Blob of the steps), size (the new document's bytes), sent (the
// bytes it brings of its own) }.
export function spliceBody(base, parts) {
  const from = placesOf(base);
  const places = new Map();
  const steps = [];
  let copy = null;
  let insert = [];
  let insertSize = 0;
  let size = 0;
  const endCopy = () => {
    if (copy) steps.push(`c${copy[0]},${copy[1]}\n`);
    copy = null;
  };
  const endInsert = () => {
    if (insertSize) steps.push(`i${insertSize}\n`, ...insert);
    insert = [];
    insertSize = 0;
  };
  let sent = 0;
  for (const part of parts) {
    const at = copyable(part) ? from.get(part) : undefined;
    const partBytes = at ? at[1] : partSize(part);
    if (copyable(part) && !places.has(part)) places.set(part, [size, partBytes]);
    size += partBytes;
    if (!partBytes) continue;
    if (at) {
      endInsert();
      if (copy && copy[0] + copy[1] === at[0]) copy[1] += partBytes;
      else {
        endCopy();
        copy = [at[0], partBytes];
      }
    } else {
      endCopy();
      insert.push(typeof part === 'string' ? part : pieceBlob(part));
      insertSize += partBytes;
      sent += partBytes;
    }
  }
  endCopy();
  endInsert();
  placesByParts.set(parts, places);
  return { body: new Blob(steps, { type: 'application/octet-stream' }), size, sent };
}
