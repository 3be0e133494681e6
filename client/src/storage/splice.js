// A save sent as its difference from the version last stored (desktop
// mode): the host's "/api/state/splice" takes steps that copy ranges of the
// stored version's bytes and steps that bring bytes of their own, and makes
// the new document of them (see the README's "Scripting the host"). The
// document's parts (parts.js) make the difference cheap to find: a kept
// piece or a long text that was part of the stored version is copied from
// where it lay; a long member that changed (the products, after a sale) is
// compared byte by byte with its stored text, and only what lies between
// their common start and end is sent; the rest is sent whole.
//
// The stored version must be exactly the text of the parts the difference
// is taken from: the parts this page saved last, or those of a document it
// loaded whose text it has compared with what was read (see the store).
//
// The body is built as one array of bytes: encoding a text into an array is
// many times quicker than making a Blob of it.

import { utf8Length } from '../core/utf8.js';

// Texts shorter than this are sent again rather than copied: a copy's step
// costs about as much as the text.
const SHORTEST_COPY = 256;
// A changed member text at least this long is sent as its difference from
// the member's stored text; a shorter one is sent whole.
const SHORTEST_DIFFERENCE = 4096;

const encoder = new TextEncoder();

// A text's UTF-8 bytes.
function encode(text) {
  const bytes = new Uint8Array(text.length * 3);
  return bytes.subarray(0, encoder.encodeInto(text, bytes).written);
}

function textOf(part) {
  return typeof part === 'string' ? part : part.text;
}

// A kept piece's byte count, counted once.
function pieceSize(piece) {
  if (piece.size === undefined) piece.size = utf8Length(piece.text);
  return piece.size;
}

function partSize(part) {
  return typeof part === 'string' ? utf8Length(part) : pieceSize(part);
}

function copyable(part) {
  return typeof part !== 'string' || part.length >= SHORTEST_COPY;
}

// A member's text that a later save may compare with: a long text that
// follows its member's name.
function memberName(parts, i) {
  const part = parts[i];
  const before = parts[i - 1];
  return typeof part === 'string' && part.length >= SHORTEST_DIFFERENCE && typeof before === 'string'
    ? before : undefined;
}

// Where the parts lie in their bytes, by parts: `places`, [offset, size] of
// every copyable part (a kept piece by itself, a text by its content), and
// `members`, { text, offset, size, bytes } of every long member text by the
// part before it (the member's name; `bytes` once they were encoded).
const placesByParts = new WeakMap();

function placesOf(parts) {
  let known = placesByParts.get(parts);
  if (known) return known;
  known = { places: new Map(), members: new Map() };
  let offset = 0;
  parts.forEach((part, i) => {
    const size = partSize(part);
    noteParts(known, parts, i, offset, size);
    offset += size;
  });
  placesByParts.set(parts, known);
  return known;
}

// `bytes`, when given, are the part's bytes, kept with a member's text for
// the next difference.
function noteParts(known, parts, i, offset, size, bytes) {
  const part = parts[i];
  if (copyable(part) && !known.places.has(part)) known.places.set(part, [offset, size]);
  const name = memberName(parts, i);
  if (name !== undefined && !known.members.has(name)) known.members.set(name, { text: part, offset, size, bytes });
}

// Measures the parts ahead of the first difference taken from them.
export function measureParts(parts) {
  placesOf(parts);
}

// The steps of a body, built as bytes: runs of copies that meet are one
// step, and so are bytes sent one after another.
class Steps {
  constructor() {
    this.chunks = [];
    this.copy = null;
    this.insert = [];
    this.insertSize = 0;
    this.sent = 0;
  }

  copyRange(offset, length) {
    if (!length) return;
    this.endInsert();
    if (this.copy && this.copy[0] + this.copy[1] === offset) this.copy[1] += length;
    else {
      this.endCopy();
      this.copy = [offset, length];
    }
  }

  send(bytes) {
    if (!bytes.length) return;
    this.endCopy();
    this.insert.push(bytes);
    this.insertSize += bytes.length;
    this.sent += bytes.length;
  }

  endCopy() {
    if (this.copy) this.chunks.push(encode(`c${this.copy[0]},${this.copy[1]}\n`));
    this.copy = null;
  }

  endInsert() {
    if (!this.insertSize) return;
    this.chunks.push(encode(`i${this.insertSize}\n`), ...this.insert);
    this.insert = [];
    this.insertSize = 0;
  }

  body() {
    this.endCopy();
    this.endInsert();
    const body = new Uint8Array(this.chunks.reduce((total, chunk) => total + chunk.length, 0));
    let at = 0;
    for (const chunk of this.chunks) {
      body.set(chunk, at);
      at += chunk.length;
    }
    return body;
  }
}

// Sends `bytes`, a member's new text, as its difference from the member's
// stored text `old`: the common start and end are copied.
function sendDifference(steps, bytes, old) {
  const before = old.bytes || encode(old.text);
  const most = Math.min(bytes.length, before.length);
  let start = 0;
  while (start < most && bytes[start] === before[start]) start++;
  let end = 0;
  while (end < most - start && bytes[bytes.length - 1 - end] === before[before.length - 1 - end]) end++;
  steps.copyRange(old.offset, start);
  steps.send(bytes.subarray(start, bytes.length - end));
  steps.copyRange(old.offset + old.size - end, end);
}

// The body that makes the text of `parts` out of the stored text of `base`:
// { body (the steps' bytes), size (the new document's bytes), sent (the
// bytes it brings of its own) }.
export function spliceBody(base, parts) {
  const from = placesOf(base);
  const known = { places: new Map(), members: new Map() };
  const steps = new Steps();
  let size = 0;
  parts.forEach((part, i) => {
    const at = copyable(part) ? from.places.get(part) : undefined;
    const name = memberName(parts, i);
    const old = name === undefined ? undefined : from.members.get(name);
    if (at) {
      noteParts(known, parts, i, size, at[1], old && old.text === part ? old.bytes : undefined);
      steps.copyRange(at[0], at[1]);
      size += at[1];
      return;
    }
    const bytes = encode(textOf(part));
    if (typeof part !== 'string') part.size = bytes.length;
    noteParts(known, parts, i, size, bytes.length, bytes);
    size += bytes.length;
    if (old) sendDifference(steps, bytes, old);
    else steps.send(bytes);
  });
  placesByParts.set(parts, known);
  return { body: steps.body(), size, sent: steps.sent };
}
